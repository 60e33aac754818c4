#pragma once

#include <cstdint>

#include "products/equaliser/Parameters.h"

namespace equaliser {

class Marisel7269;

// The graph numbers its curves: the sum first, then the five bands from LF up.
inline constexpr int32_t kSumCurve = 0;
inline constexpr int32_t kFirstGraphBand = 1;
inline constexpr int32_t kLastGraphBand = kBandCount;
inline constexpr int32_t kCurveCount = kLastGraphBand + 1;
inline constexpr int32_t kNoBand = -1;

constexpr bool isGraphBand(int32_t curve) { return kFirstGraphBand <= curve && curve <= kLastGraphBand; }

/// All `Param::kNone` for a curve that is no band.
constexpr BandParameters parametersOf(int32_t curve) {
    constexpr BandParameters kNoParameters{Param::kNone, Param::kNone, Param::kNone, Param::kNone};
    return isGraphBand(curve) ? kBandParameters[curve - kFirstGraphBand] : kNoParameters;
}

/// Whether `parameter` is one of the band's knobs or its switch.
constexpr bool belongsToBand(int32_t parameter, int32_t band) {
    const auto [in, gain, frequency, q] = parametersOf(band);
    return parameter != Param::kNone &&
           (parameter == in || parameter == gain || parameter == frequency || parameter == q);
}

/// The core as the response graph sees it. What needs a core fails without one and writes nothing. [ui]
class CGraph {
public:
    /// Borrowed. Null is refused, and the core there was stays.
    int32_t setCore(Marisel7269* newCore);
    void forgetCore() { core = nullptr; }

    /// The filter that the band has now: flat while it is switched off. A curve that is no band answers as LF.
    int32_t getBandResponse(int32_t band, double frequency, double* dB) const;
    int32_t getSampleRate(int32_t* rate) const;
    /// Changes whenever the filters or the rate do.
    int32_t getChangeCount(uint32_t* count) const;

    /// `out` holds `size` bytes, at least 2. It is left alone for a curve that is no band.
    static int32_t getBandName(int32_t band, char* out, int32_t size);
    /// HF for the switch that the shelves share; the sum for whatever belongs to no band.
    static int32_t parameterToBand(int32_t parameter);
    static bool isBandSwitch(int32_t parameter);

private:
    Marisel7269* core = nullptr;
};

}  // namespace equaliser
