// The processor on the audio thread.

#include <span>

#include "bindings/vst3/JVst3EffectWrapper.h"
#include "bindings/vst3/ParameterIds.h"
#include "framework/core/JMidiEvent.h"
#include "framework/dsp/Numbers.h"

using namespace Brontal;
using namespace Brontal::Vst;

namespace {

constexpr int32_t kDataBits = 7;
constexpr int32_t kMaxData = (1 << kDataBits) - 1;
// Two data bytes of 7 bits each make a 14-bit value, so this is 16383.
constexpr int32_t kMaxPitchBend = (1 << 2 * kDataBits) - 1;

/// `JTimeInfo` has these at the same places.
constexpr uint32_t kCarriedStateBits =
    ProcessContext::kPlaying | ProcessContext::kCycleActive | ProcessContext::kRecording |
    ProcessContext::kHasSystemTime | ProcessContext::kHasQuarterPosition | ProcessContext::kHasTempo |
    ProcessContext::kHasBarPosition | ProcessContext::kHasCycle | ProcessContext::kHasTimeSignature |
    ProcessContext::kHasSmpte | ProcessContext::kHasClock;

// The fraction is cut off, not rounded: 0.5 of 127 gives 63, and 0.999 gives 126. The clamp
// catches values that a host sends from outside 0..1.
int32_t scaled(double normalized, int32_t max) { return std::clamp(truncateToInt(normalized * max), 0, max); }

// A missing bus, a missing array and a bus without channels all become an empty span, so callers
// need no null checks of their own.
std::span<float*> channelsOf(const AudioBusBuffers* bus) {
    if (!bus || !bus->channels || bus->numChannels <= 0) return {};
    return {bus->channels, static_cast<size_t>(bus->numChannels)};
}

/// For a bus that is not active, hosts leave out the array or the buffers in it.
bool hasBuffers(const AudioBusBuffers* bus) {
    // A single missing buffer makes the whole bus count as having none.
    const auto channels = channelsOf(bus);
    return !channels.empty() && std::ranges::find(channels, nullptr) == channels.end();
}

// This may get a bus with some buffers missing, so it tests each. A frame count of zero or less
// writes nothing.
void silence(std::span<float*> channels, int32_t frames) {
    for (float* channel : channels) {
        if (channel) std::fill_n(channel, frames, 0.0f);
    }
}

}  // namespace

// The list of points, the notes and the time are renewed before the effect runs, because the
// effect is given this block's list by address.
Result JVst3EffectWrapper::process(ProcessData& data) {
    // The first block after a render still has its points applied: the controller may not have caught up yet.
    const bool isOffline = data.processMode == ProcessMode::kOffline;
    // In a run of offline, real-time, real-time, the latch is set for the first two blocks and
    // clear for the third, as long as all three have buses.
    if (isOffline || previousProcessMode == ProcessMode::kOffline) offlineLatch = true;

    parameterChanges.clear();
    applyInputParameterChanges(data.inputParameterChanges);
    sendInputEvents(data.inputEvents);
    copyProcessContext(data.processContext);

    const Result result = frameworkEffect ? processAudio(data) : kResultOk;
    // A block without buses leaves both fields alone. If one comes between a render and the next
    // real block, that real block still finds the latch set and has its points applied.
    if (data.numInputs > 0 && data.numOutputs > 0) {
        publishMeterValues(data.outputParameterChanges);
        offlineLatch = isOffline;
        previousProcessMode = data.processMode;
    }
    return result;
}

// Needs an effect, which `process` checks. Only the first bus of each direction is the main one; a
// second input can only be the side chain.
Result JVst3EffectWrapper::processAudio(ProcessData& data) {
    const AudioBusBuffers* input = data.numInputs > 0 ? data.inputs : nullptr;
    AudioBusBuffers* output = data.numOutputs > 0 ? data.outputs : nullptr;

    if (data.numSamples <= 0 || !hasBuffers(input) || !hasBuffers(output)) {
        // No block reaches the effect here, so the points are applied directly; the next `process`
        // clears the list and they would be lost.
        if (offlineLatch) frameworkEffect->getPluginCore()->applyParameterChanges(&parameterChanges);
        // The buffers are written as floats, which is right for 32-bit samples only.
        if (data.symbolicSampleSize == SampleSize::k32Bit) silence(channelsOf(output), data.numSamples);
        return kResultOk;
    }

    JAudioBlock block{
        .processMode = offlineLatch ? JProcessMode::kOffline : static_cast<JProcessMode>(data.processMode),
        .sampleSize = static_cast<JSampleSize>(data.symbolicSampleSize),
        .inputs = input->channels,
        .outputs = output->channels,
        .numInputChannels = input->numChannels,
        .numOutputChannels = output->numChannels,
        .numSamples = data.numSamples,
        .silenceFlags = input->silenceFlags,
        .parameterChanges = &parameterChanges};
    // Buffers alone do not make the side chain active: the bus must also have been declared and
    // switched on.
    if (data.numInputs == 2 && hasBuffers(&data.inputs[1])) {
        const AudioBus* declared = audioInputAt(1);
        block.sideChainInputs = data.inputs[1].channels;
        block.numSideChainChannels = data.inputs[1].numChannels;
        block.sideChainActive = declared && declared->isActive();
    }

    frameworkEffect->idle();
    const int32_t done = frameworkEffect->processBlock(&block);
    // The flags went in as the input's. What the effect leaves in the block describes the output,
    // so an effect that does not touch them passes the input's silence on.
    output->silenceFlags = block.silenceFlags;
    return resultOf(done == kDone);
}

// Goes through one parameter after the other, so the points are in order of time only within a
// queue: offset 100 of the first queue is added before offset 0 of the second.
void JVst3EffectWrapper::applyInputParameterChanges(IParameterChanges* changes) {
    const int32_t queueCount = changes ? changes->getParameterCount() : 0;
    for (int32_t q = 0; q < queueCount; ++q) {
        IParamValueQueue* queue = changes->getParameterData(q);
        if (!queue) continue;
        const ParamID id = queue->getParameterId();
        for (int32_t i = 0, pointCount = queue->getPointCount(); i < pointCount; ++i) {
            int32_t sampleOffset = 0;
            double value = 0.0;
            if (queue->getPoint(i, sampleOffset, value) == kResultOk) applyInputPoint(id, sampleOffset, value);
        }
    }
}

// The range of the identifier decides: stored parameters join the block's list, and MIDI
// controllers become messages at once. Meter identifiers match no branch and are dropped, since
// their values only travel outwards.
void JVst3EffectWrapper::applyInputPoint(ParamID id, int32_t sampleOffset, double value) {
    if (ParameterIds::isStored(id)) {
        applyBypassParameter(id);
        parameterChanges.addPoint(sampleOffset, id, static_cast<float>(value));
    } else if (id == ParameterIds::kFirstMidi + IMidiMapping::kPitchBend) {
        // The low 7 bits go first, then the high 7. A value of 0.25 gives 4095, sent as 127 and
        // 31; `sendMidi` cuts the first argument down to its low half.
        const int32_t bend = scaled(value, kMaxPitchBend);
        sendMidi(JMidiStatus::kPitchBend, bend, bend >> kDataBits, sampleOffset);
    } else if (id >= ParameterIds::kFirstMidi && id <= ParameterIds::kFirstMidi + kMaxData) {
        // The distance from the start of the range is the controller number: `kFirstMidi` + 7 with
        // a value of 0.5 sends controller 7 with 63.
        sendMidi(JMidiStatus::kControlChange, id - ParameterIds::kFirstMidi, scaled(value, kMaxData), sampleOffset);
    }
}

// The value is the storage's, where the controller or a restored state has put it.
void JVst3EffectWrapper::applyBypassParameter(int32_t index) {
    // `setState` comes through here too, so a restored bypass takes the same path as an automated
    // one. Parameters without the bypass flag change nothing.
    if (!parameterStorage || !(parameterStorage->getFlags(index) & JParameterFlags::kBypass)) return;
    bypassState = parameterStorage->getPlainValue(index) != 0.0f;
    frameworkEffect->setBypass(bypassState);
}

// Only the start and end of notes are passed on. An event that cannot be fetched is skipped
// without giving up on the rest.
void JVst3EffectWrapper::sendInputEvents(IEventList* events) {
    const int32_t count = events ? events->getEventCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        Event event{};
        if (events->getEvent(i, event) != kResultOk) continue;
        if (event.type == EventType::kNoteOn) {
            sendMidi(JMidiStatus::kNoteOn, event.noteOn.pitch, scaled(event.noteOn.velocity, kMaxData),
                     event.sampleOffset);
        } else if (event.type == EventType::kNoteOff) {
            sendMidi(JMidiStatus::kNoteOff, event.noteOff.pitch, scaled(event.noteOff.velocity, kMaxData),
                     event.sampleOffset);
        }
    }
}

// The mask keeps each data byte within 7 bits. It wraps instead of clamping, so 128 becomes 0, and
// pitch bend relies on this to drop its upper half.
void JVst3EffectWrapper::sendMidi(uint8_t status, int32_t data1, int32_t data2, int32_t sampleOffset) {
    if (frameworkEffect) frameworkEffect->midiMessage(status, data1 & kMaxData, data2 & kMaxData, sampleOffset);
}

// The reset comes first so that a block without a context does not show the position and tempo of
// an earlier one. Fields are copied whether or not the host filled them in; the flags tell which
// ones count.
void JVst3EffectWrapper::copyProcessContext(const ProcessContext* context) {
    timeInfo = {};
    if (!context) return;
    timeInfo = {.samplePosition = static_cast<double>(context->samplePosition),
                .sampleRate = context->sampleRate,
                .nanoSeconds = static_cast<double>(context->systemNanoseconds),
                .quarterPosition = context->quarterPosition,
                .tempo = context->tempo,
                .barStartPosition = context->barPosition,
                .cycleStart = context->cycleStart,
                .cycleEnd = context->cycleEnd,
                .timeSigNumerator = context->timeSigNumerator,
                .timeSigDenominator = context->timeSigDenominator,
                .smpteOffset = context->smpteSubframes,
                .smpteFrameRate = static_cast<int32_t>(context->framesPerSecond),
                .samplesToNextClock = context->samplesToNextClock,
                .flags = static_cast<int32_t>(context->state & kCarriedStateBits)};
}

// Each channel gets one point at offset 0, under its own identifier. A channel for which the host
// returns no queue is left out.
void JVst3EffectWrapper::publishMeterValues(IParameterChanges* changes) {
    const JVuBuffer* meters = frameworkEffect ? frameworkEffect->getVuBuffer() : nullptr;
    if (!changes || !meters) return;
    for (int32_t channel = 0; channel < meters->getChannelCount(); ++channel) {
        int32_t position = 0;
        IParamValueQueue* queue = changes->addParameterData(ParameterIds::kFirstMeter + channel, position);
        // A normalised value lies in 0..1, whatever a loud input makes the meter show; hosts refuse or clip others.
        if (queue) queue->addPoint(0, clampToUnit(meters->getValue(channel)), position);
    }
}
