#pragma once

#include <memory>

#include "framework/gui/JEditorWrapper.h"

class JGuiEditor;

/// The plug-in view as its controller sees it. [ui]
class JVst3View : public JEditorWrapper {
public:
    /// Takes the editor and its size. An editor is passed to the controller's `connectEditor` when it arrives, and to
    /// `disconnectEditor` before it is deleted.
    virtual void setFrameworkEditor(std::unique_ptr<JGuiEditor> editor) = 0;
    /// Whether the processor is active. The same state may be told again and again.
    virtual void setActiveFlag(bool active) = 0;
};
