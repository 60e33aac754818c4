#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/core/JText.h"
#include "framework/graphics/Flags.h"
#include "framework/graphics/JTextEditImp.h"
#include "framework/gui/controls/Drag.h"
#include "framework/gui/controls/JControl.h"
#include "framework/gui/controls/JTextAnalyzer.h"

/// What the mouse may do to a text edit.
enum class JEditMode : uint32_t {
    kNone = 0,
    kType = 1,  ///< A double click opens the platform's text field.
    kDrag = 2,  ///< Dragging up raises the value, a step for each pixel. The cursor is hidden.
    kTypeAndDrag = kType | kDrag,
};
template <>
inline constexpr bool kIsFlagSet<JEditMode> = true;

/// A control that shows its value as text, and takes a new one by drag or from the keyboard. [ui]
/// While its field is open it is the editor's modal pane. Text that is not valid changes nothing.
class JTextEdit : public JControl, private JTextEditOwner {
public:
    /// Asks the editor's binding for the back end, so the editor's window must exist. Without one, no field opens.
    JTextEdit(JPaneHost* editor, const JRect& rect, int32_t tag);

    void setEditMode(JEditMode mode) { editMode = mode; }
    JEditMode getEditMode() const { return editMode; }
    /// Steps per pixel.
    void setDragSensitivity(float factor) { dragSensitivity = factor; }
    float getDragSensitivity() const { return dragSensitivity; }
    /// Relative to the control's top-left corner; unset, the text fills the drawing rectangle.
    void setTextRect(const JRect& relative) { textRect = relative; }
    const JRect& getTextRect() const { return textRect; }

    // The text shown. Each draw writes it anew from the value, so a text set here lasts only on a control that has
    // nothing to format its value with: a label. `out` holds `maxLen + 1` bytes.

    void setText(const char* newText);
    void getText(char* out, int32_t maxLen) const { text.copyTo(out, maxLen); }
    virtual void updateTextFromValue();

    // The text typed.

    /// Formats the value that the field opens with, in place of the control's own conversion; null clears it.
    void setFormatHook(JValueConverter::Format function) { formatHook = function; }
    void formatPlainText(float plain, char* out, int32_t maxLen) const;
    void formatNormalizedText(float normalized, char* out, int32_t maxLen) const;
    /// Null goes back to JTextAnalyzerReal.
    void setTextAnalyzer(std::unique_ptr<JTextAnalyzer> newAnalyzer) { analyzer = std::move(newAnalyzer); }
    bool isTextValid(char* typed) const;
    /// A plain value.
    float valueFromText(const char* typed) const;

    bool isEditing() const { return backEnd && backEnd->isEditing(); }

    /// While the field is open, both rectangles are the field's.
    JRect getDrawRect() const override { return isEditing() ? getFieldRect() : JControl::getDrawRect(); }
    JRect getHitRect() const override { return isEditing() ? getFieldRect() : JControl::getHitRect(); }
    bool isMouseEnabled() const override { return editMode != JEditMode::kNone && JControl::isMouseEnabled(); }
    void draw(JCanvas& canvas, uint32_t flags) override;
    bool endModal(bool commit) override { return JControl::endModal(commit); }

    bool onBeginModal(const JMouseInput& mouse) override;
    bool onEndModal(bool commit) override;
    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;
    void onMouseMove(const JMouseInput& mouse) override;
    bool onMouseWheel(const JWheelInput& wheel) override;
    bool onKeyDown(const JKeyInput& key) override;
    bool onKeyRepeat(const JKeyInput& key) override;
    bool onKeyUp(const JKeyInput& key) override;

protected:
    /// Adds the mouse's move to the drag, and answers the value that it has reached.
    virtual float dragValue(const JMouseInput& mouse);

    std::string_view getShownText() const { return text.c_str(); }
    /// In the parent's coordinates.
    JRect getShownTextRect() const { return textRect.isUnset() ? getDrawRect() : textRect.movedBy(getPosition()); }

private:
    JRect getFieldRect() const { return backEnd->getEditRect().movedBy(-getOriginInRoot()); }
    bool opensField(const JMouseInput& mouse) const;
    void commitTypedText();

    std::unique_ptr<JTextEditImp> backEnd;
    std::unique_ptr<JTextAnalyzer> analyzer;
    JValueConverter::Format formatHook = nullptr;
    JEditMode editMode = JEditMode::kTypeAndDrag;
    float dragSensitivity = 1.0f;
    JText text;
    JRect textRect;

    // The drag under way.
    JDragPointer pointer;
    JDragTravel travel;
    bool fine = false;
};
