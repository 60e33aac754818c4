/*
 * Checks the VST 2 chunks, the saved form of one program or of the whole bank, byte by byte and by
 * their effect. ChunkWriter builds the expected or offered bytes independently, so an error common
 * to the plug-in's writing and reading can't hide. The tests save, load into the same or another
 * instance, and compare names, values and levels. Damaged chunks must be refused without a trace.
 */
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

#include "tests/modules/Vst2Test.h"

namespace {

constexpr int32_t kCommonTag = 0x434D4D4E;
constexpr int32_t kProgramsTag = 0x5041524D;

/// Writes a chunk without any of the plug-in's code.
struct ChunkWriter {
    // Eight words, 32 bytes: the number of programs is at offset 12, that of parameters at 16, the
    // current program at 20, the second tag at 24 and the data size at 28. Tests that load a
    // written chunk leave the size at 0 and still expect it to be taken.
    ChunkWriter(int32_t programs, int32_t parameters, int32_t current, int32_t dataSize = 0) {
        for (const int32_t word : {kCommonTag, 16, 1, programs, parameters, current, kProgramsTag, dataSize}) add(word);
    }

    ChunkWriter& program(std::string name, const std::vector<float>& values) {
        // A shorter name is padded with zeros and a longer one cut, so that each name takes
        // exactly 25 bytes.
        name.resize(25);
        bytes.insert(bytes.end(), name.begin(), name.end());
        for (const float value : values) add(std::bit_cast<int32_t>(value));
        return *this;
    }

    void add(int32_t word) {
        // Lowest byte first, whatever the machine: 0x01020304 is written as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
    }

    host::Bytes bytes;
};

class Vst2Chunk : public Vst2Test {
protected:
    const int32_t count = GetParam().parameters;
    // A name and one float per parameter: 53 bytes with 7 parameters, so a bank of 8 programs
    // holds 424 after its header.
    const int32_t blockSize = 25 + 4 * count;
    const std::vector<float> factoryValues = valuesOf(*plugin);
};
QM_TEST_DELIVERABLES(Vst2Chunk, Format::kVst2);

TEST_P(Vst2Chunk, HasTheAgreedBytesAndItsTrueLength) {
    send(effSetProgram, 0, 5);
    scrambleValues(*plugin, 1);
    const std::vector<float> edited = valuesOf(*plugin);

    ChunkWriter bank(8, count, 5, 8 * blockSize);
    for (int p = 0; p < 8; ++p) bank.program("Init" + std::to_string(p + 1), p == 5 ? edited : factoryValues);
    EXPECT_EQ(vst2().getChunk(Chunk::kBank), bank.bytes);
    // After the longer bank, from the same buffer.
    EXPECT_EQ(vst2().getChunk(Chunk::kPreset), ChunkWriter(8, count, 5, blockSize).program("Init6", edited).bytes);
    EXPECT_EQ(send(effGetProgram), 5);
}

TEST_P(Vst2Chunk, WritesABankWithoutLeavingTheCurrentProgram) {
    constexpr int32_t kBanks = 500;
    send(effSetProgram, 0, 5);
    // Only program 5 has this value changed. If saving switched programs to collect their values,
    // the loop below could catch another program's value.
    plugin->setParameter(1, 1.0f);
    std::atomic<int32_t> banksWritten = 0;
    // Joins when it goes out of scope, also when a failed assertion returns early, so it must be
    // declared after the counter that it uses.
    const std::jthread saver([&] {
        for (; banksWritten < kBanks; ++banksWritten) plugin->saveState();
    });
    while (banksWritten < kBanks) ASSERT_EQ(plugin->getParameter(1), 1.0f);
}

TEST_P(Vst2Chunk, LoadsAPresetIntoTheCurrentProgram) {
    scrambleValues(*plugin, 2);
    send(effSetProgramName, 0, 0, std::string("Vocals").data());
    host::Bytes preset = vst2().getChunk(Chunk::kPreset);
    // Bytes after the end of the data are ignored.
    preset.resize(preset.size() + 3, 0xAB);

    const auto other = preparedPlugin();
    // The preset has to land in the program chosen here, whatever program it was saved from, and
    // leave the first one's name alone.
    asVst2(*other).dispatch(effSetProgram, 0, 4);
    ASSERT_TRUE(asVst2(*other).setChunk(Chunk::kPreset, preset));
    EXPECT_EQ(asVst2(*other).dispatch(effGetProgram), 4);
    EXPECT_EQ(asVst2(*other).text(effGetProgramName), "Vocals");
    EXPECT_EQ(asVst2(*other).text(effGetProgramNameIndexed, 0), "Init1");
    EXPECT_EQ(valuesOf(*other), valuesOf(*plugin));
    EXPECT_NEAR(settledLevelDb(*other), settledLevelDb(*plugin), 0.05);
}

TEST_P(Vst2Chunk, TakesItsOwnBufferBack) {
    scrambleValues(*plugin, 3);
    const std::vector<float> saved = valuesOf(*plugin);
    void* own = nullptr;
    const intptr_t size = send(23, 0, 0, &own);
    // The source is the plug-in's own buffer, so loading must not overwrite it while reading. The
    // second round shows that it is still whole after the first.
    for (int32_t time = 0; time < 2; ++time) {
        scrambleValues(*plugin, 4);
        EXPECT_EQ(send(24, 0, size, own), 1);
        EXPECT_EQ(valuesOf(*plugin), saved);
    }
}

TEST_P(Vst2Chunk, SkipsWhatALargerBankHasOverAndFollowsItsProgram) {
    const double factoryLevel = settledLevelDb(*plugin);
    std::vector<float> values = factoryValues;
    // Two parameters more than the plug-in has. With 7 of its own, each program is 61 bytes long
    // instead of 53, and the reader must step by the bank's length to find the next name.
    values.resize(count + 2, 0.9f);
    ChunkWriter bank(10, count + 2, 7);
    for (int p = 0; p < 10; ++p) {
        values[outputGainOf(GetParam())] = p == 7 ? 1.0f : 0.0f;
        bank.program("Bank " + std::to_string(p), values);
    }

    ASSERT_TRUE(vst2().setChunk(Chunk::kBank, bank.bytes));
    EXPECT_EQ(send(effGetProgram), 7);
    EXPECT_EQ(vst2().text(effGetProgramName), "Bank 7");
    // Program 7 has the output gain at its top. Gain goes up to 20 dB, so the rise of 16 puts its
    // factory setting at 4 dB; Trim starts from 0 dB.
    EXPECT_NEAR(settledLevelDb(*plugin) - factoryLevel, isCompressor() ? 16.0 : 12.0, 0.1);
}

TEST_P(Vst2Chunk, LimitsStoredValuesAndKeepsItsProgramWhenTheBankNamesNone) {
    constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> wild{-3.0f, kNotANumber, std::numeric_limits<float>::infinity()};
    std::vector<float> expected = factoryValues;
    expected[0] = 0.0f;
    expected[2] = 1.0f;

    send(effSetProgram, 0, 1);
    // The bank has 2 programs but names number 8 as current, so program 1 stays chosen. Below 0
    // becomes 0, infinity becomes 1, and NaN leaves the factory value, as do the parameters that
    // the bank lacks.
    ASSERT_TRUE(vst2().setChunk(Chunk::kBank, ChunkWriter(2, 3, 8).program("a", wild).program("b", wild).bytes));
    EXPECT_EQ(vst2().text(effGetProgramName), "b");
    EXPECT_EQ(valuesOf(*plugin), expected);
    send(effSetProgram, 0, 0);
    EXPECT_EQ(valuesOf(*plugin), expected);
}

TEST_P(Vst2Chunk, RefusesADamagedChunkWhole) {
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    const host::Bytes before = plugin->saveState();
    const auto other = preparedPlugin();
    // Values unlike those of the plug-in under test, so that even a partly loaded chunk would show
    // in its state.
    scrambleValues(*other, 5);

    for (const Chunk kind : {Chunk::kPreset, Chunk::kBank}) {
        const host::Bytes sound = asVst2(*other).getChunk(kind);
        // Nothing, part of the first word, one byte short of the header, the header alone, and one
        // byte short of the whole.
        for (const size_t length : {size_t{0}, size_t{3}, size_t{31}, size_t{32}, sound.size() - 1}) {
            EXPECT_FALSE(vst2().setChunk(kind, std::span(sound).first(length))) << length << " bytes";
        }

        // Either tag, a negative count, and counts that overflow when multiplied.
        std::vector<std::pair<size_t, int32_t>> damage{{0, 0},   {24, 0},       {12, -1},
                                                       {16, -1}, {16, 1 << 30}, {16, kHighest}};
        if (kind == Chunk::kBank) damage.emplace_back(12, kHighest);
        // With 1 << 30 parameters, the 4 bytes for each add up to 2^32, which is 0 in 32 bits: a
        // program would seem to need only its name.
        for (const auto& [offset, word] : damage) {
            host::Bytes damaged = sound;
            std::memcpy(&damaged[offset], &word, sizeof word);
            EXPECT_FALSE(vst2().setChunk(kind, damaged)) << word << " at " << offset;
        }
    }
    EXPECT_EQ(plugin->saveState(), before);
}

}  // namespace
