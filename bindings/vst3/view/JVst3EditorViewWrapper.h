#pragma once

#include <memory>

#include "bindings/vst3/JVst3View.h"
#include "bindings/vst3/view/FrameKitEditor.h"
#include "bindings/vst3/view/JVst3ControlWrapper.h"

class JVst3ControllerWrapper;

namespace Brontal::Vst {

/// The plug-in view: it owns a framework editor for as long as it lives, and shows it while it is attached. [ui]
///
/// It can be attached and removed any number of times, and released without having been removed.
class JVst3EditorViewWrapper final : public Implementing<FrameKitEditor, IParameterFinder>,
                                     public FrameKit::CControlListener,
                                     public JVst3View,
                                     private JEditorWindow {
public:
    /// For `JVst3Environment::createView`.
    static IPtr<EditorView> create(JVst3ControllerWrapper& controller);

    explicit JVst3EditorViewWrapper(JVst3ControllerWrapper& owner);
    ~JVst3EditorViewWrapper() override;

    // The host
    Result VST3_CALL onFocus(Bool8 state) override;
    Result VST3_CALL findParameter(int32_t x, int32_t y, ParamID& id) override;
    /// Leaves character and modifiers as the host gave them.
    FrameKit::KeyRecord translateKey(char16_t character, int16_t virtualKey, int16_t modifiers) const override;

    // The controller
    void setFrameworkEditor(std::unique_ptr<JGuiEditor> newEditor) override;
    JGuiEditor* frameworkEditor() const { return editor.get(); }
    void setActiveFlag(bool active) override;

    // The framework editor
    bool sendMessageToEffect(int32_t id, void* data) override;
    bool getEffectInfo(JEffectProperty property, void* out) override;
    void setParameterFromEditor(int32_t index, float normalized) override;
    void resizeEditor(int32_t width, int32_t height) override;
    /// Nothing to do: the timer runs anyway.
    void idle() override {}
    std::unique_ptr<JBitmapImp> createBitmapImp(const char* name) override;
    std::unique_ptr<JMatrixMenuImp> createMatrixMenuImp() override;
    std::unique_ptr<JTextEditImp> createTextEditImp() override;
    void* getModuleInstance() override;
    void* getSystemWindow() override { return frameWindow(); }

private:
    static constexpr int32_t kIdlePeriodMs = 20;

    bool openFrame(void* parent) override;
    void closeFrame() override;
    void onIdleTimer() override;
    void fitFrameTo(const FrameKit::CRect& bounds);
    bool isPanelShown() const;

    HWND frameWindow() const override { return frame ? frame->nativeWindow() : nullptr; }
    void endGestures() override;
    void retain() override { addRef(); }
    void letGo() override { release(); }

    JVst3ControllerWrapper& controller;
    std::unique_ptr<JGuiEditor> editor;
    JVst3ControlWrapper* control = nullptr;  ///< The frame's.
    bool activeFlag = true;
};

}  // namespace Brontal::Vst
