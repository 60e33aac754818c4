/*
 * Combines the state of a highlight with two independent film-strip drawers. The inherited
 * JDrawAnim draws the ordinary pair of strips and the private `highlight` member draws the second
 * pair, so each pair has its own enabled and disabled strip. The class doesn't choose between the
 * pairs: its draw calls never look at the highlight state, so the caller has to pick
 * drawHighlightFrame or drawAnimFrame.
 */
#pragma once

#include <cstdint>

#include "framework/gui/controls/JDrawAnim.h"
#include "framework/gui/controls/JHighlightObserver.h"

/// A highlight with film strips to show it by: an ordinary pair, and a second pair for the highlighted state. [ui]
class JDrawAnimHighlight : public JHighlightObserver, public JDrawAnim {
public:
    using JHighlightObserver::JHighlightObserver;

    void setEnabledHighlightStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameHeight, JPoint origin) {
        highlight.setEnabledStrip(bitmap, frameCount, frameHeight, origin);
    }
    void setDisabledHighlightStrip(const JBitmap* bitmap, int32_t frameCount, int32_t frameHeight, JPoint origin) {
        highlight.setDisabledStrip(bitmap, frameCount, frameHeight, origin);
    }

    void setEnabledHighlightInfo(const JFilmStrip& strip) { highlight.setEnabledStripInfo(strip); }
    void setDisabledHighlightInfo(const JFilmStrip& strip) { highlight.setDisabledStripInfo(strip); }
    const JFilmStrip& getEnabledHighlightInfo() const { return highlight.getEnabledStripInfo(); }
    const JFilmStrip& getDisabledHighlightInfo() const { return highlight.getDisabledStripInfo(); }

    void setEnabledHighlightKindNone() { highlight.setEnabledKindNone(); }
    void setDisabledHighlightKindNone() { highlight.setDisabledKindNone(); }
    void setEnabledHighlightKindStrip() { highlight.setEnabledKindStrip(); }
    void setDisabledHighlightKindStrip() { highlight.setDisabledKindStrip(); }

    /// Both draw the enabled look.
    void drawHighlightFrame(JCanvas& canvas, uint32_t flags, const JRect& rect, int32_t frame) const {
        highlight.drawEnabledFrame(canvas, flags, rect, frame);
    }
    void drawAnimFrame(JCanvas& canvas, uint32_t flags, const JRect& rect, int32_t frame) const {
        drawEnabledFrame(canvas, flags, rect, frame);
    }

private:
    // A member rather than a base, because JDrawAnim is already a base and its setters have the
    // same names. The highlight functions above only forward to it.
    JDrawAnim highlight;
};
