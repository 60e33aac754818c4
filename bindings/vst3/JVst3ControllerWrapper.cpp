// The controller's life, its link to the processor, and its views.

#include "bindings/vst3/JVst3ControllerWrapper.h"

#include "bindings/vst3/Messages.h"
#include "bindings/vst3/base/Guarded.h"
#include "bindings/vst3/base/System.h"
#include "framework/editor/JGuiEditor.h"

using namespace Brontal;
using namespace Brontal::Vst;

// Life

FUnknown* JVst3ControllerWrapper::createInstance(const void* context) {
    // The cast picks one interface base, so that the way to FUnknown is unambiguous. The
    // controller keeps a reference to the environment, which must therefore outlive it.
    return static_cast<IEditController*>(new JVst3ControllerWrapper(*static_cast<const JVst3Environment*>(context)));
}

// The base goes first, and its failure leaves the timer unstarted.
Result JVst3ControllerWrapper::initialize(FUnknown* context) {
    if (const Result result = EditControllerEx1::initialize(context); result != kResultOk) return result;
    uiThread = System::currentThreadId();
    gestureTimer.start();
    return kResultOk;
}

// The timer stops first, so that no tick falls into the teardown. Open gestures end before the
// base terminates, so that the host hears an end for each begin, and the processor is told before
// the effect is forgotten.
Result JVst3ControllerWrapper::terminate() {
    gestureTimer.stop();
    endAllPendingGestures();
    endAllGestures();
    endLink();
    viewList.removeAll();
    return EditControllerEx1::terminate();
}

bool JVst3ControllerWrapper::isUiThread() const { return System::currentThreadId() == uiThread; }

bool JVst3ControllerWrapper::receiveNotification(FrameKit::CBaseObject* /*sender*/, const char* message) {
    if (message != FrameKit::kTimerFiredMessage) return false;
    const IPtr keepAlive(this);  // The host may let go of the plug-in when it hears a gesture end.
    showActiveFlag();            // Catches up with a change that came on another thread.
    onGestureTimer();
    return true;
}

// The link to the processor

Result JVst3ControllerWrapper::connect(IConnectionPoint* other) {
    const Result result = EditControllerEx1::connect(other);
    // An editor may have been opened before the two halves were linked. The processor can hear of
    // it only now.
    if (result == kResultOk) announceEditor();
    return result;
}

Result JVst3ControllerWrapper::disconnect(IConnectionPoint* other) {
    // The farewell travels over the connection, so it goes out before the base drops that. Another
    // peer's disconnect leaves the link alone.
    if (isConnectedTo(other)) endLink();
    return EditControllerEx1::disconnect(other);
}

void JVst3ControllerWrapper::endLink() {
    if (!editors.empty()) Messages::send(*this, Messages::kDisconnectEditor, editors.back());
    forgetEffect();
}

Result JVst3ControllerWrapper::notify(IMessage* message) {
    // The base answers first. Only kResultFalse, its answer to a message it did not handle, lets
    // the message through to the effect's own.
    if (const Result result = EditControllerEx1::notify(message); result != kResultFalse) return result;
    return guarded([&] { return onEffectMessage(*message); });
}

Result JVst3ControllerWrapper::onEffectMessage(IMessage& message) {
    const std::string_view id = idOf(message);
    if (id == Messages::kConnectEffect) {
        JEffect* effect = Messages::read<JEffect*>(message).value_or(nullptr);
        if (!effect) return kResultFalse;
        // Editors hear of the core before the storage. The announcement at the end completes the
        // link in the other direction, for an editor that was there before the effect.
        setFrameworkEffect(effect);
        attachStorage(effect->getParameterStorage());
        announceEditor();
        return kResultOk;
    }
    if (id == Messages::kMono || id == Messages::kStereo) {
        // The count is a member because the editors receive its address, and because a view made
        // later starts from it.
        channelCount = id == Messages::kMono ? kMonoChannels : kStereoChannels;
        tellEditors(JEffectNotification::kChannelCount, &channelCount);
        // Of any other effect, nobody would tell this controller when it goes.
        if (!frameworkEffect || Messages::read<JEffect*>(message) != frameworkEffect) return kResultFalse;
        // A bus change has replaced the storage to which the parameters point, so the effect is
        // asked for its present one.
        refreshParametersFromStorage(frameworkEffect->getParameterStorage());
        return kResultOk;
    }
    if (id == Messages::kDisconnectEffect) {
        forgetEffect();
        return kResultOk;
    }
    if (id == Messages::kActive) {
        const auto state = Messages::read<uintptr_t>(message);
        // Only the low byte decides: 1 is active, 0 is inactive, and so would 256 be. A message
        // without a value leaves the flag as it was.
        if (state) setActiveFlag(static_cast<uint8_t>(*state) != 0);
        return resultOf(state.has_value());
    }
    return kResultFalse;
}

void JVst3ControllerWrapper::setFrameworkEffect(JEffect* effect) {
    frameworkEffect = effect;
    tellEditors(JEffectNotification::kCoreAttached, effect ? effect->getPluginCore() : nullptr);
}

void JVst3ControllerWrapper::attachStorage(JParameterStorageBase* storage) {
    parameterStorage = storage;
    tellEditors(JEffectNotification::kStorageAttached, storage);
    buildParameters(storage);
}

void JVst3ControllerWrapper::forgetEffect() {
    // The reverse of connecting: editors and parameters give up the storage first, then the effect
    // that owns it.
    attachStorage(nullptr);
    setFrameworkEffect(nullptr);
}

// Views

IPlugView* JVst3ControllerWrapper::createView(const char* name) {
    if (!name || std::string_view(name) != kEditorViewName || !productFactory) return nullptr;

    IPlugView* created = nullptr;
    guarded([&] {
        // The smart pointer releases the view on each early return. The raw result is set in the
        // last step only, so that anything short of a complete view gives null.
        IPtr<EditorView> view = environment.createView(*this);
        auto* owner = dynamic_cast<JVst3View*>(view.get());
        std::unique_ptr<JGuiEditor> editor = owner ? productFactory->createEditor(owner) : nullptr;
        if (!editor) return kResultFalse;

        // The new editor must not start with a storage that a bus change has already deleted.
        followStorage();
        editor->handleMessage(JEffectNotification::kStorageAttached, parameterStorage);
        editor->handleMessage(JEffectNotification::kChannelCount, &channelCount);
        owner->setFrameworkEditor(std::move(editor));
        created = view.detach();
        return kResultOk;
    });
    return created;
}

void JVst3ControllerWrapper::connectEditor(JGuiEditor& editor) {
    editors.push_back(&editor);
    announceEditor();
}

void JVst3ControllerWrapper::disconnectEditor(JGuiEditor& editor) {
    std::erase(editors, &editor);
    // The processor drops its editor, whichever one is named here. With A and B open, closing A
    // makes it forget B too, and the announcement that follows gives B back.
    Messages::send(*this, Messages::kDisconnectEditor, &editor);
    announceEditor();
}

void JVst3ControllerWrapper::announceEditor() {
    if (!editors.empty()) Messages::send(*this, Messages::kConnectEditor, editors.back());
}

void JVst3ControllerWrapper::tellEditors(JEffectNotification code, void* data) {
    // The loop walks the list itself, so a handler must not connect or disconnect an editor.
    for (JGuiEditor* editor : editors) editor->handleMessage(code, data);
}

void JVst3ControllerWrapper::onViewAttached(EditorView* view) { attachedView = view; }

void JVst3ControllerWrapper::onViewRemoved(EditorView* view) {
    // A newer view may have been attached before the old one is removed, and must then stay the
    // attached one.
    if (attachedView == view) attachedView = nullptr;
}

// Not every host removes a view before it releases it.
void JVst3ControllerWrapper::onViewDestroyed(EditorView* view) {
    onViewRemoved(view);
    unregisterEditorView(view);
}

void JVst3ControllerWrapper::setActiveFlag(bool active) {
    activeFlag = active;
    // On another thread only the flag changes. The view is left alone until the timer's next tick.
    if (isUiThread()) showActiveFlag();
}

void JVst3ControllerWrapper::showActiveFlag() {
    if (auto* view = dynamic_cast<JVst3View*>(attachedView)) view->setActiveFlag(activeFlag);
}

bool JVst3ControllerWrapper::sendMessageToEffect(int32_t /*id*/, void* /*data*/) {
    return frameworkEffect && frameworkEffect->queryOption();
}

bool JVst3ControllerWrapper::getEffectInfo(JEffectProperty id, void* out) {
    if (id != JEffectProperty::kVuBuffer || !out) return frameworkEffect && frameworkEffect->getProperty(id, out);
    *static_cast<JVuBuffer**>(out) = &meterBuffer;
    return true;
}
