/*
 * Supplies the plug-in under test and the parts of the rigs that both formats share. The factory
 * defined here makes a real compressor effect, but gives it the panel that the newest rig asked
 * for and hands that rig a pointer to it. The spy's input turns into lines of text and, where
 * wanted, into parameter edits that travel through the wrapper to the host's side.
 */
#include "tests/bindings/common/win32/Rigs.h"

#include "bindings/common/ModuleHandle.h"
#include "bindings/vst2/JVstParameterStorage.h"
#include "products/compressor/JHxpPluginFactory.h"

namespace {

// Globals, because `createEditor` is told only of the wrapper. A rig's editor must therefore be
// made before the next rig is built.
Rig* gNewestRig = nullptr;
Rig::Panel gWantedPanel{};

class Factory final : public ProductFactory<compressor::JMarisel7281Effect, compressor::Marisel7281,
                                            JVstParameterStorage, compressor::kParameters, compressor::kPrograms> {
public:
    Factory() : ProductFactory({.parameterCount = compressor::kParameterCount, .replacingChannels = 2}) {}

    std::unique_ptr<JGuiEditor> createEditor(JEditorWrapper* wrapper) override {
        auto panel =
            gWantedPanel == Rig::Panel::kSpy ? std::make_unique<SpyPanel>(wrapper) : compressor::createPanel(wrapper);
        // The caller owns the panel, so this pointer is good only as long as the editor lives.
        gNewestRig->panel = panel.get();
        return panel;
    }
};

template <typename... Numbers>
std::string describe(const std::string& what, Numbers... numbers) {
    // `describe("down", 20, 30, 1, 0)` gives "down 20 30 1 0"; fractions are cut off.
    return (what + ... + (" " + std::to_string(static_cast<int>(numbers))));
}

}  // namespace

std::unique_ptr<JHxpFactory> createHxpPluginFactory() { return std::make_unique<Factory>(); }

void SpyPanel::buildGui() { addViewToRoot(std::make_unique<JPane>(this))->setRect({0, 0, 120, 80}); }

bool SpyPanel::mouseWheel(const JWheelInput& wheel) {
    lines.push_back(describe("wheel", wheel.point.x, wheel.point.y, wheel.distance));
    return edit();
}

bool SpyPanel::note(const std::string& what, const JMouseInput& mouse) {
    lines.push_back(describe(what, mouse.point.x, mouse.point.y, mouse.buttons, mouse.modifiers));
    return usesInput;
}

bool SpyPanel::note(const std::string& what, const JKeyInput& key) {
    lines.push_back(describe(what, key.character, key.key, key.modifiers));
    return edit();
}

bool SpyPanel::edit() {
    // The list is emptied before the first edit, so input arriving inside an edit does not set the
    // parameters again.
    for (const int32_t index : std::exchange(edits, {})) getEditorWrapper()->setParameterFromEditor(index, 0.5f);
    return usesInput;
}

Rig::Rig(Panel kind) {
    moduleHandle = GetModuleHandleW(nullptr);
    gNewestRig = this;
    gWantedPanel = kind;
}

void Rig::note(const std::string& call) {
    // Only the note is left out for a repeat; `onCall` still runs every time.
    if (calls.empty() || calls.back() != call) calls.push_back(call);
    if (onCall) onCall(call);
}

void Rig::setButton(bool down) { mouse_event(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); }
