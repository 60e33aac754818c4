#pragma once

#include "bindings/vst2/base/AEffEditor.h"
#include "bindings/vst2/base/AudioEffectX.h"
#include "framekit/vst2/CFrame.h"

/// An editor that shows a FrameKit frame while it is open, and keeps the host alive through a long drag. [ui]
class AEffGUIEditor : public AEffEditor, public FrameKit::FrameEditor {
public:
    explicit AEffGUIEditor(AudioEffectX* owner) : AEffEditor(owner), plugIn(*owner) {}

    bool getRect(ERect** rect) override;
    /// Updates the frame, unless this is the host's answer to `throttledIdle`, which has just done so.
    void idle() override;
    bool onKeyDown(const VstKeyCode& key) override;
    bool onKeyUp(const VstKeyCode& key) override;
    /// At the pointer's position.
    bool onWheel(float distance) override;
    /// For all instances, as the host's user has one preference.
    bool setKnobMode(int32_t mode) override;
    virtual void parameterHook(int32_t /*index*/, float /*value*/) {}

    /// For a loop that waits for the mouse. About twenty times a second it idles editor and host, and lets one window
    /// paint; in between it sleeps a little. The caller must keep the plug-in alive.
    void throttledIdle() override;
    void startEdit(int32_t index) override { plugIn.beginEdit(index); }
    void finishEdit(int32_t index) override { plugIn.endEdit(index); }
    int32_t knobMode() const override;
    bool askHostToResize(int32_t width, int32_t height) override;

protected:
    static FrameKit::KeyRecord recordOf(const VstKeyCode& key) {
        return {key.character, FrameKit::VirtualKey{key.virtualKey}, key.modifiers};
    }
    /// In milliseconds; it wraps around.
    virtual uint32_t getTicks() const { return GetTickCount(); }

    ERect windowRect{};
    /// Null while closed.
    FrameKit::Ref<FrameKit::CFrame> frame;

private:
    AudioEffectX& plugIn;
    FrameKit::OleSession ole;
    uint32_t nextIdleTick = GetTickCount();
    bool inHostIdle = false;
};
