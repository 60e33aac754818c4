// Dragging the handles of the graph.

#include <algorithm>

#include "framework/core/JParameterStorageBase.h"
#include "products/equaliser/CGraphView.h"

namespace equaliser {
namespace {

enum class DragMode { kGainAndFrequency, kQ, kGain, kFrequency };

// The order of the tests settles which key wins when several are held: shift, then control, then
// alt. Shift counts only for a band that has a Q, so shift alone on a shelf moves gain and
// frequency.
DragMode dragModeFor(const JMouseInput& mouse, const BandParameters& band) {
    if (mouse.has(JModifierFlags::kShift) && band.q != Param::kNone) return DragMode::kQ;
    if (mouse.has(JModifierFlags::kControl)) return DragMode::kGain;
    if (mouse.has(JModifierFlags::kAlternate)) return DragMode::kFrequency;
    return DragMode::kGainAndFrequency;
}

}  // namespace

bool CGraphView::onMouseDown(const JMouseInput& mouse) {
    // A press outside the view stops at the first test and neither begins nor ends a drag.
    const bool holdsHandle = isInside(mouse) && beginHandleDrag(mouse);
    request(0.0f);
    return holdsHandle;
}

bool CGraphView::onMouseWheel(const JWheelInput& /*wheel*/) {
    request(0.0f);
    return true;
}

bool CGraphView::beginHandleDrag(const JMouseInput& mouse) {
    setHighlightedBand(handleAtPoint(mouse.point));
    if (highlightedBand == kNoBand) return endHandleDrag();
    drag = dragFrom(mouse, highlightedBand);
    // The press itself has no step yet, so this sends no value; it shows the read-outs, or ends
    // the drag at once if the primary button is not down.
    return dragHandle(mouse);
}

CGraphView::Drag CGraphView::dragFrom(const JMouseInput& mouse, int32_t band) const {
    const BandParameters parameters = parametersOf(band);
    return {.band = band,
            .modifiers = mouse.modifiers,
            .anchor = mouse.point,
            .lastPoint = mouse.point,
            .gain = plainValueOf(parameters.gain),
            .q = plainValueOf(parameters.q),
            .frequency = plainValueOf(parameters.frequency)};
}

// Needs a drag in progress, which onMouseDrag() checks before it calls.
bool CGraphView::dragHandle(const JMouseInput& mouse) {
    if (!mouse.has(JMouseButtons::kPrimary)) return endHandleDrag();
    // Starting afresh keeps the handle from leaping when a key goes down or up.
    if (mouse.modifiers != drag->modifiers) drag = dragFrom(mouse, drag->band);
    if (owner) owner->showBandReadouts(drag->band);

    // The copy keeps the previous point, which the next line overwrites, and serves the rest of
    // the method whatever the messages do to the drag.
    const Drag from = *drag;
    drag->lastPoint = mouse.point;
    // The travel from the anchor gives the value, so rounding to pixels does not add up from move
    // to move. The step only tells which way the mouse has just moved: from (110, 50) to (110, 53)
    // sends the gain and leaves the frequency alone.
    const JPoint travel = mouse.point - from.anchor;
    const JPoint step = mouse.point - from.lastPoint;
    const BandParameters band = parametersOf(from.band);
    const DragMode mode = dragModeFor(mouse, band);
    if (mode == DragMode::kQ) {
        if (step != JPoint{}) dragQ(from, travel);
        return true;
    }
    if (mode != DragMode::kGain && step.x != 0)
        requestPlainValue(band.frequency, xToFrequency(frequencyToX(from.frequency) + travel.x));
    if (mode != DragMode::kFrequency && step.y != 0) requestPlainValue(band.gain, yToDb(dbToY(from.gain) + travel.y));
    return true;
}

/// Up and right widen the band; crossing the graph either way covers the whole range.
void CGraphView::dragQ(const Drag& from, JPoint travel) {
    const JParameterStorageBase* parameters = getParameterStorage();
    // An empty area would make the shares below divide by 0.
    if (!parameters || curveRect.isEmpty()) return;
    const int32_t q = parametersOf(from.band).q;
    const auto share = [](int32_t part, int32_t whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    // Rows count downwards, hence the minus. In an area of 400 by 200, going 50 up and 100 right
    // gives 0.25 + 0.25; with a Q from 1 to 5 that takes 2 off the Q at the anchor.
    const float widening = share(-travel.y, curveRect.height()) + share(travel.x, curveRect.width());
    requestPlainValue(q, from.q - widening * (parameters->getMax(q) - parameters->getMin(q)));
}

void CGraphView::requestPlainValue(int32_t parameter, double plain) {
    // Asked for anew each time: the host may close the editor over any value, and the storage is then gone.
    const JParameterStorageBase* parameters = getParameterStorage();
    if (!parameters) return;
    // Pulling past the end of the range stays at the limit, and since the stored value then no
    // longer differs, no further messages go out.
    const double limited = std::clamp<double>(plain, parameters->getMin(parameter), parameters->getMax(parameter));
    // Lives only until this method returns, so a receiver has to copy what it wants to keep.
    Edit edit{parameter, parameters->plainToNormalized(parameter, static_cast<float>(limited))};
    if (edit.normalized != parameters->getValue(parameter)) broadcastMessage(kEditMessage, &edit);
}

// Also serves when no drag is on, and then only clears the highlight. The read-outs are hidden
// before the reset, which forgets the band. The result is false in every case, so callers can
// return it as their own.
bool CGraphView::endHandleDrag() {
    if (drag && owner) owner->hideBandReadouts(drag->band);
    drag.reset();
    setHighlightedBand(kNoBand);
    return false;
}

}  // namespace equaliser
