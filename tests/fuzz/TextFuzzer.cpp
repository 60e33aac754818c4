// Text reaches a value in three ways: typed on a panel, or passed on by a host of either format.

#include <string>

#include "framework/dsp/Status.h"
#include "framework/gui/controls/JTextAnalyzer.h"
#include "host/vst2/Vst2Plugin.h"
#include "host/vst3/Vst3Plugin.h"
#include "products/compressor/Parameters.h"
#include "products/equaliser/Parameters.h"
#include "tests/fuzz/Victims.h"

namespace {

using namespace compressor;
using namespace equaliser;

// Each panel parser with the lowest and highest value that it may deliver, both included, in the
// units that are typed.
constexpr struct {
    int32_t (*parse)(const char*, double*);
    float lowest;
    float highest;
} kPanelParsers[] = {
    {parseCompThresholdText, -50, 0},  {parseCompRatioText, 1.1f, 30},    {parseCompAttackText, 20, 75},
    {parseCompReleaseText, 100, 2500}, {parseCompGainText, -6, 20},       {parseEqGainText, -12, 12},
    {parseEqQText, 0.7f, 5},           {parseEqLfFreqText, 30, 300},      {parseEqLmfFreqText, 50, 400},
    {parseEqMfFreqText, 330, 2500},    {parseEqHmfFreqText, 1800, 16000}, {parseEqHfFreqText, 2500, 25000},
};

Victims<host::Vst2Plugin> vst2Victims(Format::kVst2);
Victims<host::Vst3Plugin> vst3Victims(Format::kVst3);

/// ASCII stays. The other bytes are spread over the upper half of the 16-bit units, lone surrogates included.
std::u16string widen(const std::string& text) {
    std::u16string wide;
    // Byte 0x41 stays 0x0041, 0xB5 becomes 0xB535, and 0xD8 becomes 0xD858, a surrogate without
    // its partner.
    for (const unsigned char byte : text) wide += static_cast<char16_t>(byte < 0x80 ? byte : byte << 8 | (byte & 0x7F));
    return wide;
}

void typeOnPanels(std::string text) {
    for (const auto& [parse, lowest, highest] : kPanelParsers) {
        double value = 0.0;
        // Refusing a text is fine; only accepted values are held to the range.
        if (parse(text.c_str(), &value) != kStatusOk) continue;
        // Compared as float, like the limits: as a double, 1.1 lies just below 1.1f and would seem
        // out of range.
        const auto plain = static_cast<float>(value);
        require(plain >= lowest && plain <= highest, "a typed value is within its range");
    }
    const JTextAnalyzerReal analyzer;
    if (analyzer.isValid(text.data())) require(std::isfinite(analyzer.parse(text.c_str())), "a number is finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks the parameter and the rest is the text, so a single byte means an empty
    // text.
    if (size == 0) return 0;
    // With 19 parameters, byte 200 picks number 10.
    const auto chosenIn = [data](host::Plugin& plugin) { return data[0] % plugin.parameterCount(); };
    std::string text(data + 1, data + size);
    const std::u16string wideText = widen(text);

    typeOnPanels(text);
    vst2Victims.attack([&](host::Vst2Plugin& plugin) {
        return plugin.dispatch(effString2Parameter, chosenIn(plugin), 0, text.data()) != 0;
    });
    vst3Victims.attack([&](host::Vst3Plugin& plugin) {
        // Any parameter that the controller lists, the meters included.
        auto& controller = *plugin.pair().controller.get();
        Brontal::Vst::ParameterInfo info{};
        controller.getParameterInfo(data[0] % controller.getParameterCount(), info);
        double value = 0.0;
        // A refusal returns false, upon which `attack` requires the state to be as it was.
        if (controller.getParamValueByString(info.id, wideText.c_str(), value) != Brontal::kResultOk) return false;
        require(value >= 0.0 && value <= 1.0, "the host is given a value in 0..1");
        // An id beyond the plug-in's own parameters has its conversion checked but is never set.
        if (info.id >= static_cast<uint32_t>(plugin.parameterCount())) return false;
        plugin.setParameter(static_cast<int32_t>(info.id), static_cast<float>(value));
        return true;
    });
    return 0;
}
