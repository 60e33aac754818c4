// How the graph looks.

#include "framework/core/Containers.h"
#include "framework/core/JText.h"
#include "framework/core/ModuleConstants.h"
#include "framework/graphics/JCanvas.h"
#include "framework/gui/controls/JTextEdit.h"
#include "products/equaliser/CGraphView.h"

namespace equaliser {
namespace {

// In the order of the frames of their labels.
constexpr double kMainLevels[] = {12.0, 6.0, 0.0, -6.0, -12.0};
// The last one is on the axis only from 88.2 kHz up; on the shorter axis its line and its label
// are left out.
constexpr double kMainFrequencies[] = {20.0, 100.0, 1000.0, 10000.0, 40000.0};

constexpr int32_t kGridLimitDb = 12;
constexpr int32_t kFineGridStepDb = 2;
constexpr double kGridDecades[] = {10.0, 100.0, 1000.0, 10000.0};
// Multiples 1 to 9: 100, 200 and so on to 900, after which the next decade carries on at 1000.
// What falls off the axis, such as 10 Hz or 90 kHz, is dropped by drawFrequencyLine().
constexpr int32_t kLinesPerDecade = 9;

constexpr int32_t kFrequencyLabelGap = 4;
constexpr int32_t kLevelLabelSpace = 21;
constexpr int32_t kBandLabelGapAbove = 2;
constexpr int32_t kBandLabelGapBelow = 1;

constexpr JColour kBypassedCurveColour = kGraphColours[12];
constexpr JColour kAreaColour = kGraphColours[14];
constexpr JColour kBypassedAreaColour = kGraphColours[15];
constexpr uint8_t kAreaAlpha = 80;

// The table holds a pair for each curve: 0 and 1 for the sum, 2 and 3 for LF, up to 10 and 11 for
// HF. The colours for bypass and area follow from 12 on.
constexpr JColour normalColourOf(int32_t curve) { return kGraphColours[2 * curve]; }
constexpr JColour secondColourOf(int32_t curve) { return kGraphColours[2 * curve + 1]; }

}  // namespace

void CGraphView::drawEnabled(JCanvas& canvas, uint32_t flags) {
    canvas.drawBitmap(background, getRect(), getPosition());
    drawGridLines(canvas);
    drawFrequencyLabels(canvas, flags);
    drawCurvesAndHandles(canvas, flags);
}

void CGraphView::drawGridLines(JCanvas& canvas) const {
    canvas.setColour(kGraphGridColourFine);
    for (int32_t dB = kGridLimitDb; dB >= -kGridLimitDb; dB -= kFineGridStepDb) drawLevelLine(canvas, dB);
    for (const double decade : kGridDecades) {
        for (int32_t multiple = 1; multiple <= kLinesPerDecade; ++multiple)
            drawFrequencyLine(canvas, decade * multiple);
    }

    // The main lines come second because they fall on fine ones, as at 6 dB and 1000 Hz, and have
    // to cover them.
    canvas.setColour(kGraphGridColourMain);
    for (const double dB : kMainLevels) drawLevelLine(canvas, dB);
    for (const double frequency : kMainFrequencies) drawFrequencyLine(canvas, frequency);

    const auto [left, top, right, bottom] = curveRect;
    canvas.moveTo(left, top - 1);
    for (const JPoint corner : {JPoint{left, bottom}, {right, bottom}, {right, top - 1}, {left, top - 1}})
        canvas.lineTo(corner);
}

void CGraphView::drawLevelLine(JCanvas& canvas, double dB) const {
    canvas.moveTo(curveRect.left, dbToY(dB));
    canvas.lineTo(curveRect.right, dbToY(dB));
}

void CGraphView::drawFrequencyLine(JCanvas& canvas, double frequency) const {
    if (!isOnFrequencyAxis(frequency)) return;
    const int32_t x = frequencyToX(frequency);
    canvas.moveTo(x, curveRect.top);
    canvas.lineTo(x, curveRect.bottom);
}

/// Labels both axes.
void CGraphView::drawFrequencyLabels(JCanvas& canvas, uint32_t flags) const {
    for (int32_t frame = 0; frame < countOf(kMainFrequencies); ++frame) {
        // Skipping keeps the frame number in step with the table, so a missing label does not
        // shift the ones after it.
        if (!isOnFrequencyAxis(kMainFrequencies[frame])) continue;
        const JPoint corner{frequencyToX(kMainFrequencies[frame]) - frequencyLabelWidth / 2,
                            curveRect.bottom + kFrequencyLabelGap};
        const int32_t height = frequencyLabels.getEnabledStripInfo().frameHeight;
        drawStripFrame(canvas, flags, frame, JRect::fromSize(corner, frequencyLabelWidth, height), frequencyLabels);
    }
    for (int32_t frame = 0; frame < countOf(kMainLevels); ++frame) {
        const int32_t height = levelLabels.getEnabledStripInfo().frameHeight;
        const JPoint corner{curveRect.left - kLevelLabelSpace, dbToY(kMainLevels[frame]) - height / 2};
        drawStripFrame(canvas, flags, frame, JRect::fromSize(corner, kLevelLabelSpace, height), levelLabels);
    }
}

void CGraphView::drawStripFrame(JCanvas& canvas, uint32_t flags, int32_t frame, const JRect& to,
                                const JDrawAnim& strip) {
    strip.drawEnabledFrame(canvas, flags, to, frame);
}

void CGraphView::drawCurvesAndHandles(JCanvas& canvas, uint32_t flags) {
    // Counts down to 0 so that the sum comes last, when the levels it adds are up to date. Curves
    // that are not stale return at once.
    for (int32_t curve = kLastGraphBand; curve >= kSumCurve; --curve) computeBandCurve(curve);
    const bool allBypass = isSwitchedOn(Param::kAllBypass);

    // Wider than the curves, because the HF handle can stand on the right edge.
    JRect sheetRect = curveRect;
    sheetRect.right += handleRect.width();
    JOffscreenCanvas sheet(canvas, sheetRect);
    drawCurves(sheet, allBypass);
    // HF goes first and LF last, so where handles overlap the lowest band lies on top, the same
    // one that handleAtPoint() finds.
    for (int32_t band = kLastGraphBand; band >= kFirstGraphBand; --band) {
        const bool hasHandle = getParameterStorage() != nullptr;
        // Under bypass a handle is dark unless its band is hovered or marked; otherwise every
        // handle is bright.
        if (hasHandle) drawHandle(sheet, flags, band, allBypass && !isBright(band));
        // Called without a storage too, because the label then has to be hidden.
        drawBandLabel(band, hasHandle);
    }
    canvas.drawCanvas(sheet, sheetRect, sheetRect.topLeft());
}

// Draws from back to front: area, bands, zero line, sum, and last the bright bands, so that the
// one being worked on is not covered. A band that is switched off gets no curve, and without a
// storage every switch reads as 0, which leaves just the area, the zero line and the sum. Bright
// bands keep their colour even under bypass.
void CGraphView::drawCurves(JCanvas& canvas, bool allBypass) const {
    drawCurveArea(canvas, allBypass);
    for (int32_t band = kLastGraphBand; band >= kFirstGraphBand; --band) {
        if (isSwitchedOn(parametersOf(band).in)) allBypass ? drawCurveOff(canvas, band) : drawCurveNormal(canvas, band);
    }
    // Over the bands, to hide where they run flat.
    canvas.setColour(kGraphZeroLineColour);
    drawLevelLine(canvas, 0.0);
    drawSumCurve(canvas, allBypass);
    for (int32_t band = kLastGraphBand; band >= kFirstGraphBand; --band) {
        if (isSwitchedOn(parametersOf(band).in) && isBright(band)) drawCurveBright(canvas, band);
    }
}

/// Between the sum and the middle row.
void CGraphView::drawCurveArea(JCanvas& canvas, bool allBypass) const {
    const int32_t middle = curveRect.top + curveRect.height() / 2;
    // A copy, since the sum's own points are still needed for its line. The first point is pulled
    // to the middle row and one is added at the right edge, so the closing side of the polygon
    // runs along that row. With top 10 and height 200 the row is 110.
    std::vector<JPoint> outline = curves[kSumCurve].points;
    outline.front().y = middle;
    outline.push_back({curveRect.right, middle});
    canvas.setColour(allBypass ? kBypassedAreaColour : kAreaColour, kAreaAlpha);
    canvas.fillPolygon(outline);
}

void CGraphView::drawSumCurve(JCanvas& canvas, bool allBypass) const {
    drawCurvePolyline(canvas, kSumCurve, allBypass ? secondColourOf(kSumCurve) : normalColourOf(kSumCurve));
}

void CGraphView::drawCurveNormal(JCanvas& canvas, int32_t curve) const {
    drawCurvePolyline(canvas, curve, normalColourOf(curve));
}

void CGraphView::drawCurveBright(JCanvas& canvas, int32_t curve) const {
    drawCurvePolyline(canvas, curve, secondColourOf(curve));
}

void CGraphView::drawCurveOff(JCanvas& canvas, int32_t curve) const {
    drawCurvePolyline(canvas, curve, kBypassedCurveColour);
}

/// Goes through the two ends, and through every column in which the row changes.
void CGraphView::drawCurvePolyline(JCanvas& canvas, int32_t curve, JColour colour) const {
    const std::vector<JPoint>& points = curves[curve].points;
    canvas.setColour(colour);
    canvas.moveTo(points.front());
    for (size_t column = 1; column < points.size(); ++column) {
        // Rows 5, 5, 5, 7, 7 give lines to column 3 and column 4 only, and a flat curve is a
        // single line. The last column is taken in any case, or a curve that ends flat would stop
        // short of the edge.
        if (points[column].y != points[column - 1].y || column + 1 == points.size()) canvas.lineTo(points[column]);
    }
}

void CGraphView::drawHandle(JCanvas& canvas, uint32_t flags, int32_t band, bool dimmed) const {
    // LF is frame 1 when dimmed and frame 7 when not.
    drawStripFrame(canvas, flags, dimmed ? band : band + kCurveCount, bandHandleRect(band), handleStrip);
}

/// Puts the label on the side of the handle that the curve leaves free. Its layer is drawn after this view.
void CGraphView::drawBandLabel(int32_t band, bool visible) const {
    JTextEdit* label = getBandLabel(band);
    // A band may have no label, as none is set until setBandLabel().
    if (!label) return;
    const JRect handle = bandHandleRect(band);
    const JRect text = label->getTextRect();
    // A gain of exactly 0 counts as a boost and puts the label above.
    const bool cuts = plainValueOf(parametersOf(band).gain) < 0.0f;
    label->setRect(
        text.movedTo({handle.left + handle.width() / 2 - text.width() / 2,
                      cuts ? handle.bottom + kBandLabelGapBelow : handle.top - text.height() - kBandLabelGapAbove}));

    char name[kMaxTextLength + 1] = {};
    CGraph::getBandName(band, name, countOf(name));
    label->setText(name);
    visible ? label->show() : label->hide();
}

}  // namespace equaliser
