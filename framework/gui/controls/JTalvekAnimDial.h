#pragma once

#include <cstdint>
#include <memory>

#include "framework/gui/controls/JDial.h"

/// A knob on which a double click opens a text field elsewhere; from then to the next press, that field gets the knob's
/// mouse and keys. [ui]
class JTalvekAnimDial : public JAnimDial {
public:
    using JAnimDial::JAnimDial;

    /// Borrowed; the link ends by itself when the field goes.
    void setLinkedTextEdit(JPane* field) { linkedField = field; }

    bool beginModal(const JMouseInput& mouse) override;
    bool endModal(bool commit) override;
    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;
    bool onMouseUp(const JMouseInput& mouse) override;
    bool onKeyDown(const JKeyInput& key) override;
    bool onKeyRepeat(const JKeyInput& key) override;

private:
    JPaneRef<> linkedField;
    bool active = false;
};

/// The knob of the panels: in linear mode it moves in whole steps, and it leaves alone the rectangle of its read-out.
class JCustomTalvekAnimDial : public JTalvekAnimDial {
public:
    using JTalvekAnimDial::JTalvekAnimDial;

    /// 0 counts as 1.
    void setPixelsPerStep(int32_t pixels) { pixelsPerStep = pixels != 0 ? pixels : 1; }
    /// Presses and drags on the pane's rectangle as it is now, all four edges included, will not turn the knob.
    void setDeadRectFrom(const JPane* pane) { deadRect = pane ? pane->getRect() : JRect{}; }

    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override;

protected:
    float linearDragValue(const JMouseInput& mouse) override { return linearDragInSteps(mouse, pixelsPerStep); }

private:
    bool isDead(JPoint point) const;

    int32_t pixelsPerStep = 20;
    JRect deadRect;
};

/// The caller adds the knob to the editor, and sets its background, hit rectangle and pixels per step.
std::unique_ptr<JCustomTalvekAnimDial> createCustomTalvekAnimDial(JPaneHost* editor, const JRect& rect, int32_t tag,
                                                                  const JBitmap* strip, int32_t frameCount,
                                                                  int32_t frameHeight, JPoint origin,
                                                                  JDialDirection direction, int32_t startAngle,
                                                                  int32_t endAngle, JPoint centre);
