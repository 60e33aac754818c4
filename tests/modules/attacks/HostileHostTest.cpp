/*
 * Puts a plug-in through seeded runs of random host calls, many with extreme or damaged arguments.
 * One object draws the calls and checks the audio and values that come back, while the test around
 * it compares the process-wide modes after each call and stops a run at its first failure. After
 * each seed the state of a fresh plug-in is restored, and its level and text must match those
 * taken before the first run and before the locale was changed.
 */
#include <xmmintrin.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "tests/modules/Listening.h"
#include "tests/modules/attacks/Desktop.h"

namespace {

using Limits = std::numeric_limits<float>;

constexpr int32_t kLongestBlock = 16384;
constexpr double kRates[] = {8000.0, 11025.5, 22050.0, 44099.97, 48000.0, 96000.0, 176400.25, 384000.0, 768000.0};
// Both the announced and the played length are drawn from here, so 0 reaches prepare() as well as
// process().
constexpr int32_t kBlockLengths[] = {0, 1, 2, 3, 15, 16, 17, 64, 127, 513, 1000, 4097, kLongestBlock};
// 0 and 1 stand twice, so 4 of the 13 entries are plain ends of the parameter range.
constexpr float kWildValues[] = {0.0f,
                                 1.0f,
                                 0.0f,
                                 1.0f,
                                 -0.0f,
                                 -1.0f,
                                 2.0f,
                                 Limits::denorm_min(),
                                 Limits::max(),
                                 Limits::lowest(),
                                 Limits::infinity(),
                                 -Limits::infinity(),
                                 Limits::quiet_NaN()};

/// The rounding and denormal modes that hosts run in, with every exception masked.
constexpr unsigned kSseModes[] = {0x1F80, 0x9FC0, 0x9F80, 0x7F80, 0x3F80};
// The exception flags of MXCSR, which ordinary arithmetic raises and leaves set. They are masked
// out so that only the control bits are compared.
constexpr unsigned kSseStatusBits = 0x3F;

/// Makes calls in a random order, with the worst that each may carry, and checks every block that comes back.
class Attacker {
public:
    Attacker(host::Plugin& victim, uint32_t seed) : plugin(victim), random(seed) {}
    // This runs before the members are destroyed, so the panel closes while the desktop's window
    // still exists.
    ~Attacker() { plugin.closeEditor(); }

    // The lot, 0 to 99, loses each share that it passes. For 66, 50 leaves 16, 14 leaves 2, and 2
    // is below 8, so setAllValues() is called. The shares must add up to 100, or some lots would
    // make no call.
    void makeOneCall() {
        static constexpr struct {
            void (Attacker::*make)();
            uint32_t share;
        } kCalls[] = {
            {&Attacker::playBlock, 50},     {&Attacker::setOneValue, 14}, {&Attacker::setAllValues, 8},
            {&Attacker::prepare, 7},        {&Attacker::toggleActive, 6}, {&Attacker::restoreDamagedState, 5},
            {&Attacker::readEverything, 3}, {&Attacker::idle, 5},         {&Attacker::toggleEditor, 2},
        };
        uint32_t lot = below(100);
        for (const auto& [make, share] : kCalls) {
            if (lot < share) return (this->*make)();
            lot -= share;
        }
    }

private:
    static constexpr int32_t kMargin = 8;
    /// Not a number, so a frame that is not written fails as one that is not finite.
    static constexpr uint32_t kUntouched = 0x7FC0DEAD;

    // The standard distributions differ between libraries; a seed must mean the same everywhere.
    uint32_t below(size_t limit) { return static_cast<uint32_t>(random() % limit); }
    // Both ends can come up exactly, since the draw runs from 0 to 1'000'000.
    float unit() { return static_cast<float>(below(1'000'001)) / 1e6f; }
    template <typename Choice, size_t Count>
    Choice oneOf(const Choice (&choices)[Count]) {
        return choices[below(Count)];
    }

    // Braced arguments are evaluated from left to right, so a seed draws the same ones with every
    // compiler. A refusal is accepted, and the calls go on regardless.
    void prepare() {
        // The announced length is no promise: longer blocks follow.
        plugin.prepare({oneOf(kRates), oneOf(kBlockLengths), static_cast<int32_t>(below(4)), below(3) == 0});
    }

    // Ignores the current state, so the same value may come twice running.
    void toggleActive() { plugin.setActive(below(3) != 0); }
    void idle() { desktop.idle(plugin); }
    void toggleEditor() { below(3) == 0 ? plugin.closeEditor() : desktop.openEditor(plugin); }

    void setOneValue() {
        // One index beyond each end is included: with 10 parameters the result runs from -1 to 10.
        // It is drawn in a statement of its own because the order of function arguments is
        // unspecified.
        const auto index = static_cast<int32_t>(below(plugin.parameterCount() + 2)) - 1;
        plugin.setParameter(index, below(2) ? unit() : oneOf(kWildValues));
    }

    void setAllValues() {
        // Rounding turns each draw into exactly 0 or 1.
        const bool toExtremes = below(2);
        for (int32_t i = 0; i < plugin.parameterCount(); ++i)
            plugin.setParameter(i, toExtremes ? std::round(unit()) : unit());
    }

    void restoreDamagedState() {
        host::Bytes state = plugin.saveState();
        // The shift varies the scale of the damage: a draw of 800 gives anything from 800 hits
        // down to 6. With no hits the bytes stay intact.
        for (uint32_t hits = below(state.size()) >> below(8); hits > 0; --hits)
            state[below(state.size())] = static_cast<uint8_t>(random());
        if (below(2)) state.resize(below(state.size() + 16));
        const std::vector<float> before = valuesOf(plugin);
        // Damaged bytes may still be accepted. A refusal, however, must leave every value as it
        // was, so a state applied halfway fails.
        if (!plugin.restoreState(state)) {
            EXPECT_EQ(valuesOf(plugin), before);
        }
    }

    void readEverything() {
        for (int32_t i = 0; i < plugin.parameterCount(); ++i) {
            const float value = plugin.getParameter(i);
            // NaN fails both comparisons, so it is caught too.
            EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << value;
            EXPECT_NE(plugin.parameterText(i), "");
        }
    }

    // Kind 1 stays within the smallest normal number, so it is nearly all denormals. Kind 2
    // reaches 1e30, whose square overflows a float. Kinds 4 and 5 are plain noise.
    float sampleOfKind(uint32_t kind) {
        const float noise = 2.0f * unit() - 1.0f;
        switch (kind) {
            case 0: return 0.0f;
            case 1: return noise * Limits::min();
            case 2: return noise * 1e30f;
            case 3: return below(16) == 0 ? oneOf(kWildValues) : noise;
            default: return noise;
        }
    }

    void playBlock() {
        const int32_t frames = oneOf(kBlockLengths);
        const auto start = static_cast<int32_t>(1 + below(kMargin));  // Seldom aligned.
        const bool inPlace = below(2);
        const uint32_t kind = below(6);
        SCOPED_TRACE(testing::Message() << frames << " frames of kind " << kind << (inPlace ? ", in place" : ""));

        // With start 3 and 64 frames a channel holds 75 values: 0 to 2 and 67 to 74 are guards, 3
        // to 66 the block.
        host::Audio outputs(plugin.channelCount(),
                            std::vector(start + frames + kMargin, std::bit_cast<float>(kUntouched)));
        host::Audio inputs = outputs;
        for (auto& channel : inputs)
            std::generate_n(channel.begin() + start, frames, [&] { return sampleOfKind(kind); });
        const host::Audio given = inputs;
        // The copy brings the guards along, so the check below holds for both ways of playing.
        if (inPlace) outputs = inputs;
        auto inputPointers = host::channelPointers(inPlace ? outputs : inputs, start);
        auto outputPointers = host::channelPointers(outputs, start);

        const unsigned ownMode = _mm_getcsr();
        const unsigned hostMode = oneOf(kSseModes);
        // The drawn mode is in force only around the call, and is read back before the test's own
        // is restored. The plug-in may change it while it works but must put it back.
        _mm_setcsr(hostMode);
        plugin.process(inputPointers.data(), outputPointers.data(), frames);
        const unsigned modeAfterwards = _mm_getcsr() & ~kSseStatusBits;
        _mm_setcsr(ownMode);
        EXPECT_EQ(modeAfterwards, hostMode);

        for (size_t channel = 0; channel < outputs.size(); ++channel) {
            // Compared as bytes, because the guards are NaN and would not equal themselves as
            // floats.
            ASSERT_EQ(std::memcmp(inputs[channel].data(), given[channel].data(), given[channel].size() * sizeof(float)),
                      0);
            for (int32_t i = -start; i < frames + kMargin; ++i) {
                const float sample = outputs[channel][start + i];
                const bool isRight =
                    i >= 0 && i < frames ? std::isfinite(sample) : std::bit_cast<uint32_t>(sample) == kUntouched;
                // This leaves only playBlock(); the test's HasFailure() then ends the run.
                if (!isRight) FAIL() << sample << " at frame " << i << " of channel " << channel;
            }
        }
    }

    host::Plugin& plugin;
    std::mt19937 random;
    Desktop desktop;
};

/// What a host has set of the state that it shares with its plug-ins.
std::string sharedModes() {
    uint16_t x87Mode = 0;
    asm volatile("fnstcw %0" : "=m"(x87Mode));
    // Given a null name, setlocale() reports the locale without changing it.
    return testing::PrintToString(
        std::tuple(std::string(std::setlocale(LC_ALL, nullptr)), x87Mode, _mm_getcsr() & ~kSseStatusBits));
}

class HostileHost : public ModuleTest {
protected:
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    ~HostileHost() override { std::setlocale(LC_ALL, "C"); }

    /// One with a decimal comma, where the system has it.
    static void chooseForeignLocale() {
        // An unknown name gives null and changes nothing, so the next is tried. The last has a
        // decimal point, and if all are unknown the locale stays as it is.
        for (const char* name : {"German", "de_DE.UTF-8", "C.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) return;
        }
    }
};
QM_TEST_DELIVERABLES(HostileHost);

TEST_P(HostileHost, DoesNoLastingHarm) {
    const uint32_t seeds = kThisProcessor == Processor::kI386 ? 1 : 4;
    constexpr int32_t kCallsPerSeed = 300;
    const host::Bytes freshState = plugin->saveState();
    const double freshLevel = settledLevelDb(*plugin);
    const std::string freshText = plugin->parameterText(outputGainOf(GetParam()));
    chooseForeignLocale();
    const std::string modes = sharedModes();

    for (uint32_t seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        plugin = module.createPlugin();  // The calls begin before it has been prepared.
        Attacker attacker(*plugin, seed);
        for (int32_t call = 0; call < kCallsPerSeed; ++call) {
            attacker.makeOneCall();
            EXPECT_EQ(sharedModes(), modes);
            ASSERT_FALSE(HasFailure()) << "at call " << call;
        }

        ASSERT_TRUE(plugin->restoreState(freshState) && plugin->prepare({.channels = GetParam().channels}));
        // The first pass lets the remains of the random audio die away; only the second is
        // compared.
        settledLevelDb(*plugin);
        EXPECT_NEAR(settledLevelDb(*plugin), freshLevel, 0.05);
        EXPECT_EQ(plugin->parameterText(outputGainOf(GetParam())), freshText);
    }
}

}  // namespace
