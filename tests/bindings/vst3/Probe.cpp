/*
 * Supplies the product that the binding hosts during the tests, and the helpers that build a
 * connected pair around it. The binding asks createHxpPluginFactory for a Factory, which makes the
 * effect, core, editor and storage according to the shared settings. Instance then picks the
 * effect out of the finished pair and begins recording edits. Core and View pass calls on to their
 * framework bases or the controller, keeping what a test wants to read.
 */
#include "tests/bindings/vst3/Probe.h"

#include "bindings/vst3/PluginFactory.h"
#include "bindings/vst3/base/CPluginFactory.h"
#include "framework/core/JStream.h"
#include "framework/graphics/JMatrixMenuImp.h"
#include "framework/graphics/JTextEditImp.h"
#include "tests/support/timers/ManualTimers.h"

namespace probe {
namespace {

struct Effect : JEffect {
    using JEffect::JEffect;

    void writeExtraChunk(JStream* stream) override {
        stream->write(settings.extraChunk.data(), static_cast<int32_t>(settings.extraChunk.size()));
    }
    void readExtraChunk(JStream* stream) override {
        // The extra chunk is written without a length, so reading takes all that remains of the
        // stream.
        settings.extraChunk.resize(stream->getSize() - stream->tell());
        stream->read(settings.extraChunk.data(), static_cast<int32_t>(settings.extraChunk.size()));
    }
};

/// It lives for as long as any processor or controller does.
struct Factory : JHxpFactory {
    Factory() { exists = true; }
    ~Factory() override { exists = false; }

    std::unique_ptr<JEffect> createEffect(JEffectWrapper* wrapper) override {
        return std::make_unique<Effect>(wrapper);
    }
    std::unique_ptr<JPluginCore> createPluginCore(JEffect* owner) override {
        // A null core plays a product that could not be built, which initialize reports as
        // kOutOfMemory.
        return settings.hasCore ? std::make_unique<Core>(owner) : nullptr;
    }
    std::unique_ptr<JGuiEditor> createEditor(JEditorWrapper* wrapper) override {
        return settings.hasEditor ? std::make_unique<Editor>(wrapper) : nullptr;
    }
    std::unique_ptr<JParameterStorageBase> newParameterStorage() override {
        static constexpr JTextTableRow kUnits[] = {{5, 0, "Tone"}, {}};
        auto storage = std::make_unique<JParameterStorageBase>();
        storage->addTextTableEntries(kUnits);
        return storage;
    }
    JProductDescriptors describeParameters(int32_t) override { return descriptors(); }

    // Set by the constructor and cleared by the destructor, so nothingIsLeft can see whether the
    // product has been unloaded.
    static inline bool exists = false;
};

// The clock is a function that reads settings.now at each call, so moving it affects pairs that
// already exist.
const JVst3Environment kEnvironment{
    settings.product, [] { return settings.now; },
    [](JVst3ControllerWrapper& controller) -> IPtr<EditorView> { return makeObject<View>(controller); }};

}  // namespace

void Core::setParameter(int32_t index, float value) {
    // Stored before the callback runs, so the callback sees the new value. An index out of range
    // throws.
    plain.at(index) = value;
    if (onParameter) onParameter(index);
}

int32_t Core::processBlock(JAudioBlock* block) {
    // A shallow copy: its channel pointers refer to the host's buffers and are valid for as long
    // as those are.
    lastBlock = *block;
    if (vuBuffer) vuBuffer->push(1, meterLevel, 0);
    return JPluginCore::processBlock(block);
}

void View::setFrameworkEditor(std::unique_ptr<JGuiEditor> replacement) {
    // The controller must let go of the old editor before the assignment below destroys it.
    // Passing null just takes the editor down, as the destructor does.
    if (frameworkEditor) owner.disconnectEditor(*frameworkEditor);
    frameworkEditor = std::move(replacement);
    if (frameworkEditor) owner.connectEditor(*frameworkEditor);
}

void View::onAttachedToParent() {
    editor().open({});
    // Fetches the core for an editor that opens when the link already exists; later changes arrive
    // through onCoreAttached.
    getEffectInfo(JEffectProperty::kPluginCore, &editor().core);
    EditorView::onAttachedToParent();
}

std::unique_ptr<JBitmapImp> View::createBitmapImp(const char* name) {
    return std::make_unique<FakeBitmapImp>(name, 0, 0);
}
std::unique_ptr<JMatrixMenuImp> View::createMatrixMenuImp() { return nullptr; }
std::unique_ptr<JTextEditImp> View::createTextEditImp() { return nullptr; }

IPtr<IPluginFactory> acquireFactory() { return IPtr<IPluginFactory>::adopt(acquirePluginFactory(kEnvironment)); }

Instance::Instance(Wiring wiring) : Vst3Pair(*acquireFactory(), wiring) {
    editController().getEffectInfo(JEffectProperty::kEffect, &effect);
    // Recording starts after the pair is connected, so edits made while connecting are not kept. A
    // test that installs its own onEdit replaces this one.
    handler->onEdit = [this](const Edit& edit) { edits.push_back(edit); };
}

// The edits vector is destroyed before the Vst3Pair base takes the pair down, so an edit reported
// during that teardown must not reach it.
Instance::~Instance() { handler->onEdit = nullptr; }

// The cast holds because kEnvironment makes each view a View. Without an editor the result is
// null.
IPtr<View> Instance::createView() { return IPtr<View>::adopt(static_cast<View*>(controller->createView("editor"))); }

IPtr<View> Instance::openView() {
    IPtr<View> view = createView();
    view->attached(nullptr, kWindowHandlePlatform);
    return view;
}

bool Test::nothingIsLeft() {
    // The product, the binding's factory, the host's objects and the running timers must all be
    // gone.
    return !Factory::exists && !gPluginFactory && liveHostObjects == 0 && manual_timers::periods().empty();
}

}  // namespace probe

std::unique_ptr<JHxpFactory> createHxpPluginFactory() { return std::make_unique<probe::Factory>(); }
