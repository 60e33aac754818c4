#pragma once

#include <cstdint>
#include <memory>

#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/JDrawAnimHighlight.h"
#include "framework/gui/controls/TextEdits.h"

/// A control with a highlight under its tag, timed by the editor's idle ticks. It draws as it would without. [ui]
template <typename Control>
class JHighlighting : public Control, public JDrawAnimHighlight {
public:
    JHighlighting(JPaneHost* editor, const JRect& rect, int32_t tag)
        : Control(editor, rect, tag), JDrawAnimHighlight(tag) {}

    bool highlightReserved() const { return false; }
    void onMouseMove(const JMouseInput& mouse) override { highlightTick(mouse.time); }
};

/// The switch of the panels. The middle button works it too.
/// It has two JDrawAnim parts: the strip that it draws is reached through its JAnimOnOffButton base.
class JHLAnimOnOffButton : public JHighlighting<JAnimOnOffButton> {
public:
    using JHighlighting::JHighlighting;

    /// The read-out whose field a double click opens. Borrowed; the link ends by itself when the read-out goes.
    void setLinkedTextEdit(JControl* field) { linkedField = field; }

    bool beginModal(const JMouseInput& mouse) override { return linkedField && linkedField->beginModal(mouse); }
    bool endModal(bool commit) override { return linkedField && linkedField->endModal(commit); }
    bool onMouseDown(const JMouseInput& mouse) override;
    /// Keys count only when the read-out is a JHLFontTextEdit, and that is highlighted or the switch's highlight held.
    bool onKeyDown(const JKeyInput& key) override;

protected:
    void onHighlightOn(JHighlightOn) override { setDirty(true); }
    void onHighlightOff(JHighlightOff) override { setDirty(true); }

private:
    JPaneRef<JControl> linkedField;
};

/// A read-out or label that appears with its highlight and goes with it. A press reports its value and drags nothing.
class JHLFontTextEdit : public JHighlighting<JFontTextEdit> {
public:
    using JHighlighting::JHighlighting;

    /// True starts the timeout at the next tick, highlighted or not.
    void setHighlightRestart(bool pending) { setRestartPending(pending); }

    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override { return onMouseUp(mouse); }
    bool onKeyDown(const JKeyInput& key) override { return isHighlightHeld() && JFontTextEdit::onKeyDown(key); }

protected:
    void onHighlightOn(JHighlightOn mode) override;
    void onHighlightOff(JHighlightOff mode) override;
};

/// `frameMode` indexes kOnOffButtonFrameModes.
std::unique_ptr<JHLAnimOnOffButton> createHLAnimOnOffButton(JPaneHost* editor, const JRect& rect, int32_t tag,
                                                            const JBitmap* strip, int32_t frameCount,
                                                            int32_t frameHeight, JPoint origin, int32_t frameMode,
                                                            JToggleFlags flags);

std::unique_ptr<JHLFontTextEdit> createHLFontTextEdit(JPaneHost* editor, const JRect& rect, int32_t tag,
                                                      const JBitmap* font, const char* characterSet, int32_t glyphWidth,
                                                      int32_t glyphHeight, JTextAlignment alignment, JPoint origin,
                                                      JEditMode editMode);
