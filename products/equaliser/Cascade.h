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

    /// From the third sample on, the early section's inputs are still in the run, and the late one's are the early
    /// one's outputs. So only the four outputs stay in registers, which leaves enough of them on i386. Each output
    /// goes into the run two samples late, when no input needs its place any more.
    static void pass(Run run, const Section& first, const Section& second) {
        if (run.size() < 2) {
            Running early(first);
            Running late(second);
            for (JSamplePair& x : run) x = late(early(x));
            return;
        }
        const JBiquadCoefficients e = *first.coefficients;
        const JBiquadCoefficients l = *second.coefficients;
        JBiquadState<JSamplePair> early = *first.state;
        JBiquadState<JSamplePair> late = *second.state;
        for (size_t n = 0; n < 2; ++n) processBiquad(processBiquad(run[n], e, early), l, late);

        JSamplePair early1 = early.y1, early2 = early.y2, late1 = late.y1, late2 = late.y2;
        for (size_t n = 2; n < run.size(); ++n) {
            const JSamplePair middle = biquadOutput(e, run[n], run[n - 1], run[n - 2], early1, early2);
            const JSamplePair y = biquadOutput(l, middle, early1, early2, late1, late2);
            run[n - 2] = late2;
            early2 = early1;
            early1 = middle;
            late2 = late1;
            late1 = y;
        }
        const size_t last = run.size() - 1;
        *first.state = {.x1 = run[last], .x2 = run[last - 1], .y1 = early1, .y2 = early2};
        *second.state = {.x1 = early1, .x2 = early2, .y1 = late1, .y2 = late2};
        run[last - 1] = late2;
        run[last] = late1;
    }

    std::array<Section, Capacity> sections;
    size_t count = 0;
};

}  // namespace equaliser
