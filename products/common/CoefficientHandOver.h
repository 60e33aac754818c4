#pragma once

#include <emmintrin.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>

/// A core's plain parameter values, as an update of its coefficients sees them.
template <size_t Count>
struct ParameterValues {
    std::array<float, Count> appliedParameters{};  ///< What the coefficients were last computed from.
    std::array<float, Count> targetParameters{};   ///< What they are to be computed from now.

    float operator[](int32_t index) const { return targetParameters[index]; }
    bool changed(int32_t index) const { return appliedParameters[index] != targetParameters[index]; }
};

/// Lets any number of threads change parameters while the audio thread runs on whole, consistent coefficients.
///
/// There are two sets: the design, kept here behind a flag, and the audio thread's own copy of it. Whoever takes the
/// flag first applies the values that are pending. Setters and the audio thread only try for it, so they never wait: a
/// setter that loses leaves its value pending, and a block that loses runs on the previous set. With nothing in the
/// way, every change is applied at once and heard in the next block.
template <typename Coefficients, size_t Count>
class CoefficientHandOver {
public:
    using Values = ParameterValues<Count>;
    /// Recomputes what depends on the changed values. It may run on the audio thread.
    using Update = int32_t (*)(Coefficients&, const Values&);

    explicit CoefficientHandOver(Update updateFunction) : update(updateFunction) {}

    /// [any] Ignores an index outside the count.
    void setParameter(int32_t index, float plain) {
        if (index < 0 || index >= int32_t{Count}) return;
        received[index] = plain;
        pending |= 1u << index;
        hasNews = true;
        if (tryToEnter()) leave();
    }

    /// [audio] Brings `own` up to date, unless someone is in the way. True when it now holds the result of a restart.
    bool fetch(Coefficients& own) {
        if (!hasNews || !tryToEnter()) return false;
        own = design;
        const bool restarted = restartIsUnfetched;
        restartIsUnfetched = false;
        // In this order, so that a setter which came in between is not forgotten.
        hasNews = false;
        if (pending != 0) hasNews = true;
        leave();
        return restarted;
    }

    /// [audio] Runs `change(design, values)` for the next fetch. False, with nothing done, when someone is in the way.
    template <typename Change>
    bool tryToChange(Change change) {
        if (!tryToEnter()) return false;
        change(design, values);
        changes.fetch_add(1, std::memory_order_release);
        hasNews = true;
        leave();
        return true;
    }

    /// [ui] Starts again from `initial`, to which every parameter is applied as if it had changed.
    void restart(const Coefficients& initial) {
        enter();
        design = initial;
        for (size_t i = 0; i < Count; ++i)
            values.appliedParameters[i] = values.targetParameters[i] == 0.0f ? 1.0f : 0.0f;
        applyTargets();
        restartIsUnfetched = true;
        hasNews = true;
        leave();
    }

    /// [any] How often the design has changed. Reads between two equal counts all saw one design.
    uint32_t changeCount() const { return changes.load(std::memory_order_acquire); }

    /// [ui] A copy of what `select(design)` answers. Keep it brief: no block takes a change meanwhile.
    template <typename Select>
    auto read(Select select) {
        enter();
        const auto result = select(static_cast<const Coefficients&>(design));
        leave();
        return result;
    }

private:
    static_assert(Count <= 32, "One bit of `pending` per parameter");

    bool tryToEnter() {
        if (busy.exchange(true, std::memory_order_acquire)) return false;
        for (uint32_t marks = pending.exchange(0); marks != 0; marks &= marks - 1) {
            const int index = std::countr_zero(marks);
            values.targetParameters[index] = received[index];
            applyTargets();
        }
        return true;
    }

    void enter() {
        while (!tryToEnter()) _mm_pause();
    }

    void leave() { busy.store(false, std::memory_order_release); }

    void applyTargets() {
        update(design, values);
        values.appliedParameters = values.targetParameters;
        changes.fetch_add(1, std::memory_order_release);
    }

    const Update update;
    std::array<std::atomic<float>, Count> received{};
    std::atomic<uint32_t> pending = 0;
    std::atomic<bool> hasNews = false;  ///< Spares an ordinary block the flag.
    std::atomic<bool> busy = false;
    std::atomic<uint32_t> changes = 0;

    // Only for the holder of `busy`.
    Values values;
    Coefficients design;
    bool restartIsUnfetched = false;
};
