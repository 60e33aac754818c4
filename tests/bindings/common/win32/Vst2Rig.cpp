/*
 * Plays the host for a VST 2 editor under test, creating the plug-in with its own callback and
 * noting in words what the plug-in asks for. Requests go out through dispatch, and the plug-in's
 * calls come back to hostCallback, which finds the rig in the effect's user pointer. A drag needs
 * both directions: it queues its steps, and each idle call from the plug-in runs one of them.
 */
#include "bindings/vst2/editor/JVstPluginEditor.h"
#include "products/compressor/Parameters.h"
#include "tests/bindings/common/win32/Rigs.h"

namespace {

constexpr Vst2ProductConstants kVst2Product{.name = "Test",
                                            .parameterCount = compressor::kParameterCount,
                                            .programCount = compressor::kProgramCount,
                                            .meterCount = compressor::kMeterCount};

}  // namespace

Vst2Rig::Vst2Rig(Panel kind) : Rig(kind) {
    effect = createVst2Plugin(hostCallback, kVst2Product, attachVst2Editor);
    effect->user = this;
}

intptr_t Vst2Rig::hostCallback(AEffect* effect, HostOpcode opcode, int32_t index, intptr_t, void*, float) {
    auto* rig = effect ? static_cast<Vst2Rig*>(effect->user) : nullptr;
    // Without a rig, as in a call that passes no effect, the version request gets 1 and others get
    // 0.
    if (!rig) return opcode == audioMasterVersion;
    switch (opcode) {
        case audioMasterBeginEdit: rig->note("begin " + std::to_string(index)); return 1;
        case audioMasterAutomate: rig->note("set " + std::to_string(index)); return 1;
        case audioMasterEndEdit: rig->note("end " + std::to_string(index)); return 1;
        case audioMasterSizeWindow: rig->note("resize"); return 1;
        case audioMasterIdle: rig->runNextStep(); return 1;
        case audioMasterCanDo: return 1;
        default: return 0;
    }
}

intptr_t Vst2Rig::dispatch(EffectOpcode opcode, int32_t index, intptr_t value, void* pointer, float option) {
    return effect ? effect->dispatcher(effect, opcode, index, value, pointer, option) : 0;
}

void Vst2Rig::dispose() {
    // The member is emptied first, so a dispatch during the close answers 0 and a second dispose
    // does nothing.
    if (AEffect* closing = std::exchange(effect, nullptr)) closing->dispatcher(closing, effClose, 0, 0, nullptr, 0);
}

void Vst2Rig::idle() {
    pumpMessages();
    dispatch(effEditIdle);
}

bool Vst2Rig::wheel(float distance) {
    return dispatch(effVendorSpecific, kWheelRequestIndex, kWheelRequestValue, nullptr, distance);
}

JPoint Vst2Rig::size() {
    ERect* rect = nullptr;
    dispatch(effEditGetRect, 0, 0, &rect);
    return {rect->right, rect->bottom};
}

// The whole drag runs inside the press, so the steps come from the host's idle.
void Vst2Rig::drag(JPoint at, Steps steps) {
    pendingSteps = std::move(steps);
    pendingSteps.push_back([] { setButton(false); });
    TestWindow::pointAt(at.x, at.y);
    setButton(true);
    pumpMessages();
    // Steps that no idle call reached are dropped. The queued release may be among them, so the
    // button is released again here.
    pendingSteps.clear();
    setButton(false);
    pumpMessages();
}

void Vst2Rig::runNextStep() {
    if (pendingSteps.empty()) return;
    // Taken out of the queue before it runs, so an idle call from within the step goes on to the
    // next one.
    const auto step = std::move(pendingSteps.front());
    pendingSteps.pop_front();
    step();
}
