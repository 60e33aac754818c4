#pragma once

#include <memory>
#include <vector>

#include "bindings/vst2/JVstEffectWrapper.h"
#include "bindings/vst2/editor/AEffGUIEditor.h"
#include "bindings/vst2/editor/JVstControlWrapper.h"

/// The VST 2 editor object: it owns a framework editor for as long as the plug-in lives, shows it while the host has
/// it open, and wraps the values that it sends in the host's edit gestures. [ui]
class JVstEditorWrapper : public AEffGUIEditor,
                          public FrameKit::CControlListener,
                          public JVstEditorLink,
                          private JEditorWindow {
public:
    explicit JVstEditorWrapper(JVstEffectWrapper* owner);
    ~JVstEditorWrapper() override;

    /// A subclass makes the editor of its product here, for `setFrameworkEditor`.
    virtual void createFrameworkEditor() {}
    /// Deletes the previous editor, and takes this one's size for the window's.
    void setFrameworkEditor(std::unique_ptr<JGuiEditor> newEditor);
    JGuiEditor* frameworkEditor() const override { return editor.get(); }

    // The host

    /// False when no window can be made in the parent. An editor that is open already stays where it is.
    bool open(void* parentWindow) override;
    void close() override;
    void idle() override;
    bool onKeyDown(const VstKeyCode& key) override;
    bool onKeyUp(const VstKeyCode& key) override;
    bool setKnobMode(int32_t mode) override;
    void focusGained();
    void focusLost();

    // Gestures: one begin for each parameter, however often it changes, and the ends in the same order

    void beginParameterEdit(int32_t index);
    void endAllParameterEdits();

    void throttledIdle() override;

protected:
    /// What the framework editor is made with.
    JEditorWrapper* panelSide() { return &servicesForPanel; }

private:
    /// A member rather than a base, because its `idle` means something else than the host's.
    class PanelSide final : public JEditorWrapper {
    public:
        explicit PanelSide(JVstEditorWrapper& outer) : wrapper(outer) {}

        bool sendMessageToEffect(int32_t id, void* data) override;
        bool getEffectInfo(JEffectProperty property, void* out) override;
        void setParameterFromEditor(int32_t index, float normalized) override;
        void resizeEditor(int32_t width, int32_t height) override { wrapper.fitWindowTo({0, 0, width, height}); }
        void idle() override { wrapper.throttledIdle(); }
        std::unique_ptr<JBitmapImp> createBitmapImp(const char* name) override;
        std::unique_ptr<JMatrixMenuImp> createMatrixMenuImp() override;
        std::unique_ptr<JTextEditImp> createTextEditImp() override;
        void* getModuleInstance() override;
        void* getSystemWindow() override { return wrapper.systemWindow; }

    private:
        JVstEditorWrapper& wrapper;
    };

    void fitWindowTo(const FrameKit::CRect& bounds);
    void closeIfWindowIsGone();

    HWND frameWindow() const override { return frame ? frame->nativeWindow() : nullptr; }
    void endGestures() override { endAllParameterEdits(); }
    void retain() override { effectWrapper.retain(); }
    void letGo() override { effectWrapper.letGo(); }

    JVstEffectWrapper& effectWrapper;
    PanelSide servicesForPanel{*this};
    std::unique_ptr<JGuiEditor> editor;
    JVstControlWrapper* control = nullptr;  ///< The frame's.
    std::vector<int32_t> editedParameters;
};
