#pragma once

#include <cstdint>

namespace FrameKit {

/// What the frames of both builds pass on to the editor that owns them. Without an editor it goes nowhere. [ui]
template <typename Editor>
class EditorLink {
public:
    /// 0 circular, 1 relative circular, 2 linear.
    int32_t knobMode() const { return editor ? editor->knobMode() : 0; }

    /// Either may reach the host, and come back with the frame shut down.
    void startParameterEdit(int32_t tag) {
        if (editor) editor->startEdit(tag);
    }
    void finishParameterEdit(int32_t tag) {
        if (editor) editor->finishEdit(tag);
    }

protected:
    explicit EditorLink(Editor* editor) : editor(editor) {}
    ~EditorLink() = default;

    Editor* editor;
};

}  // namespace FrameKit
