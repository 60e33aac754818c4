/*
 * Declares a small recording product, a view without a window and a fixture for testing the VST3
 * binding from both ends. Tests set the shared settings, build an Instance and act on it as a
 * host; the Core behind the effect and the Editor inside the View keep what reached them. The
 * fixture resets the settings before each test and looks for leftovers after it, so an Instance
 * must be local to the test body.
 */
#pragma once

// A product that writes down what the binding does to it, and a view without a window.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bindings/vst3/JVst3ControllerWrapper.h"
#include "bindings/vst3/JVst3EffectWrapper.h"
#include "framework/editor/JGuiEditor.h"
#include "host/vst3/MemoryStream.h"
#include "host/vst3/Vst3Pair.h"
#include "tests/support/TestProduct.h"
#include "tests/support/gui/FakeBitmap.h"

namespace probe {

using namespace host;
using namespace test_product;
using namespace std::literals;

/// What a test may vary before it makes a pair. Each test starts from these values.
struct Settings {
    JVst3ProductConstants product{.name = "Probe",
                                  .kProductUniqueId = 0x01020304,
                                  .subcategory = "Fx",
                                  .channelCount = 2,
                                  .meterCount = 2,
                                  .takesMidi = false};
    // Handed to the binding as it stands: 0 gives no side chain, 1 gives a second input bus, and
    // with 3 an Instance cannot be built.
    int32_t sideChainMode = 0;
    bool hasEditor = true;
    bool hasCore = true;
    std::string extraChunk;
    // Milliseconds; wraps around after 0xFFFFFFFF.
    uint32_t now = 0;
};
// Shared by the test, the factory and the core. Values that shape the product must be set before
// the Instance is made, whereas the clock is read at each use.
inline Settings settings;

struct Core : JPluginCore {
    using Midi = std::array<int32_t, 4>;
    using JPluginCore::JPluginCore;

    void setSampleRate(double hertz) override { rate = hertz; }
    void setParameter(int32_t index, float value) override;
    int32_t processBlock(JAudioBlock* block) override;
    void midiMessage(uint8_t status, uint8_t data1, uint8_t data2, int32_t offset) override {
        midi.push_back({status, data1, data2, offset});
    }
    // Differs from the tail size below, so a mix-up of the two would be noticed.
    int32_t getLatency() const override { return 7; }
    int32_t getTailSize() const override { return 9; }
    int32_t getSideChainMode(int32_t, int32_t* mode) const override {
        *mode = settings.sideChainMode;
        return kDone;
    }

    double rate = 0.0;
    // Values in the parameter's own units, so a gain of 1.0 from the host appears here as 20.
    std::array<JShared<float>, kParameterCount> plain;
    // Its inputs stay null until a block arrives, which tells a test that the core was not called.
    JAudioBlock lastBlock;
    std::vector<Midi> midi;
    // Runs on whichever thread sets the parameter, inside that call. It may be left empty.
    std::function<void(int32_t index)> onParameter;
    float meterLevel = 0.25f;  ///< What each block shows on meter 1.
};

struct Editor : JGuiEditor {
    using JGuiEditor::JGuiEditor;

    void buildGui() override { builtFor.push_back(getChannelCount()); }
    // Null arrives when the link is cut, so the editor does not keep a core that may go away.
    void onCoreAttached(void* attached) override { core = static_cast<Core*>(attached); }
    /// Reads whatever it still points at, for a sanitizer to see.
    float touchEffect() const {
        // Either pointer may be missing while the link is down and then counts as 0.
        return (getParameterStorage() ? getParameterStorage()->getValue(kGain) : 0.0f) +
               (core ? core->plain[kGain].get() : 0.0f);
    }

    Core* core = nullptr;
    std::vector<int32_t> builtFor;  ///< The channel count at each opening.
};

class View final : public EditorView, public JVst3View {
public:
    explicit View(JVst3ControllerWrapper& controller) : EditorView(controller), owner(controller) {}
    // Runs while owner is still usable, so the controller is told before the editor is destroyed.
    ~View() override { setFrameworkEditor(nullptr); }

    // Needs a framework editor to be present; there is no check for null.
    Editor& editor() const { return static_cast<Editor&>(*frameworkEditor); }

    void setFrameworkEditor(std::unique_ptr<JGuiEditor> replacement) override;
    void setActiveFlag(bool state) override { active = state; }
    bool getEffectInfo(JEffectProperty id, void* out) override { return owner.getEffectInfo(id, out); }
    bool sendMessageToEffect(int32_t id, void* data) override { return owner.sendMessageToEffect(id, data); }
    void setParameterFromEditor(int32_t index, float normalized) override {
        // Opens a gesture for each change and does not close it. The controller merges repeated
        // begins and ends the gesture after the idle time, or when told to.
        owner.beginGesture(index);
        owner.setParameterFromEditor(index, normalized);
    }

    void resizeEditor(int32_t, int32_t) override {}
    void idle() override {}
    std::unique_ptr<JBitmapImp> createBitmapImp(const char* name) override;
    std::unique_ptr<JMatrixMenuImp> createMatrixMenuImp() override;
    std::unique_ptr<JTextEditImp> createTextEditImp() override;
    void* getModuleInstance() override { return nullptr; }
    void* getSystemWindow() override { return nullptr; }

    bool active = true;

private:
    void onAttachedToParent() override;

    JVst3ControllerWrapper& owner;
    std::unique_ptr<JGuiEditor> frameworkEditor;
};

IPtr<IPluginFactory> acquireFactory();

/// A connected pair, with the way into its insides.
struct Instance : Vst3Pair {
    explicit Instance(Wiring wiring = {});
    ~Instance();

    JVst3EffectWrapper& processor() const { return static_cast<JVst3EffectWrapper&>(*component.get()); }
    JVst3ControllerWrapper& editController() const { return static_cast<JVst3ControllerWrapper&>(*controller.get()); }
    // Looked up at each call, so a reference kept from an earlier call should not be used after
    // the effect has replaced its core.
    Core& core() const { return static_cast<Core&>(*effect->getPluginCore()); }

    IPtr<View> createView();
    IPtr<View> openView();
    // Asks for one bus on each side, which is refused by a product that has a side chain.
    Result arrange(Arrangement input, Arrangement output) {
        return processor().setBusArrangements(&input, 1, &output, 1);
    }
    // Leaves the list empty, so each check sees just the edits since the previous one.
    std::vector<Edit> takeEdits() { return std::exchange(edits, {}); }

    // Not owned. Fetched once during construction, so it must not be used after the component has
    // been terminated.
    JEffect* effect = nullptr;
    std::vector<Edit> edits;
};

/// Starts from the usual settings, and ends by checking that nothing is left of the product or of the host.
class Test : public testing::Test {
protected:
    Test() { settings = {}; }
    // Runs after the test body, when its local instances and views have already been destroyed.
    ~Test() override { EXPECT_TRUE(nothingIsLeft()); }

    static bool nothingIsLeft();
};

}  // namespace probe
