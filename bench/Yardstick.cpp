// Kept apart from the framework's own filters, so that no change to them moves the unit.

#include "bench/Measure.h"

namespace bench {
namespace {

constexpr int32_t kChannels = 2;
constexpr int32_t kSections = 5;

struct Cascade {
    struct Coefficients {
        // The feedback terms are added, so a1 and a2 already carry their signs. The poles lie at a
        // radius of about 0.95, the root of 0.91, so the filter is stable, and its gain at zero
        // frequency is 0.01 / 0.01 = 1.
        double b0 = 1.01, b1 = -1.9, b2 = 0.9, a1 = 1.9, a2 = -0.91;
    };
    struct State {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    };

    void operator()(float** inputs, float** outputs, int32_t frames) {
        for (int32_t n = 0; n < frames; ++n) {
            for (int32_t channel = 0; channel < kChannels; ++channel) {
                double x = inputs[channel][n];
                for (int32_t section = 0; section < kSections; ++section) {
                    const Coefficients& c = coefficients[section];
                    // Each channel and section has its own history, which lasts from one block to
                    // the next.
                    State& s = states[channel][section];
                    const double y = c.b0 * x + c.b1 * s.x1 + c.b2 * s.x2 + c.a1 * s.y1 + c.a2 * s.y2;
                    s.x2 = s.x1;
                    s.x1 = x;
                    s.y2 = s.y1;
                    s.y1 = y;
                    x = y;
                }
                outputs[channel][n] = static_cast<float>(x);
            }
        }
    }

    Coefficients coefficients[kSections];
    State states[kChannels][kSections];
};

}  // namespace

// Starts with an empty history. Copying the workload copies the filter state with it.
Workload yardstick() { return {Cascade{}}; }

}  // namespace bench
