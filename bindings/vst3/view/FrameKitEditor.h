#pragma once

#include "bindings/vst3/base/EditorView.h"
#include "framekit/vst3/CFrame.h"
#include "framekit/vst3/base/CFrameKitTimer.h"

namespace Brontal::Vst {

/// A view that shows a FrameKit frame in the host's window, and gives it idle time while it is attached. [ui]
class FrameKitEditor : public EditorView, public FrameKit::FrameKitEditorInterface, public FrameKit::CBaseObject {
public:
    explicit FrameKitEditor(EditController& owner) : EditorView(owner) {}

    Result VST3_CALL isPlatformTypeSupported(const char* type) override;
    /// A view that has its frame already keeps it.
    Result VST3_CALL attached(void* parent, const char* type) override;
    Result VST3_CALL removed() override;
    Result VST3_CALL onWheel(float distance) override;
    Result VST3_CALL onKeyDown(char16_t character, int16_t virtualKey, int16_t modifiers) override;
    Result VST3_CALL onKeyUp(char16_t character, int16_t virtualKey, int16_t modifiers) override;

    int32_t knobMode() const override;
    void startEdit(int32_t index) override { getController().startParameterEdit(index); }
    void finishEdit(int32_t index) override { getController().finishParameterEdit(index); }

    /// The record that the frame gets for a host's key. Here, one with an ASCII character or none, in which "control"
    /// is the Ctrl key.
    virtual FrameKit::KeyRecord translateKey(char16_t character, int16_t virtualKey, int16_t modifiers) const;

    bool receiveNotification(FrameKit::CBaseObject* sender, const char* message) override;

protected:
    /// False when there is a frame already.
    virtual bool openFrame(void* parent) = 0;
    /// Also called when there is none.
    virtual void closeFrame() = 0;
    /// While there is a frame. The view is kept alive through it.
    virtual void onIdleTimer();

    /// Takes the frame's size for the view's, and asks the host for it.
    void announceSize();

    /// Null while closed.
    FrameKit::Ref<FrameKit::CFrame> frame;
    FrameKit::CFrameKitTimer idleTimer{this, kDefaultIdlePeriodMs};

private:
    static constexpr int32_t kDefaultIdlePeriodMs = 100;

    template <typename Deliver>
    Result offerToFrame(Deliver deliver);
    bool hasLostItsWindow() const { return frame && !frame->isWindowOpen(); }
};

}  // namespace Brontal::Vst
