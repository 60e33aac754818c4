#pragma once

#include <memory>

#include "framework/editor/JGuiEditor.h"

/// Stands on the stack of each of the editor's own operations that calls out to a pane or the host, and keeps alive
/// what the operation still needs should the editor be closed or deleted meanwhile.
class JGuiEditor::Call {
public:
    explicit Call(JGuiEditor& editor) : hold(editor.holdPanes()), input(editor.router), lifetime(editor.lifetime) {}

    JInputRouter& router() const { return *input; }
    /// Ask before touching the editor again.
    bool editorExists() const { return !lifetime.expired(); }

private:
    JPaneHold hold;
    std::shared_ptr<JInputRouter> input;
    std::weak_ptr<void> lifetime;
};
