#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/JColour.h"
#include "framework/gui/controls/JControl.h"
#include "framework/gui/controls/JDrawAnim.h"
#include "products/equaliser/CGraph.h"

class JBitmap;
class JTextEdit;

namespace equaliser {

/// What the graph asks of the panel while a handle is held. Both ignore a number that is no band.
class GraphOwner {
public:
    virtual void showBandReadouts(int32_t band) = 0;
    virtual void hideBandReadouts(int32_t band) = 0;

protected:
    ~GraphOwner() = default;
};

/// The response graph: a grid, each band's curve, their sum, and a handle for each band. [ui]
///
/// Dragging a handle moves frequency and gain; with shift it moves the Q instead, with control the gain alone and with
/// alt the frequency alone. The view writes no parameter: it broadcasts `kEditMessage`, and the value comes back
/// through `setValueIfTag`. Curves are computed when they are next drawn, and only those that have changed.
class CGraphView : public JControl {
public:
    static constexpr int32_t kEditMessage = 20000;
    /// What `kEditMessage` points to.
    struct Edit {
        int32_t parameter = Param::kNone;
        float normalized = 0.0f;
    };

    /// The tag of a band's label is this plus the band.
    static constexpr int32_t kLabelTagBase = 1000;

    /// `curveArea` is in the same coordinates as `rect`. All that is passed is borrowed. Without a core the curves are
    /// flat; without a storage there are no handles.
    CGraphView(JPaneHost* editor, const JRect& rect, int32_t tag, const JBitmap& faceplate, const JRect& curveArea,
               const CGraph& data, const JParameterStorageBase* parameters);

    void setOwnerEditor(GraphOwner* editor) { owner = editor; }
    const CGraph* getGraphData() const { return &graph; }

    /// A dark frame for each curve, then a bright one for each.
    void setHandleImage(const JBitmap* strip, int32_t width, int32_t height);
    /// The numbers at the main grid lines, from 20 Hz up and from +12 dB down.
    void setHzLabelFont(const JBitmap* strip, int32_t width, int32_t height, int32_t count);
    void setDbLabelFont(const JBitmap* strip, int32_t width, int32_t height, int32_t count);
    /// The view moves the label along with its handle; the label's own parent draws it.
    void setBandLabel(int32_t tag, JTextEdit* label);
    JTextEdit* getBandLabel(int32_t band) const { return isGraphBand(band) ? curves[band].label.get() : nullptr; }

    // Axes. The frequency axis ends at 25 kHz, or from 88.2 kHz up at 40 kHz.

    int32_t dbToY(double dB) const;
    double yToDb(int32_t y) const;
    int32_t frequencyToX(double frequency) const;
    double xToFrequency(int32_t x) const;

    // Curves

    /// A parameter's tag marks the curves that depend on it; the value is read from the core.
    void setValueIfTag(int32_t tag, float normalized) override;
    /// Reads everything again: this is how the view hears of a new storage.
    void syncFromParameter(int32_t /*tag*/) override { startOver(); }
    /// Has the curve, and with it the sum, computed again.
    void invalidateBand(int32_t curve);
    void invalidateAllBands();

    // Handles

    JPoint bandHandlePoint(int32_t band) const;
    JRect bandHandleRect(int32_t band) const;
    /// Brings the place where the handle takes the mouse up to date.
    void updateHandlePosition(int32_t band);
    /// The lowest band whose handle is near, or `kNoBand`.
    int32_t handleAtPoint(JPoint point) const;

    // A band is drawn bright while its handle is hovered, and while it is marked, which is what "dirty" means here:
    // from an edit on the panel until an idle tick after the mouse has let go.

    void markParameterChanged(int32_t parameter);
    void clearBandDirty(int32_t curve) { setShown(curves.at(curve).marked, false); }
    void clearOtherBandsDirty(int32_t curve);
    void clearAllBandsDirty() { clearOtherBandsDirty(kNoBand); }
    bool isBandDirty(int32_t curve) const { return curves.at(curve).marked; }
    bool isBandHovered(int32_t curve) const { return curves.at(curve).hovered; }
    void updateHoverHandle(JPoint point, uint32_t now);
    void updateBandTimers(uint32_t now);

    /// The band whose knob, read-out or handle the user is working.
    void highlightBandOfParameter(int32_t parameter);
    void setHighlightedBand(int32_t band) { setShown(highlightedBand, band); }

    void drawEnabled(JCanvas& canvas, uint32_t flags) override;
    void drawDisabled(JCanvas& canvas, uint32_t flags) override { drawEnabled(canvas, flags); }
    bool onMouseDown(const JMouseInput& mouse) override;
    bool onMouseDrag(const JMouseInput& mouse) override { return drag && dragHandle(mouse); }
    bool onMouseUp(const JMouseInput& /*mouse*/) override { return endHandleDrag(); }
    bool onMouseWheel(const JWheelInput& wheel) override;
    void onMouseMove(const JMouseInput& mouse) override;

private:
    struct Curve {
        bool stale = true;
        std::vector<double> levels;  ///< dB, one for each column.
        std::vector<JPoint> points;
        uint32_t filterChanges = 0;  ///< The graph's count of changes when the levels were read.

        bool marked = false;
        bool hovered = false;
        bool pending = false;           ///< Marked or hovered since the last tick.
        std::optional<uint32_t> stamp;  ///< The tick that last found it so.

        JPoint handleCorner;
        JPaneRef<JTextEdit> label;
    };

    /// A drag measures from where the modifier keys last changed.
    struct Drag {
        int32_t band = kNoBand;
        JModifierFlags modifiers = JModifierFlags::kNone;
        JPoint anchor;
        JPoint lastPoint;
        // Plain values at the anchor.
        float gain = 0.0f;
        float q = 0.0f;
        float frequency = 0.0f;
    };

    /// 0 without a storage.
    float plainValueOf(int32_t parameter) const;
    bool isSwitchedOn(int32_t parameter) const { return plainValueOf(parameter) != 0.0f; }
    bool isBright(int32_t band) const { return isBandDirty(band) || isBandHovered(band); }
    bool isOnFrequencyAxis(double frequency) const;
    double responseAt(int32_t band, int32_t column) const;
    void computeBandCurve(int32_t curve);
    void startOver();
    void followSampleRate();
    void followCore();

    void drawGridLines(JCanvas& canvas) const;
    void drawLevelLine(JCanvas& canvas, double dB) const;
    void drawFrequencyLine(JCanvas& canvas, double frequency) const;
    void drawFrequencyLabels(JCanvas& canvas, uint32_t flags) const;
    static void drawStripFrame(JCanvas& canvas, uint32_t flags, int32_t frame, const JRect& to, const JDrawAnim& strip);
    void drawCurvesAndHandles(JCanvas& canvas, uint32_t flags);
    void drawCurves(JCanvas& canvas, bool allBypass) const;
    void drawCurveArea(JCanvas& canvas, bool allBypass) const;
    void drawSumCurve(JCanvas& canvas, bool allBypass) const;
    void drawCurveNormal(JCanvas& canvas, int32_t curve) const;
    void drawCurveBright(JCanvas& canvas, int32_t curve) const;
    void drawCurveOff(JCanvas& canvas, int32_t curve) const;
    void drawCurvePolyline(JCanvas& canvas, int32_t curve, JColour colour) const;
    void drawHandle(JCanvas& canvas, uint32_t flags, int32_t band, bool dimmed) const;
    void drawBandLabel(int32_t band, bool visible) const;

    bool beginHandleDrag(const JMouseInput& mouse);
    bool dragHandle(const JMouseInput& mouse);
    bool endHandleDrag();
    Drag dragFrom(const JMouseInput& mouse, int32_t band) const;
    void dragQ(const Drag& from, JPoint travel);
    void requestPlainValue(int32_t parameter, double plain);

    const JBitmap& background;
    const CGraph& graph;
    GraphOwner* owner = nullptr;
    JRect curveRect;
    double highestFrequency = 0.0;

    JDrawAnim handleStrip;
    JRect handleRect;
    JDrawAnim frequencyLabels;
    JDrawAnim levelLabels;
    int32_t frequencyLabelWidth = 0;

    std::array<Curve, kCurveCount> curves;
    int32_t highlightedBand = kNoBand;
    std::optional<Drag> drag;
};

}  // namespace equaliser
