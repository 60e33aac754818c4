/*
 * Checks the VST 2 base classes from the host's side and from the user's. RecordingHost takes the
 * calls of a minimal effect, so that a test can compare the arguments sent and set the answers
 * received; an effect made with a null callback shows the fallbacks. The text tests write into
 * buffers filled with '#', where a missing or misplaced terminator becomes visible. The last test
 * copies a speaker arrangement between owned blocks.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "bindings/vst2/base/AudioEffectX.h"
#include "bindings/vst2/base/HostText.h"
#include "tests/bindings/vst2/RecordingHost.h"

namespace {

struct BareEffect : AudioEffectX {
    explicit BareEffect(audioMasterCallback host) : AudioEffectX(host, 1, 1) {}
    void processReplacing(float**, float**, int32_t) override {}
};

TEST(AudioEffectX, PutsEachHostCallsArgumentsWhereTheHostLooks) {
    RecordingHost host;
    BareEffect e(RecordingHost::callback);
    char p[1] = "";
    // Fields left out of an expected call are zero or null and are compared as well: {3} stands
    // for opcode 3 with nothing else set.
    const std::pair<std::function<void()>, RecordingHost::Call> cases[] = {
        {[&] { e.setParameterAutomated(3, 0.5f); }, {0, 3, 0, nullptr, 0.5f}},
        {[&] { e.masterIdle(); }, {3}},
        {[&] { e.isInputConnected(2); }, {4, 2, 0}},
        {[&] { e.isOutputConnected(2); }, {4, 2, 1}},
        {[&] { e.getTimeInfo(0x400); }, {7, 0, 0x400}},
        {[&] { e.tempoAt(99); }, {10, 0, 99}},
        {[&] { e.sizeWindow(640, 399); }, {15, 640, 399}},
        {[&] { e.offlineStart(p, 5, 2); }, {25, 2, 5, p}},
        {[&] { e.offlineRead(p, 4, true); }, {26, 1, 4, p}},
        {[&] { e.offlineWrite(p, 4); }, {27, 0, 4, p}},
        {[&] { e.setOutputSamplerate(96000.0f); }, {30, 0, 0, nullptr, 96000.0f}},
        {[&] { e.hostVendorSpecific(1, 2, p, 3.0f); }, {35, 1, 2, p, 3.0f}},
        {[&] { e.canHostDo(p); }, {37, 0, 0, p}},
        {[&] { e.beginEdit(6); }, {43, 6}},
        {[&] { e.endEdit(6); }, {44, 6}},
        {[&] { e.getChunkFile(p); }, {48, 0, 0, p}},
    };
    for (const auto& [call, expected] : cases) {
        // Drops what the constructor or the case before has sent. As the whole list is compared, a
        // request that makes a second call fails too.
        host.calls.clear();
        call();
        EXPECT_EQ(host.calls, std::vector{expected}) << "opcode " << expected.opcode;
    }
}

TEST(AudioEffectX, ReadsTheHostsAnswersAndCopesWithoutAHost) {
    RecordingHost host;
    // Replaces the whole table, so the version entry is gone as well and any opcode not listed
    // here is answered with 0.
    host.answers = {{4, 1}, {16, 96000}, {17, -1}, {37, -1}, {45, 1}};
    BareEffect effect(RecordingHost::callback);
    // The host's 1 means not connected, so the answer is turned round.
    EXPECT_FALSE(effect.isInputConnected(0));
    EXPECT_EQ(effect.updateSampleRate(), 96000.0f);
    // The host's -1 is not taken over as a size; the effect stays at 1024.
    EXPECT_EQ(effect.updateBlockSize(), 1024);
    EXPECT_FALSE(effect.canHostDo("sizeWindow"));
    // The host would answer 1 to opcode 45, but a null selection is refused all the same.
    EXPECT_FALSE(effect.openFileSelector(nullptr));

    // With no host to ask, the version is 1, pins count as connected and the rate stays at 44100.
    BareEffect alone(nullptr);
    EXPECT_EQ(alone.getMasterVersion(), 1);
    EXPECT_TRUE(alone.isOutputConnected(0));
    EXPECT_EQ(alone.updateSampleRate(), 44100.0f);
    EXPECT_EQ(alone.getDirectory(), nullptr);
}

TEST(AudioEffectX, WritesNumbersWithinEightCharacters) {
    const auto textOf = [](auto write, auto value, int32_t maxLength = 8) {
        // One place more than maxLength, for the terminator.
        std::vector<char> text(maxLength + 1, '#');
        write(value, text.data(), maxLength);
        return std::string(text.data());
    };
    // Sign and point count towards the eight characters, so -0.25 keeps one decimal fewer than
    // 0.7. 9.9999999f is already 10 as a float. The room of 20 passed below does not lengthen the
    // text.
    const std::pair<float, const char*> floats[] = {
        {0.7f, "0.700000"},        {-0.25f, "-0.25000"}, {1234.5f, "1234.500"},  {9.9999999f, "10.00000"},
        {12345678.0f, "12345678"}, {1e8f, "Huge!"},      {-9999999.0f, "Huge!"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(textOf(AudioEffect::float2string, value, 20), text);
    // With less room the text is cut, not rounded: 1234.500 becomes 123.
    EXPECT_EQ(textOf(AudioEffect::float2string, 1234.5f, 3), "123");
    // 20 * log10(10) = 20; zero has no logarithm and gets a text of its own.
    EXPECT_EQ(textOf(AudioEffect::dB2string, 10.0f), "20.00000");
    EXPECT_EQ(textOf(AudioEffect::dB2string, 0.0f), "-oo");
    EXPECT_EQ(textOf(AudioEffect::int2string, -42), "-42");
    EXPECT_EQ(textOf(AudioEffect::int2string, 100'000'000), "Huge!");

    const BareEffect effect(nullptr);
    // Without a host the rate is 44100: 44100 / 100 = 441 Hz, and 441 samples last 10 ms. Zero
    // samples give 0 instead of a division by zero.
    EXPECT_EQ(textOf(std::bind_front(&AudioEffect::Hz2string, &effect), 100.0f), "441.0000");
    EXPECT_EQ(textOf(std::bind_front(&AudioEffect::Hz2string, &effect), 0.0f), "0.000000");
    EXPECT_EQ(textOf(std::bind_front(&AudioEffect::ms2string, &effect), 441.0f), "10.00000");
}

TEST(HostText, ShowsAValueWholeWithinItsRoom) {
    // Outer spaces go first. If the rest is still longer than eight, decimals are rounded away
    // until it fits: -12.05 dB has nine characters and becomes -12.1 dB, while 999.96 kHz has to
    // lose both decimals and the point and becomes 1000 kHz. Text with no decimals to give up is
    // cut at eight.
    const std::pair<const char*, const char*> cases[] = {
        {"    2.50: 1", "2.50: 1"},  {" 175.0 Hz", "175.0 Hz"},   {"LIMIT ", "LIMIT"},        {"   ", ""},
        {" 1000.0 Hz", "1000 Hz"},   {"10.00 kHz", "10.0 kHz"},   {"-12.05 dB", "-12.1 dB"},  {"-12.04 dB", "-12.0 dB"},
        {"999.96 kHz", "1000 kHz"},  {"9.96 Hertz", "10 Hertz"},  {"-.5 Hertz", "-1 Hertz"},  {"123456789", "12345678"},
        {"12345 Hertz", "12345 He"}, {"A long word", "A long w"}, {". Hertzian", ". Hertzi"}, {".4 Hertz!", "0 Hertz!"},
        {"-.4 Hertz", "-0 Hertz"},   {".6 Hertz!", "1 Hertz!"},
    };
    for (const auto& [text, shown] : cases) {
        std::string out(12, '#');
        writeHostValueText(text, out.data(), 8);
        EXPECT_EQ(out.c_str(), std::string(shown)) << '"' << text << '"';
        // Everything behind the terminator must be untouched: after LIMIT, six '#' are left of the
        // twelve places.
        EXPECT_EQ(out.substr(std::string(shown).size() + 1), std::string(12 - std::string(shown).size() - 1, '#'));
    }
    // A null destination has to be accepted; the test passes if the call returns.
    writeHostValueText("-12.05 dB", nullptr, 8);
}

TEST(AudioEffectX, CopiesASpeakerArrangement) {
    AudioEffectX::OwnedArrangement from;
    AudioEffectX::OwnedArrangement to;
    ASSERT_TRUE(AudioEffectX::allocateArrangement(from, 3));
    from->type = -2;
    from->speakers()[2].type = 4;
    // The source name is filled to its end without a terminator; the copy must give up its last
    // character for one, which leaves 63.
    std::ranges::fill(from->speakers()[2].name, 'x');

    ASSERT_TRUE(AudioEffectX::matchArrangement(to, from.get()));
    EXPECT_EQ(to->type, -2);
    EXPECT_EQ(to->channelCount, 3);
    EXPECT_EQ(to->speakers()[2].type, 4);
    EXPECT_EQ(to->speakers()[2].name, std::string(63, 'x'));
    EXPECT_FALSE(AudioEffectX::matchArrangement(to, nullptr));
    EXPECT_FALSE(AudioEffectX::allocateArrangement(to, -1));
}

}  // namespace
