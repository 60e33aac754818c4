// What the graph knows: its axes, its curves, where the handles are and which bands are bright.

#include "products/equaliser/CGraphView.h"

#include <utility>

#include "framework/core/Containers.h"
#include "framework/core/JParameterStorageBase.h"
#include "framework/dsp/Numbers.h"
#include "framework/gui/controls/JTextEdit.h"
#include "products/equaliser/AxisMapping.h"

namespace equaliser {
namespace {

// A little lopsided, which puts 0 dB on the middle row.
constexpr double kLowestDb = -14.55;
constexpr double kHighestDb = 14.5;

constexpr double kLowestFrequency = 20.0;
constexpr double kHighestFrequency = 25000.0;
constexpr double kHighestFrequencyAtDoubleRate = 40000.0;
constexpr int32_t kDoubleRate = 88200;
constexpr int32_t kRateWithoutCore = 96000;

/// Pixels. A handle is far smaller than a hand is steady.
constexpr int32_t kHandleReach = 20;

// Rounds to the nearest pixel: 12.4 becomes 12 and 12.6 becomes 13.
int32_t toPixel(double position) { return truncateToInt(position + 0.5); }

}  // namespace

CGraphView::CGraphView(JPaneHost* editor, const JRect& rect, int32_t tag, const JBitmap& faceplate,
                       const JRect& curveArea, const CGraph& data, const JParameterStorageBase* parameters)
    : JControl(editor, rect, tag), background(faceplate), graph(data), curveRect(curveArea) {
    // Both keys choose what a drag moves.
    setResetOnCtrlClick(false);
    setFineOnShift(false);
    for (Curve& curve : curves) {
        // One column for each pixel of width, but at least one even for an empty area:
        // followCore() reads the middle column and the drawing reads the first point, neither with
        // a check.
        curve.levels.resize(maxInt(curveRect.width(), 1));
        curve.points.resize(curve.levels.size());
    }
    // The end of the axis starts at 0, so this call finds a change and sets it. It has to come
    // before the storage, because placing a handle needs the axis.
    followSampleRate();
    setParameterStorage(parameters);
}

void CGraphView::setHandleImage(const JBitmap* strip, int32_t width, int32_t height) {
    // Twelve frames: 0 to 5 are the dark ones for the sum and the five bands, 6 to 11 the bright
    // ones in the same order.
    handleStrip.setEnabledStrip(strip, 2 * kCurveCount, height, {});
    handleRect = JRect::fromSize({}, width, height);
}

void CGraphView::setHzLabelFont(const JBitmap* strip, int32_t width, int32_t height, int32_t count) {
    frequencyLabels.setEnabledStrip(strip, count, height, {});
    frequencyLabelWidth = width;
}

void CGraphView::setDbLabelFont(const JBitmap* strip, int32_t /*width*/, int32_t height, int32_t count) {
    levelLabels.setEnabledStrip(strip, count, height, {});
}

void CGraphView::setBandLabel(int32_t tag, JTextEdit* label) {
    // Tag 1001 is LF and 1005 is HF. Any other tag, 1000 for the sum included, is ignored.
    if (isGraphBand(tag - kLabelTagBase)) curves[tag - kLabelTagBase].label = label;
}

float CGraphView::plainValueOf(int32_t parameter) const {
    const JParameterStorageBase* parameters = getParameterStorage();
    return parameters ? parameters->getPlainValue(parameter) : 0.0f;
}

// Axes

int32_t CGraphView::dbToY(double dB) const {
    // Bottom comes before top because rows count downwards while levels go up.
    return toPixel(mapLinear(dB, kLowestDb, kHighestDb, curveRect.bottom, curveRect.top));
}

double CGraphView::yToDb(int32_t y) const {
    return mapLinear(y, curveRect.bottom, curveRect.top, kLowestDb, kHighestDb);
}

int32_t CGraphView::frequencyToX(double frequency) const {
    return toPixel(mapLog(frequency, kLowestFrequency, highestFrequency, curveRect.left, curveRect.right));
}

double CGraphView::xToFrequency(int32_t x) const {
    // Takes the limits of frequencyToX() the other way round. The two must use the same ones, or a
    // dragged handle would not stay under the mouse.
    return mapPower(x, curveRect.left, curveRect.right, kLowestFrequency, highestFrequency);
}

bool CGraphView::isOnFrequencyAxis(double frequency) const {
    return kLowestFrequency <= frequency && frequency <= highestFrequency;
}

// Without a core the rate stays at 96000, since a failed getSampleRate() writes nothing, and the
// axis then ends at 40 kHz. It starts over only when the end of the axis moves: going from 44100
// to 48000 keeps 25 kHz and leaves the changed filters to followCore().
void CGraphView::followSampleRate() {
    int32_t rate = kRateWithoutCore;
    graph.getSampleRate(&rate);
    const double highest = rate >= kDoubleRate ? kHighestFrequencyAtDoubleRate : kHighestFrequency;
    if (std::exchange(highestFrequency, highest) != highest) startOver();
}

void CGraphView::startOver() {
    invalidateAllBands();
    for (int32_t band = kFirstGraphBand; band <= kLastGraphBand; ++band) updateHandlePosition(band);
}

// Curves

void CGraphView::setValueIfTag(int32_t tag, float normalized) {
    if (tag == Param::kAllBypass || tag == Param::kTrim) invalidateBand(kSumCurve);
    // The loop does not stop at the first match, because the switch of the shelves belongs to both
    // LF and HF.
    for (int32_t band = kFirstGraphBand; band <= kLastGraphBand; ++band) {
        if (belongsToBand(tag, band)) invalidateBand(band);
    }
    JControl::setValueIfTag(tag, normalized);
}

void CGraphView::invalidateBand(int32_t curve) {
    if (Curve* changed = elementAt(curves, curve)) {
        // The sum is added up from the levels of the bands, so it is out of date as soon as one of
        // them is.
        changed->stale = curves[kSumCurve].stale = true;
        setDirty(true);
    }
}

void CGraphView::invalidateAllBands() {
    for (int32_t curve = 0; curve < kCurveCount; ++curve) invalidateBand(curve);
}

double CGraphView::responseAt(int32_t band, int32_t column) const {
    // Stays at 0 when there is no core to ask, which gives the flat curve.
    double dB = 0.0;
    graph.getBandResponse(band, xToFrequency(curveRect.left + column), &dB);
    return dB;
}

/// The sum needs the bands computed first.
void CGraphView::computeBandCurve(int32_t curve) {
    Curve& computed = curves[curve];
    if (!computed.stale) return;
    // The count is taken before the levels. If another thread changes the filter during the loop,
    // the stored count is already behind and followCore() has the curve computed again; a count
    // taken afterwards would hide the change.
    graph.getChangeCount(&computed.filterChanges);
    for (int32_t column = 0; column < countOf(computed.levels); ++column) {
        double dB = 0.0;
        if (curve == kSumCurve) {
            // Gains of filters in a row multiply, so their decibels add: +6 dB and -2 dB in a
            // column make +4 dB.
            for (int32_t band = kFirstGraphBand; band <= kLastGraphBand; ++band) dB += curves[band].levels[column];
        } else {
            dB = responseAt(curve, column);
        }
        computed.levels[column] = dB;
        computed.points[column] = {curveRect.left + column, dbToY(dB)};
    }
    computed.stale = false;
}

/// A filter also changes with no new value to show for it: with the sample rate, with the core itself, or because
/// another thread had stored a value but not yet told the core when the curve was drawn. Any change of a filter moves
/// every column a little, so one column is enough to tell another core. One core counts its changes, which also tells
/// a curve that was read while another thread changed the filter, and may have changed it back since.
void CGraphView::followCore() {
    uint32_t filterChanges = 0;
    const bool counted = graph.getChangeCount(&filterChanges) == kStatusOk;
    for (int32_t band = kFirstGraphBand; band <= kLastGraphBand; ++band) {
        const Curve& shown = curves[band];
        const int32_t middle = countOf(shown.levels) / 2;
        const bool changed = counted && shown.filterChanges != filterChanges;
        // The count belongs to the whole core, so a change to one band marks every band whose
        // levels were read before it. Without a core only the column is compared, here with 0 dB.
        // The comparison can be exact, because an unchanged filter gives the same number for the
        // same column.
        if (changed || responseAt(band, middle) != shown.levels[middle]) invalidateBand(band);
    }
}

// Handles

JPoint CGraphView::bandHandlePoint(int32_t band) const {
    const BandParameters parameters = parametersOf(band);
    return {frequencyToX(plainValueOf(parameters.frequency)), dbToY(plainValueOf(parameters.gain))};
}

JRect CGraphView::bandHandleRect(int32_t band) const {
    // Half the size is taken off so that the middle of the handle, not its corner, stands on the
    // point.
    return handleRect.movedTo(bandHandlePoint(band) - JPoint{handleRect.width() / 2, handleRect.height() / 2});
}

void CGraphView::updateHandlePosition(int32_t band) {
    if (isGraphBand(band)) curves[band].handleCorner = bandHandleRect(band).topLeft();
}

// The reach is a square of 20 pixels each way around the handle's stored corner: with the corner
// at (100, 50) it spans 80 to 120 across and 30 to 70 down. The corner is the one that
// updateHandlePosition() last stored, so a moved handle takes the mouse at its new place only
// after that call. Where squares overlap the lowest band answers, which is also the one drawn on
// top.
int32_t CGraphView::handleAtPoint(JPoint point) const {
    if (!getParameterStorage()) return kNoBand;
    constexpr JRect kReach{-kHandleReach, -kHandleReach, kHandleReach, kHandleReach};
    for (int32_t band = kFirstGraphBand; band <= kLastGraphBand; ++band) {
        if (kReach.movedBy(curves[band].handleCorner).contains(point)) return band;
    }
    return kNoBand;
}

// Bright bands

void CGraphView::markParameterChanged(int32_t parameter) {
    for (int32_t curve = 0; curve < kCurveCount; ++curve) {
        const bool affected = curve == kSumCurve ? parameter == Param::kTrim : belongsToBand(parameter, curve);
        // The time is not known here, so pending leaves it to the next updateBandTimers() to stamp
        // the curve.
        if (affected) curves[curve].marked = curves[curve].pending = true;
    }
    setDirty(true);
}

void CGraphView::clearOtherBandsDirty(int32_t curve) {
    for (int32_t other = 0; other < kCurveCount; ++other) {
        if (other != curve) clearBandDirty(other);
    }
}

void CGraphView::updateHoverHandle(JPoint point, uint32_t now) {
    // While a pane tracks the mouse the hover stays as it was, so a handle being dragged does not
    // pass it on to another that it crosses.
    if (!getEditor()->getTrackingPane()) {
        const int32_t hovered = handleAtPoint(point);
        // kNoBand is -1 and equals no curve, so a point away from the handles clears every hover.
        for (int32_t curve = 0; curve < kCurveCount; ++curve) setShown(curves[curve].hovered, curve == hovered);
        if (hovered != kNoBand) {
            clearOtherBandsDirty(hovered);
            curves[hovered].pending = true;
        }
    }
    updateBandTimers(now);
}

// Takes a curve through two ticks. A call at 500 finds it pending and stamps it 500; the first
// call with another time, say 510, clears the mark if no pane is tracking the mouse. The stamp is
// set before it is compared, so a curve marked just now lasts at least until the next tick. While
// the mouse is held the stamp waits, and the mark with it.
void CGraphView::updateBandTimers(uint32_t now) {
    const bool mouseIsFree = !getEditor()->getTrackingPane();
    for (Curve& curve : curves) {
        if (std::exchange(curve.pending, false)) curve.stamp = now;
        if (mouseIsFree && curve.stamp && *curve.stamp != now) {
            setShown(curve.marked, false);
            curve.stamp.reset();
        }
    }
}

void CGraphView::highlightBandOfParameter(int32_t parameter) {
    if (parameter == Param::kNone) {
        setHighlightedBand(kNoBand);
    } else if (0 <= parameter && parameter < kParameterCount && !CGraph::isBandSwitch(parameter)) {
        setHighlightedBand(CGraph::parameterToBand(parameter));
    }
}

void CGraphView::onMouseMove(const JMouseInput& mouse) {
    // The axis comes first, because followCore() finds the frequency of its column from it.
    followSampleRate();
    followCore();
    const JPane* worked = getEditor()->getTrackingPane();
    // A pane that tracks the mouse goes before a modal one; with neither, kNone takes the
    // highlight away.
    if (!worked) worked = getEditor()->getModalPane();
    highlightBandOfParameter(worked ? worked->getTag() : Param::kNone);
    updateHoverHandle(mouse.point, mouse.time);
}

}  // namespace equaliser
