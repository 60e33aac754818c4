#pragma once

#include <array>
#include <cstddef>

#include "products/common/Runs.h"

namespace equaliser {

/// A series of up to `Capacity` biquads that belong to someone else, put together for one run.
template <size_t Capacity>
class Cascade {
public:
    void append(const JBiquadCoefficients& coefficients, JBiquadState<JSamplePair>& state) {
        sections[count++] = {&coefficients, &state};
    }

    void clear() { count = 0; }

    /// Two sections to a pass: one alone waits for its own output, and three no longer fit in the registers.
    void process(Run run) const {
        size_t next = 0;
        for (; next + 1 < count; next += 2) pass(run, sections[next], sections[next + 1]);
        if (next < count) pass(run, sections[next]);
    }

private:
    struct Section {
        const JBiquadCoefficients* coefficients;
        JBiquadState<JSamplePair>* state;
    };

    /// A section's copy, which can stay in registers.
    struct Running {
        explicit Running(const Section& section)
            : coefficients(*section.coefficients), state(*section.state), home(*section.state) {}
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() { home = state; }

        JSamplePair operator()(JSamplePair x) { return processBiquad(x, coefficients, state); }

        const JBiquadCoefficients coefficients;
        JBiquadState<JSamplePair> state;
        JBiquadState<JSamplePair>& home;
    };

    static void pass(Run run, const Section& only) {
        Running filter(only);
        for (JSamplePair& x : run) x = filter(x);
    }

    static void pass(Run run, const Section& first, const Section& second) {
        Running early(first);
        Running late(second);
        for (JSamplePair& x : run) x = late(early(x));
    }

    std::array<Section, Capacity> sections;
    size_t count = 0;
};

}  // namespace equaliser
