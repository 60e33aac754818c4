/*
 * Test doubles for the host binding, the effect and the core, which write the calls they receive
 * into one shared Journal, so that a test can check the order of calls across all three. The
 * binding is given the journal, the effect takes it from the binding and the core takes it from
 * the effect, so the journal must outlive them all. Tests read the entries with take(), which also
 * empties the journal for the next check.
 */
#pragma once

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/JOldPluginCore.h"
#include "tests/support/TestProduct.h"

/// What has happened, in order: "rate 48000", "notify 5".
class Journal {
public:
    using Entries = std::vector<std::string>;

    // Puts one space before each value; without values the entry is the text alone.
    template <typename... Values>
    void note(const char* what, Values... values) {
        std::ostringstream entry;
        ((entry << what) << ... << (' ' + testing::PrintToString(values)));
        entries.push_back(entry.str());
    }
    Entries take() { return std::exchange(entries, {}); }

private:
    Entries entries;
};

struct JournalBinding : JEffectWrapper {
    explicit JournalBinding(Journal& notes) : journal(notes) {}

    // Writes the entry first and then runs onNotify, so a test can look at the effect while the
    // notification is still under way.
    bool notifyEditor(JEffectNotification code, void* data) override {
        journal.note(data ? "notify" : "notify null", static_cast<int32_t>(code));
        if (onNotify) onNotify(data);
        return true;
    }
    bool queryEditor(int32_t, void**) override { return false; }
    void hostValue12(int32_t value) override { journal.note("host value", value); }
    bool getTimeInfo(JTimeInfo* timeInfo) override {
        *timeInfo = {.tempo = 120.0};
        return true;
    }
    int32_t getHostInfo(char*) override { return kNotDone; }
    bool getPlugInDirectory(char*, int32_t) override { return false; }
    bool suspendsByBypass() const override { return isVst2; }

    Journal& journal;
    std::function<void(void* data)> onNotify;
    // Decides what suspendsByBypass() answers, so one test can try both behaviours on the same
    // effect.
    bool isVst2 = false;
};

struct JournalEffect : JOldEffect {
    explicit JournalEffect(JournalBinding& binding) : JOldEffect(&binding), journal(binding.journal) {}

    void onProgramChanged(int32_t index) override { journal.note("program changed", index); }
    void onAllParametersSet() override { journal.note("all set"); }

    Journal& journal;
};

/// Meters the first input sample of each block, and leaves the outputs alone.
struct JournalCore : JOldPluginCore {
    explicit JournalCore(JournalEffect& owner) : JOldPluginCore(&owner), journal(owner.journal) {}

    void setVuBuffer(JVuBuffer* buffer) override { journal.note("meters", buffer ? buffer->getChannelCount() : 0); }
    void setChannelCounts(int32_t inputs, int32_t outputs) override {
        // The base still needs the new counts, so the override passes them on before noting them.
        JOldPluginCore::setChannelCounts(inputs, outputs);
        journal.note("channels", inputs, outputs);
    }
    void onSetSampleRate(double rate) override { journal.note("rate", rate); }
    void onSetBlockSize(int32_t samples) override { journal.note("block size", samples); }
    void onSetProgram(int32_t index) override { journal.note("program", index); }
    // Rounded to a whole number, so an expected entry does not depend on the last digits of a
    // float conversion.
    void onSetParameter(int32_t index, float plain) override { journal.note("parameter", index, std::lround(plain)); }
    void onResume() override { journal.note("resume"); }
    void onSuspend() override { journal.note("suspend"); }
    // Widened to int because PrintToString shows a uint8_t as a character.
    void midiMessage(uint8_t, uint8_t note, uint8_t, int32_t) override { journal.note("midi", int{note}); }
    void processReplacing(float** inputs, float**, int32_t frames) override {
        journal.note("process", frames);
        if (midiEvent) journal.note("held", midiEvent->getHeldCountAtEnd());
        // Read without a check, so a test that lets audio reach this core must pass at least one
        // input channel with one frame.
        ownerOldEffect->pushVuValue(0, inputs[0][0]);
    }

    Journal& journal;
};

inline void attachTestStorage(JEffect& effect) {
    const JProductDescriptors product = test_product::descriptors();
    effect.setParameterStorage(std::make_unique<JParameterStorageBase>(), product.parameters, product.programs);
}
