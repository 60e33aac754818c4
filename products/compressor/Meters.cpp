#include "products/compressor/Meters.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Containers.h"
#include "framework/dsp/Numbers.h"

namespace compressor {
namespace {

/// A straight stretch of the input scale: above `fromDb`, the position is (dB - zeroDb) / spanDb.
struct Stretch {
    float fromDb;
    float zeroDb;
    float spanDb;
};
constexpr Stretch kInputScale[] = {{-6.0f, -16.0f, 17.5f}, {-23.0f, -26.0f, 35.0f}};

/// From the right. The LED marked 0 waits for the least reduction that does not round to 0.0 dB: the release only
/// approaches zero, and would keep it lit long after the compressor has let go.
constexpr float kReductionLedsDb[] = {0.05f, 2.0f, 4.0f, 6.0f, 10.0f, 14.0f, 18.0f, 22.0f};
/// Keeps rounding from leaving an LED dark at exactly its number.
constexpr float kReductionSlackDb = 0.001f;

float toDb(float amplitude) { return 20.0f * std::log10(amplitude); }

}  // namespace

float inputMeterPosition(float amplitude) {
    if (!(amplitude > 0.0f)) return 0.0f;
    const float dB = toDb(amplitude);
    for (const Stretch& stretch : kInputScale) {
        if (dB > stretch.fromDb) return clampToUnit((dB - stretch.zeroDb) / stretch.spanDb);
    }
    return 0.0f;
}

float reductionMeterPosition(float reduction) {
    const float dB = -toDb(1.0f - clampToUnit(reduction)) + kReductionSlackDb;
    const auto lit = std::ranges::count_if(kReductionLedsDb, [dB](float ledDb) { return dB >= ledDb; });
    // With one frame more than there are LEDs, this falls within frame `lit`.
    return static_cast<float>(lit) / countOf(kReductionLedsDb);
}

int32_t JAnimVuMeter::frameAt(float position, JLook look) const {
    return truncateToInt(static_cast<float>(getStripInfo(look).frameCount) * position);
}

void LedRowMeter::setValue(float reading) {
    const bool wasStale = needsRedraw();
    const int32_t shownFrame = frameFor(JLook::kEnabled);
    JAnimVuMeter::setValue(reading);
    setDirty(wasStale || frameFor(JLook::kEnabled) != shownFrame);
}

void LedRowMeter::drawEnabled(JCanvas& canvas, uint32_t flags) {
    if (getEnabledStripInfo().kind == JFilmStrip::Kind::kStrip) drawForeground(JLook::kEnabled, canvas, flags);
}

}  // namespace compressor
