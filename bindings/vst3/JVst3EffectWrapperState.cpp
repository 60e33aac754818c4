// The processor's state, as hosts keep it in songs and presets.

#include <array>
#include <bit>

#include "bindings/vst3/JVst3EffectWrapper.h"
#include "bindings/vst3/JVst3Stream.h"
#include "bindings/vst3/base/Guarded.h"

using namespace Brontal;

namespace {

/// The header and each value are one of these.
using Record = std::array<char, 4>;
constexpr int32_t kRecordBytes = sizeof(Record);
constexpr Record kHeader = {'2', '6', '2', '0'};

static_assert(std::endian::native == std::endian::little, "a value's record is the float as it lies in memory");

// A short write is a failure even when the stream reports success, and it is not continued.
Result write(IBStream& stream, const Record& record) {
    int32_t done = 0;
    const Result result = stream.write(record.data(), kRecordBytes, &done);
    return result != kResultOk ? result : resultOf(done == kRecordBytes);
}

/// A stream may hand a record over in pieces; giving up on it then would put all that follow out of step.
Result read(IBStream& stream, Record& record) {
    // If the stream gives 3 bytes and then 1, the second pass asks for the 1 that is left.
    for (int32_t filled = 0; filled < kRecordBytes;) {
        int32_t done = 0;
        const Result result = stream.read(record.data() + filled, kRecordBytes - filled, &done);
        if (result != kResultOk) return result;
        // A stream at its end may report success with no bytes, and the loop would then never
        // finish.
        if (done <= 0) return kResultFalse;
        filled += done;
    }
    return kResultOk;
}

}  // namespace

Result JVst3EffectWrapper::getState(IBStream* state) {
    if (!state) return kInvalidArgument;
    // The header goes out before the storage is checked, so a failed call may already have written
    // 4 bytes.
    if (const Result result = write(*state, kHeader); result != kResultOk) return result;
    if (!parameterStorage) return kResultFalse;

    for (int32_t i = 0; i < parameterStorage->getParameterCount(); ++i) {
        const Result result = write(*state, std::bit_cast<Record>(parameterStorage->getValue(i)));
        if (result != kResultOk) return result;
    }
    // The effect's own data starts right after the last value, with no length or mark between
    // them.
    return guarded([&] {
        JVst3Stream rest(*state);
        frameworkEffect->writeExtraChunk(&rest);
        return kResultOk;
    });
}

Result JVst3EffectWrapper::setState(IBStream* state) {
    if (!state) return kInvalidArgument;
    Record record{};
    if (const Result result = read(*state, record); result != kResultOk) return result;
    if (!parameterStorage) return kResultFalse;

    for (int32_t i = 0; i < parameterStorage->getParameterCount(); ++i) {
        // A parameter whose record cannot be read keeps its value, and the loop goes on. With 10
        // parameters, a state that ends after the header and 6 values sets 0 to 5 only.
        if (read(*state, record) != kResultOk) continue;
        frameworkEffect->setParameter(i, std::bit_cast<float>(record));
        // This must follow `setParameter`, because it takes the bypass from the storage and not
        // from the record.
        applyBypassParameter(i);
    }
    return guarded([&] {
        JVst3Stream rest(*state);
        frameworkEffect->readExtraChunk(&rest);
        return kResultOk;
    });
}
