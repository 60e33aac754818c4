// What holds for both products.

#include <xmmintrin.h>

#include <atomic>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "framework/core/JParameterChangeList.h"
#include "tests/products/cores/ProductRig.h"
#include "tests/support/allocations/Allocations.h"

namespace {

template <typename Product>
struct Core : testing::Test {};
using Products = testing::Types<CompressorProduct, EqualiserProduct>;
// The empty last argument takes the place of the optional name generator; strict compilers warn
// when a variadic macro gets nothing there.
TYPED_TEST_SUITE(Core, Products, );

/// A core and its plain model, given the same calls.
template <typename Product>
struct Twins {
    // The values are read back from the rig's storage in plain units, so both sides start from the
    // same settings. The model then meets a change of rate with its values already in place.
    Twins() {
        model.setSampleRate(44100.0);
        for (int32_t i = 0; i < Product::kParameterCount; ++i) model.setParameter(i, rig.storage->getPlainValue(i));
        model.setSampleRate(48000.0);
    }

    // The order matters: the model takes the plain value that the storage holds after the core was
    // set, so both share the same conversion from the normalized one.
    void set(int32_t index, float normalized) {
        rig.effect->setParameter(index, normalized);
        model.setParameter(index, rig.storage->getPlainValue(index));
    }

    void setSampleRate(double rate) {
        rig.effect->setSampleRate(rate);
        model.setSampleRate(rate);
    }

    /// Blocks of 0 to 600 frames, with a call of `between()` ahead of each.
    template <typename Between>
    void expectAlike(host::Audio input, Between between) {
        const auto channels = static_cast<int32_t>(input.size());
        const auto frames = static_cast<int32_t>(input.front().size());
        host::Audio actual = input;
        host::Audio expected = input;
        for (int32_t start = 0, length = 0; start < frames; start += length) {
            between();
            // One block in eight has 0 to 3 frames, the others 0 to 600, and the last is cut to
            // what is left. An empty block does not move `start`, so the loop simply draws again.
            const uint32_t choices = random() % 8 == 0 ? 4 : 601;
            length = std::min(static_cast<int32_t>(random() % choices), frames - start);
            std::vector<float*> inputs = host::channelPointers(input, start);
            rig.process(inputs.data(), host::channelPointers(actual, start).data(), length, channels);
            model.processSamples(inputs.data(), host::channelPointers(expected, start).data(), length, channels);
            // Decided at compile time, so a model without meters need not have a member of that
            // name.
            if constexpr (Product::kMeterCount > 0) {
                for (int32_t meter = 0; meter < Product::kMeterCount; ++meter) {
                    // The tolerance is absolute near zero and grows with the reading: 1e-6 for a
                    // meter at 0 and 2e-6 for one at 1.
                    ASSERT_NEAR(rig.meter(meter), model.meters[meter], 1e-6 * (1.0 + model.meters[meter]))
                        << "meter " << meter << " at frame " << start;
                }
            }
        }
        // The sound is compared once, after the last block, over the whole signal.
        EXPECT_LT(worstErrorDb(actual, expected), kRoundingDb);
    }

    void turnAnyControl() {
        // Draws 0, 1 and 2 of eight pick the ends and the middle; 3 to 7 are all held to the last
        // entry, so five turns in eight use a random value from 0 to 0.999.
        const float values[] = {0.0f, 0.5f, 1.0f, static_cast<float>(random() % 1000) / 1000.0f};
        const auto index = static_cast<int32_t>(random() % Product::kParameterCount);
        set(index, values[std::min<size_t>(random() % 8, 3)]);
    }

    ProductRig<Product> rig;
    typename Product::Model model{kFixedSeed};
    // Default-seeded, so each pair of twins draws the same lengths and turns in every run, and a
    // failure can be repeated.
    std::minstd_rand random;
};

TYPED_TEST(Core, ReachesTheReferenceLevels) {
    for (const ReferenceLevel& level : TypeParam::kLevels) {
        for (const int32_t channels : {1, 2}) {
            SCOPED_TRACE(testing::Message() << level.outputDb << " dB on " << channels << " channels");
            ProductRig<TypeParam> rig(level.tone.sampleRate, level.settings);
            for (const std::vector<float>& output : rig.play(level.input(channels))) {
                EXPECT_NEAR(level.measureDb(output), level.outputDb, ReferenceLevel::kToleranceDb);
            }
        }
    }
}

TYPED_TEST(Core, FollowsItsPlainModelThroughChangesOfRateAndControls) {
    for (const int32_t channels : {1, 2}) {
        Twins<TypeParam> twins;
        for (const double rate : {8000.0, 32000.0, 44100.0, 48000.0, 50000.5, 96000.0, 176400.0, 384000.0}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz on " << channels << " channels");
            // A turn at the previous rate may have left the bypass on, and then little of the core
            // would be heard. The twins themselves live through all the rates, so each change
            // meets the state that the last rate left.
            twins.set(TypeParam::kBypass, 0.0f);
            twins.setSampleRate(rate);
            twins.expectAlike(bursts(channels, 12000), [&] {
                // Zero to two turns ahead of each block, drawn from the same generator as the
                // block lengths.
                for (auto turns = twins.random() % 3; turns > 0; --turns) twins.turnAnyControl();
            });
        }
    }
}

TYPED_TEST(Core, FollowsItsPlainModelToTheEndOfEveryFade) {
    Twins<TypeParam> twins;
    // At this low rate 8000 frames last half a second, which keeps the run short while leaving
    // time for a fade to finish.
    twins.setSampleRate(16000.0);
    for (const auto& [index, value] : TypeParam::kBusy) twins.set(index, value);
    const host::Audio halfASecond = bursts(2, 8000);
    for (int32_t index = 0; index < TypeParam::kParameterCount; ++index) {
        // Only switches are flipped, each one twice. It thus goes both ways and is back at its
        // busy setting before the next one is tried.
        if (twins.rig.storage->getKind(index) != JParameterKind::kSwitch) continue;
        for (int32_t flip = 0; flip < 2; ++flip) {
            SCOPED_TRACE(testing::Message() << "switch " << index << ", flip " << flip);
            twins.set(index, 1.0f - twins.rig.effect->getParameter(index));
            twins.expectAlike(halfASecond, [] {});
        }
    }
}

TEST(Compressor, StopsListeningToTheRightChannelInMono) {
    Twins<CompressorProduct> twins;
    const host::Audio quiet = host::sine({1000.0, -30.0}, 1, 4000);
    // The right channel is 30 dB louder than the left and governs the first pass. The second pass
    // has only the left one, so a core that still used the old right channel would part from the
    // model.
    twins.expectAlike({quiet[0], host::sine({1000.0, 0.0}, 1, 4000)[0]}, [] {});
    twins.expectAlike(quiet, [] {});
}

TEST(Equaliser, ANarrowLowBandRingsOnAfterItHasFadedOut) {
    using equaliser::Param;
    Twins<EqualiserProduct> twins;
    // Full gain and Q at the lowest frequency make the band ring for long, and at 8000 Hz the
    // 16000 frames of each pass last two seconds. The second pass switches the band out while the
    // tone goes on.
    for (const Param full : {Param::kLmfGain, Param::kLmfQ}) twins.set(full, 1.0f);
    twins.set(Param::kLmfFrequency, 0.0f);
    twins.setSampleRate(8000.0);
    for (const float in : {1.0f, 0.0f}) {
        twins.set(Param::kLmfIn, in);
        twins.expectAlike(host::sine({50.0, -20.0, 8000.0}, 2, 16000), [] {});
    }
}

TYPED_TEST(Core, FollowsItsPlainModelAtExtremeLevels) {
    // From 120 dB below full scale to 40 dB above it.
    for (const float peak : {1e-6f, 100.0f}) {
        Twins<TypeParam> twins;
        for (const auto& [index, value] : TypeParam::kBusy) twins.set(index, value);
        twins.expectAlike(bursts(2, 6000, peak), [] {});
    }
    // Without the limits on the input and on the polynomials this comes out some 130 dB higher.
    EXPECT_LT(peakOf(ProductRig<TypeParam>().play(host::sine({100.0, 40.0}, 2, 6000))), 1000.0);
}

TYPED_TEST(Core, EachInstanceHasANoiseOfItsOwn) {
    const host::Audio input = host::sine({1000.0, -40.0}, 2, 8000);
    // Both rigs get the same input and settings but a seed each, so the signal cancels in their
    // difference and the noises remain.
    const host::Audio first = ProductRig<TypeParam>(48000.0, {}, makeNoiseSeed()).play(input);
    const host::Audio second = ProductRig<TypeParam>(48000.0, {}, makeNoiseSeed()).play(input);
    // Two noises, each 95 dB under the signal.
    EXPECT_NEAR(host::levelDb(difference(first, second)[0]) - host::levelDb(first[0]), -92.0, 1.0);
    // Left and right carry the same sine, so their difference is noise as well. Two independent
    // noises of equal power add up to 3 dB more than one: -95 + 3 = -92.
    EXPECT_NEAR(host::levelDb(difference({first[0]}, {first[1]})[0]) - host::levelDb(first[0]), -92.0, 1.0);
}

/// Block lengths as hosts choose them, each list taken in turn and over again: fixed ones, and random mixes.
std::vector<std::vector<int32_t>> hostsBlockLengths() {
    // kMaxRunLength and one frame more lie on either side of the longest run.
    std::vector<std::vector<int32_t>> lists = {{1},    {7},    {64},    {kMaxRunLength},         {kMaxRunLength + 1},
                                               {1000}, {4096}, {16384}, {3, 16384, 1, 255, 2049}};
    std::minstd_rand random;
    for (int32_t mix = 0; mix < 4; ++mix) {
        std::vector<int32_t>& lengths = lists.emplace_back();
        // As many short blocks as long ones, up to 16,384 frames.
        for (int32_t block = 0; block < 50; ++block) {
            // The shift is by 0 to 13, so `longest` is a power of two from 2 to 16384, each as
            // likely as the next. The length is then drawn from 1 up to it.
            const uint32_t longest = 2u << random() % 14;
            lengths.push_back(static_cast<int32_t>(1 + random() % longest));
        }
    }
    return lists;
}

TYPED_TEST(Core, DoesNotCareHowTheSignalIsCut) {
    // The changes come at the start of each stretch, where every host's blocks meet.
    constexpr int32_t kStretchFrames = 18000;
    const host::Audio input = bursts(2, kStretchFrames);
    struct Rendering {
        std::vector<host::Audio> stretches;
        std::vector<float> meters;  ///< At the end of each stretch.
    };
    // One rig plays all the stretches without a restart, so a difference in the state left by one
    // stretch can still show in a later one. The meter readings are appended stretch after stretch
    // in one list.
    const auto playInBlocksOf = [&input](const std::vector<int32_t>& lengths) {
        ProductRig<TypeParam> rig(48000.0, TypeParam::kStretches.front());
        Rendering rendering;
        for (const Settings& changes : TypeParam::kStretches) {
            rig.set(changes);
            rendering.stretches.push_back(rig.play(input, lengths));
            for (int32_t meter = 0; meter < TypeParam::kMeterCount; ++meter)
                rendering.meters.push_back(rig.meter(meter));
        }
        return rendering;
    };
    const Rendering expected = playInBlocksOf({512});
    for (const std::vector<int32_t>& lengths : hostsBlockLengths()) {
        SCOPED_TRACE(testing::Message() << "blocks of " << testing::PrintToString(lengths));
        const Rendering actual = playInBlocksOf(lengths);
        // To the last bit, for a flip of that alone can come within 138.5 dB of the peak.
        for (size_t stretch = 0; stretch < expected.stretches.size(); ++stretch) {
            // No difference at all has a level of minus infinity, so this asks for identical
            // samples.
            EXPECT_EQ(worstErrorDb(actual.stretches[stretch], expected.stretches[stretch]), -HUGE_VAL) << stretch;
        }
        EXPECT_EQ(actual.meters, expected.meters);
    }
}

TYPED_TEST(Core, StaysBoundedAtTheCornersOfItsControls) {
    const host::Audio input = bursts(2, 1500);
    std::minstd_rand random;
    for (const double rate : {8000.0, 22050.0, 44100.0, 48000.0, 88200.0, 192000.0, 384000.0}) {
        for (int32_t corner = 0; corner < 16; ++corner) {
            Settings settings;
            for (int32_t i = 0; i < TypeParam::kParameterCount; ++i) {
                // The bypass stays off, for the core would otherwise be left out. Every other
                // control stands at its top in two cases of three and at its bottom in the third.
                settings.emplace_back(i, i != TypeParam::kBypass && random() % 3 != 0 ? 1.0f : 0.0f);
            }
            EXPECT_LT(peakOf(ProductRig<TypeParam>(rate, settings).play(input)), 200.0)
                << rate << " Hz, " << testing::PrintToString(settings);
        }
    }
    // At rates that make no sense only a finite output is asked for, not a moderate one.
    for (const double absurdRate : {1.0, 650.0, 1e300}) {
        EXPECT_LT(peakOf(ProductRig<TypeParam>(absurdRate, TypeParam::kBusy).play(input)), HUGE_VAL) << absurdRate;
    }
}

TYPED_TEST(Core, TakesWhatIsNotFiniteForSilence) {
    using Limits = std::numeric_limits<float>;
    host::Audio clean = bursts(2, 1003);
    host::Audio broken = clean;
    for (const auto& [n, value] :
         {std::pair{5, Limits::quiet_NaN()}, {300, Limits::infinity()}, {1002, -Limits::infinity()}}) {
        // Frames 300 and 1002 are on the left channel and frame 5 on the right. Frame 1002 is the
        // last of 1003, past the last whole group of four. The clean input has zeros in the same
        // places.
        clean[n % 2][n] = 0.0f;
        broken[n % 2][n] = value;
    }
    // Through both paths at once: the bypass is turned on once the core has begun.
    const auto fadingToBypass = [](const host::Audio& input) {
        ProductRig<TypeParam> rig;
        // A single frame of silence is enough to begin the core, so that the bypass fades in
        // during the input instead of holding from its start.
        rig.play(host::Audio(2, std::vector<float>(1)));
        rig.set({{TypeParam::kBypass, 1.0f}});
        return rig.play(input);
    };
    // A NaN equals nothing, not even itself, so this also fails if one reaches the output of
    // either run.
    EXPECT_EQ(fadingToBypass(broken), fadingToBypass(clean));
}

// A host sets the sample rate after recalling a project, and again before a render.
TYPED_TEST(Core, IsBypassedFromTheFirstSampleAfterAChangeOfRate) {
    // Both rigs are bypassed and differ only in their other settings. If anything of the processed
    // sound came through, even in the first samples, the outputs would differ.
    Settings bypassedBusy = TypeParam::kSlowToForget;
    bypassedBusy.emplace_back(TypeParam::kBypass, 1.0f);
    const Settings bypassedPlain = {{TypeParam::kBypass, 1.0f}};
    ProductRig<TypeParam> busy(48000.0, bypassedBusy);
    ProductRig<TypeParam> plain(48000.0, bypassedPlain);
    const host::Audio input = bursts(2, 2000);
    EXPECT_EQ(busy.play(input), plain.play(input));

    // By now both have a signal behind them, so nothing of the old state may be heard after the
    // change either.
    busy.effect->setSampleRate(44100.0);
    plain.effect->setSampleRate(44100.0);
    EXPECT_EQ(busy.play(input), plain.play(input));
}

TYPED_TEST(Core, RecoversFromTheLargestFloats) {
    constexpr double kRate = 8000.0;
    ProductRig<TypeParam> struck(kRate, TypeParam::kBusy);
    ProductRig<TypeParam> spared(kRate, TypeParam::kBusy);
    // Blocks of seven are written partly four frames at a time, and partly frame by frame.
    EXPECT_LT(peakOf(struck.play(bursts(2, 501, std::numeric_limits<float>::max()), 7)), HUGE_VAL);
    // The spared rig plays as many frames at an ordinary level, so both have run equally long
    // before they are compared.
    spared.play(bursts(2, 501));

    const host::Audio input = host::sine({1000.0, -12.0, kRate}, 2, 40000);
    // Of the five seconds only the last tenth is measured, 800 frames at 8000 Hz, which is a
    // hundred whole cycles of the tone.
    const auto lastLevelDb = [](const host::Audio& audio) { return host::levelDb(std::span(audio[0]).last(800)); };
    EXPECT_NEAR(lastLevelDb(struck.play(input)), lastLevelDb(spared.play(input)), 0.01);
}

TYPED_TEST(Core, HearsNothingBeyondItsHeadroom) {
    constexpr float kHeadroom = 16.0f;  // +24 dBFS
    std::minstd_rand random;
    // The bursts themselves already go past the headroom, before any single samples are added.
    host::Audio input = bursts(2, 2000, 30.0f);
    for (std::vector<float>& channel : input) {
        for (int32_t i = 0; i < 40; ++i) {
            // The exponent runs from 4 to 127 and the factor stays below 2, so the sizes reach
            // from 16 to just under the largest float without becoming infinite.
            const float beyond =
                std::ldexp(1.0f + static_cast<float>(random() % 1000) / 1000.0f, 4 + static_cast<int>(random() % 124));
            channel[random() % channel.size()] = random() % 2 == 0 ? beyond : -beyond;
        }
    }
    host::Audio limited = input;
    for (std::vector<float>& channel : limited) {
        // Samples within the range stay as they are. The two inputs thus differ only beyond the
        // headroom, and a core that limits there has to give the same output for both.
        for (float& sample : channel) sample = std::clamp(sample, -kHeadroom, kHeadroom);
    }

    for (const double rate : {8000.0, 48000.0, 192000.0}) {
        for (int32_t corner = 0; corner < 12; ++corner) {
            Settings settings;
            for (int32_t i = 0; i < TypeParam::kParameterCount; ++i) {
                // Each control stands at 0, 0.5 or 1, the bypass among them.
                settings.emplace_back(i, static_cast<float>(random() % 3) / 2.0f);
            }
            for (const size_t channels : {1u, 2u}) {
                SCOPED_TRACE(testing::Message()
                             << rate << " Hz on " << channels << " channels, " << testing::PrintToString(settings));
                const host::Audio some(input.begin(), input.begin() + channels);
                const host::Audio someLimited(limited.begin(), limited.begin() + channels);
                EXPECT_EQ(ProductRig<TypeParam>(rate, settings).play(some),
                          ProductRig<TypeParam>(rate, settings).play(someLimited));
            }
        }
    }
}

/// Seconds from frame `from` until `struck` keeps within -60 dB of the peak of `spared`.
double secondsUntilAlike(const host::Audio& struck, const host::Audio& spared, int32_t from, double rate) {
    const double tolerance = 1e-3 * peakOf(spared);
    size_t alikeFrom = from;
    for (size_t channel = 0; channel < struck.size(); ++channel) {
        for (size_t n = from; n < struck[channel].size(); ++n) {
            // Written as a negated comparison so that a NaN counts as unlike; a plain `>` would
            // let it pass.
            if (!(std::fabs(struck[channel][n] - spared[channel][n]) <= tolerance))
                alikeFrom = std::max(alikeFrom, n + 1);
        }
    }
    // The result is 0 if no sample strayed. If the last stray one is at frame 59999 and `from` is
    // 12000, it is 48000 frames, or one second at 48000 Hz. The channel that takes longest
    // decides.
    return static_cast<double>(alikeFrom - from) / rate;
}

TYPED_TEST(Core, ComesBackFromABurstOfHugeSamplesWithinASecondAndAHalf) {
    using Limits = std::numeric_limits<float>;
    constexpr double kRate = 48000.0;
    // The burst comes after a quarter of a second, when the core is already at work on the tone.
    constexpr int32_t kBurstAt = 12000;
    constexpr int32_t kBurstFrames = 8;
    // Watched for twice as long as it may take.
    constexpr auto kFrames = static_cast<int32_t>(kBurstAt + 3.0 * kRate);
    for (const Settings& settings : {TypeParam::kBusy, TypeParam::kSlowToForget}) {
        for (const int32_t channels : {1, 2}) {
            const host::Audio tone = host::sine({1000.0, -10.0, kRate}, channels, kFrames);
            // Rendered once for each choice of settings and channels, then compared with all five
            // bursts.
            const host::Audio spared = ProductRig<TypeParam>(kRate, settings).play(tone);
            for (const float huge : {3e38f, -3e38f, Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
                SCOPED_TRACE(testing::Message()
                             << huge << " on " << channels << " channels, " << testing::PrintToString(settings));
                host::Audio input = tone;
                for (std::vector<float>& channel : input) std::fill_n(channel.begin() + kBurstAt, kBurstFrames, huge);
                const host::Audio struck = ProductRig<TypeParam>(kRate, settings).play(input);
                EXPECT_LE(secondsUntilAlike(struck, spared, kBurstAt, kRate), 1.5);
            }
        }
    }
}

TYPED_TEST(Core, MeetsNoDenormalInSilenceAndLeavesTheModeAlone) {
    // The low rate and the short release bring on in seconds what takes minutes otherwise.
    ProductRig<TypeParam> rig(2000.0, TypeParam::kBusy);
    rig.set({{3, 0.0f}});
    rig.play(bursts(2, 1000));
    // Drops the sticky exception flags and keeps the control bits, such as rounding and flushing
    // to zero, which the core has to leave as it found them.
    const uint32_t mode = _mm_getcsr() & ~_MM_EXCEPT_MASK;
    // At 2000 Hz this is 70 seconds of silence, time for the state to decay to where denormals
    // would appear.
    rig.play(host::Audio(2, std::vector<float>(140000)));

    const host::Audio silence(2, std::vector<float>(1000));
    // Clears the flags right before the block under test, since they stay set until someone clears
    // them.
    _mm_setcsr(mode);
    const host::Audio output = rig.play(silence);
    // Only the inexact flag may be up, as ordinary rounding raises it. A denormal operand or an
    // underflow would have set a flag of its own and made this fail.
    EXPECT_EQ(_mm_getcsr() & ~_MM_EXCEPT_INEXACT, mode);
    EXPECT_LT(peakOf(output), 1e-15);
    for (int32_t meter = 0; meter < TypeParam::kMeterCount; ++meter) EXPECT_EQ(rig.meter(meter), 0.0f);
}

TYPED_TEST(Core, WritesTheLeastOfInputsOutputsAndTwo) {
    for (const auto& [inputs, outputs, written] : {std::array{0, 2, 0}, {1, 2, 1}, {2, 1, 1}, {3, 3, 2}}) {
        host::Audio input = bursts(inputs, 100);
        // The 9.0 is a mark: a channel that still ends in it was not written.
        host::Audio output(outputs, std::vector<float>(100, 9.0f));
        std::vector<float*> in = host::channelPointers(input);
        std::vector<float*> out = host::channelPointers(output);
        JAudioBlock block{.inputs = in.data(),
                          .outputs = out.data(),
                          .numInputChannels = inputs,
                          .numOutputChannels = outputs,
                          .numSamples = 100};
        // Having no input at all is no failure; the block counts as done and the outputs keep
        // their content.
        EXPECT_EQ(ProductRig<TypeParam>().effect->processBlock(&block), kDone);
        for (int32_t c = 0; c < outputs; ++c)
            EXPECT_EQ(output[c].back() != 9.0f, c < written) << inputs << outputs << c;
    }
}

TYPED_TEST(Core, TheBuildSaysHowManyChannelsThePlainEntryHas) {
    for (const int32_t channels : {1, 2}) {
        // The plain entry takes no channel count, so the number comes from the build given to the
        // factory. Two channels are passed each time, and a mono build must leave the second
        // output at zero.
        typename TypeParam::Factory factory(ProductBuild{TypeParam::kParameterCount, channels});
        host::Audio input = bursts(2, 100);
        host::Audio output(2, std::vector<float>(100));
        factory.createPluginCore(nullptr)->processReplacing(host::channelPointers(input).data(),
                                                            host::channelPointers(output).data(), 100);
        EXPECT_NE(output[0].back(), 0.0f);
        EXPECT_EQ(output[1].back() != 0.0f, channels == 2);
    }
}

TYPED_TEST(Core, AppliesQueuedChangesOfflineEvenWhenItRefusesTheSamples) {
    JParameterChangeList changes;
    // 0.125 is exact in binary, so it can be compared with `==` further down.
    changes.addPoint(0, 1, 0.125f);
    for (const JProcessMode mode : {JProcessMode::kRealtime, JProcessMode::kOffline}) {
        ProductRig<TypeParam> rig;
        JAudioBlock block{.processMode = mode,
                          .sampleSize = JSampleSize::kFloat64,
                          .numInputChannels = 2,
                          .numOutputChannels = 2,
                          .numSamples = 100,
                          .silenceFlags = 3,
                          .parameterChanges = &changes};
        // Refused for its 64-bit samples. It has no buffers, so the core must turn it down before
        // it touches any.
        EXPECT_EQ(rig.core->processBlockBypassed(&block), kNotDone);
        // Both channels were flagged as silent on the way in; the flags are cleared although
        // nothing was processed.
        EXPECT_EQ(block.silenceFlags, 0u);
        EXPECT_EQ(rig.effect->getParameter(1) == 0.125f, mode == JProcessMode::kOffline);
    }
}

TYPED_TEST(Core, NeitherProcessingNorAChangeAllocates) {
    ProductRig<TypeParam> rig(48000.0, TypeParam::kBusy);
    host::Audio audio = bursts(2, 300);
    std::vector<float*> buffers = host::channelPointers(audio);
    // The buffers are made outside, so that only the core is counted. A block follows each
    // setting, so the work of taking over the change on the audio side is counted too.
    EXPECT_EQ(countAllocations([&] {
                  for (int32_t index = 0; index < TypeParam::kParameterCount; ++index) {
                      for (const float value : {0.1f, 0.9f}) {
                          rig.effect->setParameter(index, value);
                          rig.process(buffers.data(), buffers.data(), 300, 2);
                      }
                  }
              }),
              0);
}

TYPED_TEST(Core, EndsOnTheLastValuesOfTwoThreadsThatRaceTheAudio) {
    ProductRig<TypeParam> rig;
    std::atomic<int32_t> settersLeft = 2;
    const auto turnControls = [&](uint32_t seed) {
        std::minstd_rand random(seed);
        for (int32_t turn = 0; turn < 3000; ++turn) {
            rig.effect->setParameter(turn % TypeParam::kParameterCount, static_cast<float>(random() % 100) / 99.0f);
            // Only the first thread changes the rate, to 44100, 45100 and 46100, while both
            // threads turn the controls.
            if (turn % 1000 == 0 && seed == 1) rig.effect->setSampleRate(44100.0 + turn);
            if (turn % 10 == 0) rig.core->getSampleRate();
        }
        // Counted down after the last turn, so the audio goes on for as long as either thread is
        // setting values.
        --settersLeft;
    };
    const host::Audio input = bursts(2, 300);
    {
        // A jthread joins when it is destroyed, so at the end of this scope both setters have
        // finished and the values read below are final.
        const std::jthread first(turnControls, 1);
        const std::jthread second(turnControls, 2);
        while (settersLeft > 0) EXPECT_LT(peakOf(rig.play(input, 50)), HUGE_VAL);
    }

    Settings last;
    for (int32_t i = 0; i < TypeParam::kParameterCount; ++i) last.emplace_back(i, rig.effect->getParameter(i));
    // The change of rate makes the core start afresh. What the race left in its state is gone, and
    // the output can be compared exactly with that of a new rig with the same values.
    rig.effect->setSampleRate(48000.0);
    EXPECT_EQ(rig.play(input), ProductRig<TypeParam>(48000.0, last).play(input));
}

}  // namespace
