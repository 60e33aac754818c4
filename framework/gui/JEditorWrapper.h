#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/JEffectCodes.h"

class JBitmapImp;
class JMatrixMenuImp;
class JTextEditImp;

/// All that an editor and its panes can reach outside the framework; each plug-in format implements it once. [ui]
/// Any call that goes to the host may come back with the editor closed.
class JEditorWrapper {
public:
    virtual ~JEditorWrapper() = default;

    virtual bool sendMessageToEffect(int32_t id, void* data) = 0;
    /// Writes any of the effect's properties to `out`; false when it has none such.
    virtual bool getEffectInfo(JEffectProperty property, void* out) = 0;
    /// The user set a value, 0..1. The binding wraps it in the host's edit gesture.
    virtual void setParameterFromEditor(int32_t index, float normalized) = 0;

    virtual void resizeEditor(int32_t width, int32_t height) = 0;
    /// Brings the panel up to date now, for a pane that is about to wait.
    virtual void idle() = 0;

    /// Never null: a missing resource gives an empty image.
    virtual std::unique_ptr<JBitmapImp> createBitmapImp(const char* name) = 0;
    virtual std::unique_ptr<JMatrixMenuImp> createMatrixMenuImp() = 0;
    virtual std::unique_ptr<JTextEditImp> createTextEditImp() = 0;

    /// The platform's handles of the plug-in module and of the editor's window.
    virtual void* getModuleInstance() = 0;
    virtual void* getSystemWindow() = 0;
};
