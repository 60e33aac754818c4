/*
 * Runs a VST 3 processor and controller as one `Plugin`. Parameter values cross between them
 * through a pair of mailboxes per route: `process` empties `toProcessor` into the block's changes
 * and posts the processor's output to `toController`. The controller is not touched from
 * `process`; `updateController` delivers those values later, and methods that read or replace
 * state call it first. Setup happens while inactive, and `prepare` must succeed before blocks are
 * processed.
 */
#include "host/vst3/Vst3Plugin.h"

#include <algorithm>

#include "host/vst3/MemoryStream.h"

namespace host {
namespace {

constexpr double kTempo = 120.0;

// Keeps the low byte of each unit, so ASCII survives while U+20AC becomes the byte 0xAC.
std::string narrowed(std::u16string_view text) {
    std::string narrow;
    for (const char16_t unit : text) narrow += static_cast<char>(unit);
    return narrow;
}

// Sets the lowest `channels` bits, one per speaker: 2 gives binary 11 and 6 gives 63. Mono has its
// own speaker instead of the first bit.
Arrangement arrangementOf(int32_t channels) { return channels == 1 ? kSpeakerM : (Arrangement{1} << channels) - 1; }

}  // namespace

std::optional<double> Vst3Plugin::Mailbox::take() {
    // The plain load spares an empty slot the costlier exchange. The exchange reads and empties in
    // one step, so a value posted meanwhile is either taken or left for next time, and the second
    // check covers a slot emptied in between.
    if (slot.load(std::memory_order_relaxed) == kEmpty) return std::nullopt;
    const double value = slot.exchange(kEmpty, std::memory_order_relaxed);
    return value == kEmpty ? std::nullopt : std::optional(value);
}

// Life

Vst3Plugin::Vst3Plugin(IPluginFactory& factory, Wiring wiring) : halves(factory, wiring) {
    // Just changes are sent to the processor, but all three kinds of edit are recorded.
    halves.handler->onEdit = [this](const Edit& edit) {
        Route* route = routeOf(edit.parameter);
        if (route && edit.kind == Edit::Kind::kChange) route->toProcessor.post(edit.value);
        record(edit);
    };
    // The controller starts out knowing nothing of the processor's state, so it is given that
    // before its parameters are used. No routes exist yet, so the update inside `saveState` does
    // nothing.
    MemoryStream state(saveState());
    halves.controller->setComponentState(&state);
    readParameterList();
    readChannelCount();
}

Vst3Plugin::~Vst3Plugin() {
    closeEditor();
    setActive(false);
    // The callback captures `this`, and the plug-in may still call the handler while the halves
    // are taken down.
    halves.handler->onEdit = nullptr;
}

void Vst3Plugin::readParameterList() {
    routes = std::vector<Route>(halves.controller->getParameterCount());
    for (int32_t i = 0; i < std::ssize(routes); ++i) {
        ParameterInfo info{};
        require(halves.controller->getParameterInfo(i, info), "it does not describe one of its parameters");
        routes[i].id = info.id;
        // Ends as one past the last writable parameter: writable, read-only, writable, read-only
        // gives 3.
        if (!(info.flags & ParameterInfo::kReadOnly)) productParameters = i + 1;
        // Blocks then find their queues ready-made.
        inputChanges.add(info.id, 0.0);
        outputChanges.add(info.id, 0.0);
    }
}

void Vst3Plugin::readChannelCount() {
    Arrangement arrangement = 0;
    require(processor->getBusArrangement(BusDirection::kOutput, 0, arrangement), "it has no audio output");
    channels = speakerCount(arrangement);
}

bool Vst3Plugin::prepare(const Setup& setup) {
    // VST 3 allows bus arrangements and processing setup to change only while the component is
    // inactive.
    setActive(false);
    updateController();
    const Arrangement wanted = arrangementOf(setup.channels > 0 ? setup.channels : channels);
    const Result arranged = processor->setBusArrangements(&wanted, 1, &wanted, 1);
    // Read even after a refusal, because the processor may have settled on a different
    // arrangement; `channels` then tells what it really has.
    readChannelCount();
    if (arranged != kResultOk) return false;
    for (const BusDirection direction : {BusDirection::kInput, BusDirection::kOutput}) {
        halves.component->activateBus(MediaType::kAudio, direction, 0, true);
    }

    mode = setup.offline ? ProcessMode::kOffline : ProcessMode::kRealTime;
    if (processor->setupProcessing({mode, SampleSize::k32Bit, setup.maxFrames, setup.sampleRate}) != kResultOk)
        return false;
    // Assigning the whole context also puts the sample position back to its initial value.
    transport = {
        .state = ProcessContext::kPlaying | ProcessContext::kHasTempo, .sampleRate = setup.sampleRate, .tempo = kTempo};
    setActive(true);
    return true;
}

void Vst3Plugin::setActive(bool state) {
    if (std::exchange(active, state) == state) return;
    // Processing stops before the component is deactivated and starts after it is activated, so it
    // never runs on an inactive component.
    if (!state) processor->setProcessing(false);
    halves.component->setActive(state);
    if (state) processor->setProcessing(true);
}

// Audio

void Vst3Plugin::process(float** inputs, float** outputs, int32_t frames) {
    inputChanges.clear();
    outputChanges.clear();
    for (Route& route : routes) {
        // At most one value per parameter enters a block from here, at offset 0.
        if (const auto value = route.toProcessor.take()) inputChanges.add(route.id, *value);
    }

    AudioBusBuffers input{.numChannels = channels, .channels = inputs};
    AudioBusBuffers output{.numChannels = channels, .channels = outputs};
    ProcessData data{.processMode = mode,
                     .symbolicSampleSize = SampleSize::k32Bit,
                     .numSamples = frames,
                     .numInputs = 1,
                     .numOutputs = 1,
                     .inputs = &input,
                     .outputs = &output,
                     .inputParameterChanges = &inputChanges,
                     .outputParameterChanges = &outputChanges,
                     .inputEvents = &events,
                     .processContext = &transport};
    require(processor->process(data), "it refuses a block");
    // Advanced after the call, so the processor sees the position of the block's first sample:
    // with blocks of 512, 0 and then 512.
    transport.samplePosition += frames;

    // The null returned past the last queue in use ends the loop.
    for (int32_t i = 0; const ValueQueue* queue = outputChanges.getParameterData(i); ++i) {
        // As a strict host does: a normalised value lies in 0..1.
        for (const ValueQueue::Point& point : queue->points) {
            require(point.value >= 0.0 && point.value <= 1.0 ? kResultOk : kResultFalse,
                    "it sends a value outside 0..1");
        }
        Route* route = routeOf(queue->id);
        // The controller needs just the final value of the block, so earlier points are checked
        // but not passed on.
        if (route && !queue->points.empty()) route->toController.post(queue->points.back().value);
    }
}

// Parameters and state

Vst3Plugin::Route* Vst3Plugin::routeOf(ParamID id) {
    // The pointer stays valid because `routes` is sized once, during construction.
    const auto found = std::ranges::find(routes, id, &Route::id);
    return found == routes.end() ? nullptr : &*found;
}

void Vst3Plugin::updateController() {
    for (Route& route : routes) {
        if (const auto value = route.toController.take()) halves.controller->setParamNormalized(route.id, *value);
    }
}

std::string Vst3Plugin::parameterName(int32_t index) {
    ParameterInfo info{};
    halves.controller->getParameterInfo(index, info);
    return narrowed(info.title);
}

std::string Vst3Plugin::parameterText(int32_t index) {
    Text128 text = {};
    halves.controller->getParamStringByValue(index, getParameter(index), text);
    return narrowed(text);
}

float Vst3Plugin::getParameter(int32_t index) {
    // Brings in what the processor has sent, so the answer is not older than the last finished
    // block.
    updateController();
    return static_cast<float>(halves.controller->getParamNormalized(index));
}

void Vst3Plugin::setParameter(int32_t index, float value) {
    Route* route = routeOf(index);
    if (route) route->toProcessor.post(value);
    // Offline, the controller hears of the value at the next `updateController`; otherwise it is
    // told at once. The processor's copy is posted in both cases.
    if (route && mode == ProcessMode::kOffline) return route->toController.post(value);
    halves.controller->setParamNormalized(index, value);
}

Bytes Vst3Plugin::saveState() {
    updateController();
    MemoryStream stream;
    require(halves.component->getState(&stream), "it does not save its state");
    return stream.bytes;
}

bool Vst3Plugin::restoreState(std::span<const uint8_t> state) {
    // Empties the mailboxes to the controller now, so an old output value is not delivered over
    // the restored state.
    updateController();
    MemoryStream stream(state);
    if (halves.component->setState(&stream) != kResultOk) return false;
    // Values from before the recall must not undo it.
    for (Route& route : routes) route.toProcessor.take();
    // The component's reading moved the position, and the controller has to read the same bytes
    // from the start.
    stream.position = 0;
    return halves.controller->setComponentState(&stream) == kResultOk;
}

// The editor

std::optional<Size> Vst3Plugin::editorSize() {
    // With no editor open, a temporary view is created just to be measured, and released on
    // return.
    const auto asked = openView ? openView : IPtr<IPlugView>::adopt(halves.controller->createView(kEditorViewName));
    ViewRect rect{};
    if (!asked || asked->getSize(&rect) != kResultOk) return std::nullopt;
    return Size{rect.right - rect.left, rect.bottom - rect.top};
}

bool Vst3Plugin::openEditor(void* parentWindow) {
    closeEditor();
    const auto created = IPtr<IPlugView>::adopt(halves.controller->createView(kEditorViewName));
    if (!created || created->isPlatformTypeSupported(kWindowHandlePlatform) != kResultTrue) return false;
    // Set before attaching, so the view can already ask for a resize while it is being attached.
    created->setFrame(frame.get());
    if (ViewRect size{}; created->getSize(&size) != kResultOk) return false;
    if (created->attached(parentWindow, kWindowHandlePlatform) != kResultOk) return false;
    // Stored last, so after any failure above the plug-in counts as having no open editor.
    openView = created;
    return true;
}

void Vst3Plugin::closeEditor() {
    // Emptying `openView` first means that calls arriving during `removed` find no editor, while
    // `closing` keeps the view alive to the end.
    const IPtr<IPlugView> closing = std::move(openView);
    if (!closing) return;
    closing->removed();
    closing->setFrame(nullptr);
}

// The editor idles on a timer of its own.
void Vst3Plugin::idle() { updateController(); }

void Vst3Plugin::setKnobMode(KnobMode knobMode) {
    // The interface is optional; a controller without it ignores the knob mode.
    if (const auto extended = query<IEditController2>(halves.controller.get())) {
        extended->setKnobMode(static_cast<Brontal::Vst::KnobMode>(knobMode));
    }
}

bool Vst3Plugin::sendKey(Result (VST3_CALL IPlugView::*entry)(char16_t, int16_t, int16_t), const Key& key) {
    const auto modifiers =
        static_cast<int16_t>((key.shift ? KeyModifier::kShift : 0) | (key.control ? KeyModifier::kCommand : 0));
    // The step through uint8_t prevents sign extension: a signed char holding 0xE9 becomes 0x00E9,
    // not 0xFFE9.
    const char16_t character = static_cast<uint8_t>(key.character);
    // True just when the view reports that it used the key, so the caller can handle it otherwise.
    return openView && (view()->*entry)(character, static_cast<int16_t>(key.virtualKey), modifiers) == kResultTrue;
}

bool Vst3Plugin::keyDown(const Key& key) { return sendKey(&IPlugView::onKeyDown, key); }

bool Vst3Plugin::keyUp(const Key& key) { return sendKey(&IPlugView::onKeyUp, key); }

bool Vst3Plugin::turnWheel(float distance) { return openView && openView->onWheel(distance) == kResultTrue; }

}  // namespace host
