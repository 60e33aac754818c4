// The processor's life, its link to the controller, and its buses.

#include "bindings/vst3/JVst3EffectWrapper.h"

#include "bindings/vst3/ClassIds.h"
#include "bindings/vst3/Messages.h"
#include "bindings/vst3/base/Guarded.h"
#include "bindings/vst3/base/WideStringCache.h"
#include "framework/editor/JGuiEditor.h"

using namespace Brontal;
using namespace Brontal::Vst;

namespace {

constexpr int32_t kMidiChannels = 1;
constexpr int32_t kReservedPoints = 1024;

/// What `JEffect::getSideChainMode` answers.
enum SideChainMode : int32_t { kNoSideChain = 0, kMonoSideChain = 1, kStereoSideChain = 2 };

const char16_t* wide(const char* literal) { return gWideStringCache.text(literal); }

bool bothHave(int32_t speakers, Arrangement input, Arrangement output) {
    // Only the number of speakers counts, so a pair other than plain left and right passes for
    // stereo as well.
    return speakerCount(input) == speakers && speakerCount(output) == speakers;
}

}  // namespace

// Life

FUnknown* JVst3EffectWrapper::createInstance(const void* context) {
    const auto& environment = *static_cast<const JVst3Environment*>(context);
    return static_cast<IAudioProcessor*>(new JVst3EffectWrapper(environment.product));
}

JVst3EffectWrapper::JVst3EffectWrapper(const JVst3ProductConstants& constants) : product(constants) {
    // The host finds the controller by this identifier. It is derived from the product's number
    // and name, so the controller has to be registered under the identifier that the same two
    // give.
    setControllerClass(makeClassFuid(product.kProductUniqueId, product.name, true));
}

// For a host that releases the processor without terminating it.
JVst3EffectWrapper::~JVst3EffectWrapper() { deleteEffect(); }

Result JVst3EffectWrapper::initialize(FUnknown* context) {
    // The base goes by the context, and would let a host that has none replace an effect that is in use.
    if (frameworkEffect) return kResultFalse;
    if (const Result result = AudioEffect::initialize(context); result != kResultOk) return result;

    const Result result = guarded([this] { return createEffect(); });
    if (result != kResultOk) {
        // createEffect may have stopped halfway. Effect and buses are both removed, so that a
        // later attempt does not add the buses a second time.
        deleteEffect();
        removeAllBuses();
        return result;
    }
    announceEffect();  // In case the host has connected the two halves already.
    return kResultOk;
}

// The steps depend on each other: the storage and the core need the effect, the effect is opened
// once it has its parts, and the side chain expects the main input to be there already. A failure
// at any step returns at once and leaves the tidying to initialize.
Result JVst3EffectWrapper::createEffect() {
    const Arrangement speakers = product.channelCount != 0 ? kStereo : kSpeakerM;
    addMainBuses(speakers, speakers);
    if (product.takesMidi) addEventInput(wide("Midi In"), kMidiChannels, BusType::kMain, BusInfo::kDefaultActive);

    if (productFactory) frameworkEffect = productFactory->createEffect(this);
    if (!frameworkEffect) return kOutOfMemory;
    parameterStorage = productFactory->createParameterStorage(*frameworkEffect, kMonoChannels);
    auto core = productFactory->createPluginCore(frameworkEffect.get());
    if (!parameterStorage || !core) return kOutOfMemory;
    frameworkEffect->createVuBuffer(product.meterCount);
    if (product.takesMidi) frameworkEffect->createMidiEvent();
    frameworkEffect->setPluginCore(std::move(core));
    frameworkEffect->open();

    if (const Result result = addSideChainBus(speakerCount(speakers)); result != kResultOk) return result;
    // Room for the points is made here, ahead of processing.
    return resultOf(parameterChanges.reserve(kReservedPoints) == kDone);
}

Result JVst3EffectWrapper::terminate() {
    // Comes before the base's part, so that the controller can still be told that the effect goes.
    deleteEffect();
    return AudioEffect::terminate();
}

void JVst3EffectWrapper::deleteEffect() {
    // Controller and editor let go before the effect is closed and deleted, since both hold bare
    // pointers. A second call, as from the destructor after terminate, finds no effect and sends
    // nothing.
    endLink();
    if (frameworkEffect) frameworkEffect->close();
    frameworkEffect.reset();
    parameterStorage = nullptr;
    hasSideChainBus = false;
}

Result JVst3EffectWrapper::setupProcessing(const ProcessSetup& setup) {
    if (frameworkEffect) {
        frameworkEffect->setSampleRate(setup.sampleRate);
        frameworkEffect->setBlockSize(setup.maxSamplesPerBlock);
    }
    return AudioEffect::setupProcessing(setup);
}

Result JVst3EffectWrapper::setActive(Bool8 state) {
    if (frameworkEffect) frameworkEffect->setActive(state != 0);
    // Sent with or without an effect. Whatever nonzero number the host passes, the message carries
    // 1, as the controller looks at the low byte alone.
    Messages::send(*this, Messages::kActive, uintptr_t{state != 0});
    return kResultOk;
}

// The link to the controller

Result JVst3EffectWrapper::connect(IConnectionPoint* other) {
    if (const Result result = AudioEffect::connect(other); result != kResultOk) return result;
    // The host may connect before or after it initializes. Without an effect there is nothing to
    // announce yet, and initialize does it later.
    return frameworkEffect ? announceEffect() : kResultOk;
}

Result JVst3EffectWrapper::disconnect(IConnectionPoint* other) {
    // The controller must hear of the effect's end while the connection still stands.
    if (isConnectedTo(other)) endLink();
    return AudioEffect::disconnect(other);
}

Result JVst3EffectWrapper::announceEffect() {
    // The effect goes ahead of the channel count, because the controller refreshes its parameters
    // only for an effect that it already knows.
    const Result result = Messages::send(*this, Messages::kConnectEffect, frameworkEffect.get());
    const AudioBus* input = audioInputAt(0);
    if (!input) return result;
    // Anything but the mono speaker is announced as stereo.
    return announceChannelCount(input->arrangement() == kSpeakerM ? kMonoChannels : kStereoChannels);
}

Result JVst3EffectWrapper::announceChannelCount(int32_t channels) {
    const char* id = channels == kMonoChannels ? Messages::kMono : Messages::kStereo;
    // The message's name carries the count. Its content is the effect, by which the controller
    // recognizes its own.
    return Messages::send(*this, id, frameworkEffect.get());
}

void JVst3EffectWrapper::endLink() {
    if (frameworkEffect) Messages::send(*this, Messages::kDisconnectEffect, frameworkEffect.get());
    // Returns only when no other thread is using the editor any more, so that its owner may then
    // delete it.
    frameworkEditor.set(nullptr);
}

Result JVst3EffectWrapper::notify(IMessage* message) {
    if (const Result result = AudioEffect::notify(message); result != kResultFalse) return result;

    const std::string_view id = idOf(*message);
    if (id == Messages::kConnectEditor) {
        const auto editor = Messages::read<JGuiEditor*>(*message);
        // A message without an editor leaves the present one in place.
        if (editor) frameworkEditor.set(*editor);
        return resultOf(editor.has_value());
    }
    if (id == Messages::kDisconnectEditor) {
        // Whichever editor the message names, the present one is dropped. The controller then
        // announces the newest of those that remain.
        frameworkEditor.set(nullptr);
        return kResultOk;
    }
    return kResultFalse;
}

// Buses

void JVst3EffectWrapper::addMainBuses(Arrangement input, Arrangement output) {
    // The input alone decides the names of both buses.
    const bool isMono = input == kSpeakerM;
    addAudioInput(wide(isMono ? "Mono In" : "Stereo In"), input, BusType::kMain, BusInfo::kDefaultActive);
    addAudioOutput(wide(isMono ? "Mono Out" : "Stereo Out"), output, BusType::kMain, BusInfo::kDefaultActive);
}

Result JVst3EffectWrapper::addSideChainBus(int32_t mainChannels) {
    int32_t mode = kNoSideChain;
    // The effect chooses the side chain by the number of main channels, so it is asked again after
    // each change of that number.
    if (frameworkEffect->getSideChainMode(mainChannels, &mode) != kDone) return kResultFalse;
    // The side chain must become the second input, directly after the main one. This also keeps it
    // from being added twice.
    if (audioInputs.itemCount() != 1) return kResultFalse;

    hasSideChainBus = mode == kMonoSideChain || mode == kStereoSideChain;
    // No side chain is a good answer, but a mode outside the three known ones is a failure.
    if (!hasSideChainBus) return resultOf(mode == kNoSideChain);
    // An auxiliary bus without the default-active flag: the host has to switch it on.
    addAudioInput(wide("SideChain In"), mode == kMonoSideChain ? kSpeakerM : kStereo, BusType::kAux, 0);
    return kResultOk;
}

Result JVst3EffectWrapper::setBusArrangements(const Arrangement* inputs, int32_t inputCount, const Arrangement* outputs,
                                              int32_t outputCount) {
    // The host describes all buses, so a side chain raises the expected inputs to two. Only the
    // main pair is then passed on.
    const int32_t expectedInputs = hasSideChainBus ? 2 : 1;
    if (product.channelCount != kStereoChannels || inputCount != expectedInputs || outputCount != 1)
        return kResultFalse;
    if (!frameworkEffect || !audioInputAt(0)) return kResultFalse;
    return guarded([&] { return changeLayout(inputs[0], outputs[0]); });
}

// A layout that is neither mono nor stereo throughout is refused, yet leaves the processor in
// stereo. One speaker in and two out, for example, makes both tests false: channels becomes 2, the
// buses are stereo, and the answer is kResultFalse.
Result JVst3EffectWrapper::changeLayout(Arrangement input, Arrangement output) {
    const bool isMono = bothHave(kMonoChannels, input, output);
    const bool isStereo = bothHave(kStereoChannels, input, output);
    const int32_t channels = isMono ? kMonoChannels : kStereoChannels;
    frameworkEffect->setChannelCounts(channels, channels);

    std::optional<JPoint> reopenAt;
    // An open editor works with the storage that is about to be replaced. It is closed first, and
    // its position kept for reopening.
    if (JGuiEditor* editor = frameworkEditor.get(); editor && editor->isOpen()) {
        reopenAt = editor->getPosition();
        editor->close();
    }
    replaceStorage(channels);

    Result result = kResultOk;
    // The buses are rebuilt only if the number of channels changes, whereas the storage is
    // replaced each time.
    if (speakerCount(audioInputAt(0)->arrangement()) != channels) {
        const Arrangement usual = isMono ? kSpeakerM : kStereo;
        removeAudioBuses();
        addMainBuses(isStereo ? input : usual, isStereo ? output : usual);
        // Removing the audio buses took the side chain along. It is added again once the new main
        // input exists.
        result = addSideChainBus(channels);
    }
    if (reopenAt) refreshEditorAfterBusChange(*reopenAt, channels);

    // Last: the controller passes this on to the host, which may look at the buses or remove the view straight away.
    announceChannelCount(channels);
    // A failure of the side chain takes precedence over the verdict on the layout.
    return result != kResultOk ? result : resultOf(isMono || isStereo);
}

void JVst3EffectWrapper::replaceStorage(int32_t channels) {
    std::vector<float> values;
    // Copied out beforehand, because the old storage does not survive the making of the new one.
    parameterStorage->copyValuesTo(values);
    // Without memory for a new storage, the effect keeps the one it has.
    productFactory->createParameterStorage(*frameworkEffect, channels);
    parameterStorage = frameworkEffect->getParameterStorage();
    // The values return by index and through the effect, not straight into the storage. An index
    // must therefore mean the same parameter in both layouts.
    for (int32_t i = 0; i < std::ssize(values); ++i) frameworkEffect->setParameter(i, values[i]);
}

void JVst3EffectWrapper::refreshEditorAfterBusChange(JPoint position, int32_t channels) {
    JGuiEditor* editor = frameworkEditor.get();
    if (!editor) return;
    editor->handleMessage(JEffectNotification::kStorageAttached, parameterStorage);
    // The address is that of a local variable, so the editor must read the count during the call
    // and not keep the pointer.
    editor->handleMessage(JEffectNotification::kChannelCount, &channels);
    // Opened last, so that the editor starts with the new storage and count.
    if (!editor->isOpen()) editor->open(position);
}

// The effect's way out

bool JVst3EffectWrapper::notifyEditor(JEffectNotification code, void* data) {
    // The editor cannot be withdrawn while it handles the message, since whoever withdraws it
    // waits. For the same reason the handler must not bring about a withdrawal on its own thread:
    // it would wait for itself.
    return frameworkEditor.use([&](JGuiEditor& editor) { return editor.handleMessage(code, data); });
}

bool JVst3EffectWrapper::queryEditor(int32_t id, void** out) {
    // The same protection covers the query, but not the object that it returns, which may go with
    // the editor afterwards.
    return frameworkEditor.use([&](JGuiEditor& editor) { return editor.queryObject(id, out); });
}

bool JVst3EffectWrapper::getTimeInfo(JTimeInfo* out) {
    *out = timeInfo;
    // The structure is filled in either case. A sample rate of zero marks it as holding no usable
    // time.
    return timeInfo.sampleRate != 0.0;
}

int32_t JVst3EffectWrapper::getHostInfo(char* name) {
    Text128 wideName = {};
    const auto host = hostApplication();
    // On failure the caller's buffer is left untouched.
    if (!host || host->getName(wideName) != kResultOk) return kNotDone;
    // The buffer must hold kHostNameSize characters, for all of them are cleared. Nothing of an
    // earlier, longer text can remain behind a short name.
    std::fill_n(name, kHostNameSize, '\0');
    UString(wideName).copyTo8({name, kHostNameSize});
    return kDone;
}
