#pragma once

#include <cstdint>

#include "framework/core/JText.h"
#include "framework/graphics/Geometry.h"
#include "framework/graphics/Input.h"

class JCanvas;

/// A text edit as its back end sees it.
class JTextEditOwner {
public:
    /// Where the field is to open, in the coordinates of the event that opens it.
    virtual JRect getHitRect() const = 0;
    /// The user has finished. This closes the field, and **may delete the back end** before it returns.
    virtual bool endModal(bool commit) = 0;

protected:
    ~JTextEditOwner() = default;
};

/// The platform's one-line text field, opened over a control for the user to type a value. [ui]
/// Destroying the back end closes an open field without a word to the owner.
class JTextEditImp {
public:
    JTextEditImp() = default;
    JTextEditImp(const JTextEditImp&) = delete;
    JTextEditImp& operator=(const JTextEditImp&) = delete;
    virtual ~JTextEditImp() = default;

    /// Comes before the first edit.
    void setOwner(JTextEditOwner* control) { owner = control; }

    /// The text that the field opens with, and after a commit the text that was typed. `out` holds `maxLen + 1` bytes.
    void setText(const char* newText) { text.assign(newText); }
    void getText(char* out, int32_t maxLen) const { text.copyTo(out, maxLen); }

    /// False when the field is open already, or cannot be made.
    virtual bool beginEdit(const JMouseInput& mouse) = 0;
    /// The answer is handed on as that of the owner's `endModal`.
    virtual bool endEdit(bool commit) = 0;
    virtual bool isEditing() const = 0;
    /// In the coordinates of the editor's window; unset while the field is closed.
    virtual JRect getEditRect() const = 0;

    // The owner's drawing and input while the field is open. A field that is a window of its own needs none of them.

    virtual void drawEnabledWhileEditing(JCanvas& /*canvas*/, uint32_t /*flags*/) {}
    virtual void drawDisabledWhileEditing(JCanvas& /*canvas*/, uint32_t /*flags*/) {}
    virtual bool onMouseDown(const JMouseInput& /*mouse*/) { return false; }
    virtual bool onMouseDrag(const JMouseInput& /*mouse*/) { return false; }
    virtual bool onMouseUp(const JMouseInput& /*mouse*/) { return false; }
    virtual bool onKeyDown(const JKeyInput& /*key*/) { return false; }
    virtual bool onKeyRepeat(const JKeyInput& /*key*/) { return false; }
    virtual bool onKeyUp(const JKeyInput& /*key*/) { return false; }
    /// This one comes at every idle tick, open or not.
    virtual void onMouseMove(const JMouseInput& /*mouse*/) {}

protected:
    JTextEditOwner* owner = nullptr;
    JText text;
};
