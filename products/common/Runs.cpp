/*
 * Carries audio between separate float channels and the pairs of doubles that the cores process.
 * Both directions take four frames at a time and then the remainder singly, and both turn what is
 * not finite into 0. Only the way in also limits the level.
 */
#include "products/common/Runs.h"

namespace {

constexpr size_t kFloatsPerRegister = 4;

/// Looks at the exponent as an integer, which no not-a-number can make raise an exception.
__m128 finiteOrZero(__m128 x) {
    // Infinity has every exponent bit set and no fraction bit, so its pattern is the mask itself.
    // A float with all those bits set is infinite or not a number.
    const __m128i exponentMask = _mm_castps_si128(_mm_set1_ps(std::numeric_limits<float>::infinity()));
    const __m128i notFinite = _mm_cmpeq_epi32(_mm_and_si128(_mm_castps_si128(x), exponentMask), exponentMask);
    return _mm_andnot_ps(_mm_castsi128_ps(notFinite), x);
}

/// Finite, and within the input's headroom. Below it every sample passes as it is.
__m128 admitted(__m128 x) {
    const __m128 headroom = _mm_set1_ps(static_cast<float>(kInputHeadroom));
    // Zeroing comes first: the minimum returns its second operand for a not-a-number, which would
    // then enter at full headroom.
    return _mm_max_ps(_mm_min_ps(finiteOrZero(x), headroom), _mm_sub_ps(_mm_setzero_ps(), headroom));
}

/// From and to two frames as floats: left, right, left, right.
void widen(__m128 frames, JSamplePair* pairs) {
    pairs[0] = _mm_cvtps_pd(frames);
    pairs[1] = _mm_cvtps_pd(_mm_movehl_ps(frames, frames));
}
__m128 narrow(const JSamplePair* pairs) { return _mm_movelh_ps(_mm_cvtpd_ps(pairs[0]), _mm_cvtpd_ps(pairs[1])); }

constexpr std::array<float, kMaxRunLength> kSilence{};

}  // namespace

void readRun(const float* const* inputs, int32_t channelCount, int32_t start, Run run) {
    const float* left = inputs[0] + start;
    // The silence is not offset by `start`, so it need only be as long as one run.
    const float* right = channelCount > 1 ? inputs[1] + start : kSilence.data();
    size_t n = 0;
    for (; n + kFloatsPerRegister <= run.size(); n += kFloatsPerRegister) {
        const __m128 lefts = admitted(_mm_loadu_ps(left + n));
        const __m128 rights = admitted(_mm_loadu_ps(right + n));
        // The low halves give l0 r0 l1 r1 and the high halves l2 r2 l3 r3, which keeps the frames
        // in order.
        widen(_mm_unpacklo_ps(lefts, rights), &run[n]);
        widen(_mm_unpackhi_ps(lefts, rights), &run[n + 2]);
    }
    // One to three frames may remain, and loading four would read past the end of the run.
    for (; n < run.size(); ++n) run[n] = _mm_cvtps_pd(admitted(_mm_setr_ps(left[n], right[n], 0.0f, 0.0f)));
}

void writeRun(Run run, float* const* outputs, int32_t channelCount, int32_t start) {
    std::array<float, kMaxRunLength> unused;
    float* left = outputs[0] + start;
    float* right = channelCount > 1 ? outputs[1] + start : unused.data();
    size_t n = 0;
    for (; n + kFloatsPerRegister <= run.size(); n += kFloatsPerRegister) {
        // Tested after narrowing, because a double too large for a float becomes infinite only
        // there.
        const __m128 early = finiteOrZero(narrow(&run[n]));
        const __m128 late = finiteOrZero(narrow(&run[n + 2]));
        _mm_storeu_ps(left + n, _mm_shuffle_ps(early, late, _MM_SHUFFLE(2, 0, 2, 0)));
        _mm_storeu_ps(right + n, _mm_shuffle_ps(early, late, _MM_SHUFFLE(3, 1, 3, 1)));
    }
    for (; n < run.size(); ++n) {
        const __m128 frame = finiteOrZero(_mm_cvtpd_ps(run[n]));
        left[n] = frame[0];
        right[n] = frame[1];
    }
}
