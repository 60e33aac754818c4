/*
 * Answers the response graph's questions about the core: a band's level at a frequency, the sample
 * rate and the count of filter changes. Each of these checks the borrowed pointer first, so the
 * graph can go on asking before setCore() and after forgetCore(). Band names and the lookup from a
 * parameter to its curve are static and need no core.
 */
#include "products/equaliser/CGraph.h"

#include <algorithm>

#include "framework/core/JText.h"
#include "framework/dsp/Status.h"
#include "products/equaliser/Marisel7269.h"

namespace equaliser {

int32_t CGraph::setCore(Marisel7269* newCore) {
    if (!newCore) return kStatusFailed;
    core = newCore;
    return kStatusOk;
}

int32_t CGraph::getBandResponse(int32_t band, double frequency, double* dB) const {
    if (!core) return kStatusFailed;
    core->getBandResponseDb(isGraphBand(band) ? band - kFirstGraphBand : Band::kLf, frequency, dB);
    return kStatusOk;
}

int32_t CGraph::getSampleRate(int32_t* rate) const {
    if (!core) return kStatusFailed;
    *rate = core->getSampleRate();
    return kStatusOk;
}

int32_t CGraph::getChangeCount(uint32_t* count) const {
    if (!core) return kStatusFailed;
    *count = core->getDesignChangeCount();
    return kStatusOk;
}

int32_t CGraph::getBandName(int32_t band, char* out, int32_t size) {
    constexpr const char* kNames[kBandCount] = {"LF", "LMF", "MF", "HMF", "HF"};
    if (size < 2) return kStatusFailed;
    if (isGraphBand(band)) copyText(kNames[band - kFirstGraphBand], out, size - 1);
    return kStatusOk;
}

int32_t CGraph::parameterToBand(int32_t parameter) {
    // The search runs down from HF, so the switch that both shelves use stops it there, and a
    // parameter of no band runs on to 0.
    int32_t curve = kLastGraphBand;
    while (curve != kSumCurve && !belongsToBand(parameter, curve)) --curve;
    return curve;
}

bool CGraph::isBandSwitch(int32_t parameter) {
    return std::ranges::count(kBandParameters, parameter, &BandParameters::in) > 0;
}

}  // namespace equaliser
