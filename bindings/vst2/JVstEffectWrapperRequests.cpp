/*
 * Answers private requests that arrive through the host's vendor-specific call. The index picks
 * the request, and the pointer leads to a record that serves as both question and answer. Most
 * handlers go through serveForParameter() or serveByCore(), which check that the needed parts and
 * the parameter exist before any work is done. The outcome returns to the caller as the number
 * behind a VendorAnswer.
 */
#include "bindings/vst2/JVstEffectWrapper.h"
#include "framework/core/Containers.h"

namespace {

constexpr IdentityRecord kOwnIdentity{.tag = {'M', 'P', 'X', 'H'}, .number = 6};

VendorAnswer doneOrDeclined(bool done) { return done ? VendorAnswer::kDone : VendorAnswer::kDeclined; }

}  // namespace

intptr_t JVstEffectWrapper::vendorSpecific(int32_t index, intptr_t value, void* pointer, float option) {
    // A wheel message is recognised by index and value together, and its distance comes in option.
    // Without an editor it is treated like any other index.
    if (getEditor() && index == kWheelRequestIndex && value == kWheelRequestValue) return getEditor()->onWheel(option);
    return static_cast<intptr_t>(handleVendorRequest(VendorRequest{index}, pointer));
}

VendorAnswer JVstEffectWrapper::handleVendorRequest(VendorRequest request, void* data) {
    using enum VendorRequest;
    // The request alone decides which record type the pointer is cast to, so the caller must pass
    // the record that belongs to it.
    if (!data) return VendorAnswer::kNotAvailable;
    switch (request) {
        case kIdentity: return answerIdentity(*static_cast<IdentityRecord*>(data));
        case kNormalizedToPlain: return requestNormalizedToPlain(*static_cast<ConversionRecord*>(data));
        case kPlainToNormalized: return requestPlainToNormalized(*static_cast<ConversionRecord*>(data));
        case kPushMeterValue: return requestPushMeterValue(*static_cast<MeterRecord*>(data));
        case kParameterName: return requestParameterName(*static_cast<NameRecord*>(data));
        case kParameterRange: return requestParameterRange(*static_cast<RangeRecord*>(data));
        case kCoreValuePair: return requestCoreValuePair(*static_cast<ValuePairRecord*>(data));
        case kCoreValuePair2: return requestCoreValuePair2(*static_cast<ValuePairRecord*>(data));
        case kWriteCoreFile: return requestWriteCoreFile(*static_cast<FileRecord*>(data));
    }
    // Reached by an index that matches no request.
    return VendorAnswer::kNotAvailable;
}

template <typename Serve>
VendorAnswer JVstEffectWrapper::serveForParameter(int32_t index, Serve serve) const {
    if (!storage) return VendorAnswer::kNotAvailable;
    if (!storage->hasParameter(index)) return VendorAnswer::kOutOfRange;
    // Runs only for a parameter that exists, so the handlers below need no range check of their
    // own, and a refused request leaves the record unchanged.
    serve();
    return VendorAnswer::kDone;
}

template <typename Serve>
VendorAnswer JVstEffectWrapper::serveByCore(int32_t index, Serve serve) const {
    JPluginCore* const core = effect->getPluginCore();
    if (!storage || !core) return VendorAnswer::kNotAvailable;
    // Unlike in serveForParameter(), the callback supplies the answer, because the core itself may
    // decline.
    return storage->hasParameter(index) ? serve(*core) : VendorAnswer::kOutOfRange;
}

VendorAnswer JVstEffectWrapper::answerIdentity(IdentityRecord& identity) {
    identity = kOwnIdentity;
    return VendorAnswer::kDone;
}

VendorAnswer JVstEffectWrapper::requestNormalizedToPlain(ConversionRecord& conversion) const {
    const int32_t index = conversion.index;
    return serveForParameter(index, [&] {
        // Two steps: from the host's scale to the normalized one, then to the plain value.
        // requestPlainToNormalized() takes the same steps backwards.
        conversion.plain = storage->normalizedToPlain(index, storage->fromHostValue(index, conversion.normalized));
    });
}

VendorAnswer JVstEffectWrapper::requestPlainToNormalized(ConversionRecord& conversion) const {
    const int32_t index = conversion.index;
    return serveForParameter(index, [&] {
        conversion.normalized = storage->toHostValue(index, storage->plainToNormalized(index, conversion.plain));
    });
}

VendorAnswer JVstEffectWrapper::requestPushMeterValue(const MeterRecord& meter) const {
    JVuBuffer* const meters = effect->getVuBuffer();
    if (!meters) return VendorAnswer::kNotAvailable;
    // With 2 channels, 0 and 1 are accepted and 2 is out of range.
    if (meter.channel < 0 || meter.channel >= meters->getChannelCount()) return VendorAnswer::kOutOfRange;
    meters->push(meter.channel, meter.value, 0);
    meters->consumeDue();
    return VendorAnswer::kDone;
}

VendorAnswer JVstEffectWrapper::requestParameterName(NameRecord& name) const {
    // The length passed leaves room for the closing zero.
    return serveForParameter(name.index, [&] { storage->getName(name.index, name.name, countOf(name.name) - 1); });
}

VendorAnswer JVstEffectWrapper::requestParameterRange(RangeRecord& range) const {
    return serveForParameter(range.index, [&] {
        range.minimum = storage->getMin(range.index);
        range.maximum = storage->getMax(range.index);
    });
}

VendorAnswer JVstEffectWrapper::requestCoreValuePair(ValuePairRecord& pair) const {
    return serveByCore(pair.index, [&](JPluginCore& core) {
        // The core writes straight into the caller's record; its false becomes kDeclined.
        return doneOrDeclined(core.getRequestValuePair(pair.index, &pair.a, &pair.b));
    });
}

VendorAnswer JVstEffectWrapper::requestCoreValuePair2(ValuePairRecord& pair) const {
    return serveByCore(pair.index, [&](JPluginCore& core) {
        return doneOrDeclined(core.getRequestValuePair2(pair.index, &pair.a, &pair.b));
    });
}

VendorAnswer JVstEffectWrapper::requestWriteCoreFile(const FileRecord& file) const {
    if (!file.path) return VendorAnswer::kNotAvailable;
    // Opening empties the file, so it comes after everything that could refuse the request.
    return serveByCore(file.index, [&](JPluginCore& core) {
        // The stream is owned here and lent to the core for the one call, so the core must not
        // keep the pointer. It is deleted before the answer reaches the caller.
        const std::unique_ptr<JStream> stream = openFileForWriting(file.path);
        if (!stream) return VendorAnswer::kNotAvailable;
        return doneOrDeclined(core.writeRequestFile(file.index, file.value, stream.get()));
    });
}
