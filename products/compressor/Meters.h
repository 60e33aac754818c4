#pragma once

#include <cstdint>

#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/JControl.h"

namespace compressor {

/// How far along its row of LEDs an input level lies, 0..1. The scale is twice as fine above -6 dB.
float inputMeterPosition(float amplitude);
/// The same for a gain reduction, given as 1 minus the gain. Each LED lights at the reduction printed under it.
float reductionMeterPosition(float reduction);

/// A control that only shows; its tag is its channel in the meter buffer. The ballistics are the core's. [ui]
class JVuMeter : public JControl {
public:
    JVuMeter(JPaneHost* editor, const JRect& rect, int32_t tag) : JControl(editor, rect, tag) {
        setMouseEnabled(false);
    }
};

/// Shows the frame that lies as far along its strip as the value along 0..1.
class JAnimVuMeter : public JAnimated<JVuMeter> {
public:
    using JAnimated::JAnimated;

protected:
    int32_t frameFor(JLook look) const override { return frameAt(getValue(), look); }
    int32_t frameAt(float position, JLook look) const;
};

/// A row of LEDs, from an opaque strip whose frame k has k of them lit. It looks the same when disabled.
class LedRowMeter : public JAnimVuMeter {
public:
    using JAnimVuMeter::JAnimVuMeter;

    /// Readings change at every tick while audio plays; only one that lights other LEDs asks for a redraw.
    void setValue(float reading) override;
    void drawEnabled(JCanvas& canvas, uint32_t flags) override;
    void drawDisabled(JCanvas& canvas, uint32_t flags) override { drawEnabled(canvas, flags); }

protected:
    virtual float positionOf(float reading) const = 0;
    int32_t frameFor(JLook look) const override { return frameAt(positionOf(getValue()), look); }
};

class JVuMeterHorizIn final : public LedRowMeter {
public:
    using LedRowMeter::LedRowMeter;

private:
    float positionOf(float reading) const override { return inputMeterPosition(reading); }
};

class JVuMeterHorizGr final : public LedRowMeter {
public:
    using LedRowMeter::LedRowMeter;

private:
    float positionOf(float reading) const override { return reductionMeterPosition(reading); }
};

}  // namespace compressor
