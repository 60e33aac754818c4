/*
 * Plays the host for a VST 3 editor under test, acting as component handler and as the view's
 * frame, so that edits and resize requests come back to the rig. The constructor fills the storage
 * and the controller before it creates the view; open then gives the panel its storage and
 * attaches the view to the test window.
 */
#include "bindings/vst3/view/JVst3EditorViewWrapper.h"
#include "products/compressor/Parameters.h"
#include "tests/bindings/common/win32/Rigs.h"
#include "tests/support/timers/ManualTimers.h"

namespace {

constexpr JVst3ProductConstants kVst3Product{"Test", 1, "Fx", 2, compressor::kMeterCount, false};
constexpr JVst3Environment kEnvironment{kVst3Product, [] { return uint32_t{1}; },
                                        Brontal::Vst::JVst3EditorViewWrapper::create};

}  // namespace

Vst3Rig::Vst3Rig(Panel kind) : Rig(kind), controller(Brontal::makeObject<JVst3ControllerWrapper>(kEnvironment)) {
    const JProductDescriptors tables{compressor::kParameters, compressor::kPrograms};
    storage.initialize(tables.parameters, tables.programs);
    controller->initialize(static_cast<IComponentHandler*>(this));
    controller->setComponentHandler(this);
    view = decltype(view)::adopt(controller->createView("editor"));
    view->setFrame(this);
}

void Vst3Rig::open() {
    panel->setParameterStorage(&storage);
    view->attached(window.handle(), Brontal::kWindowHandlePlatform);
}

void Vst3Rig::dispose() {
    // The view goes before the controller that created it.
    view.reset();
    if (const auto closing = std::move(controller)) closing->terminate();
}

void Vst3Rig::idle() {
    // Timers fire by hand and before the messages, so what a timer posts is handled in the same
    // call.
    manual_timers::fire();
    pumpMessages();
}

JPoint Vst3Rig::size() {
    Brontal::ViewRect rect{};
    view->getSize(&rect);
    return {rect.right, rect.bottom};
}

void Vst3Rig::drag(JPoint at, Steps steps) {
    TestWindow::pointAt(at.x, at.y);
    // Press and release become steps of their own, so each is followed by messages and an idle
    // like the rest.
    steps.push_front([] { setButton(true); });
    steps.push_back([] { setButton(false); });
    for (const auto& step : steps) {
        step();
        pumpMessages();
        idle();
    }
}

Brontal::Result Vst3Rig::answer(const std::string& call) {
    note(call);
    return Brontal::kResultOk;
}
