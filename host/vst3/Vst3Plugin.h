#pragma once

#include <atomic>
#include <vector>

#include "host/Plugin.h"
#include "host/vst3/Queues.h"
#include "host/vst3/Vst3Pair.h"

namespace host {

/// A VST 3 plug-in, treated as workstations treat one.
///
/// A value goes to the processor with the next block, and separately to the controller: at once in real time, but
/// during an offline render only when the host is idle or asks the plug-in something.
class Vst3Plugin final : public Plugin {
public:
    explicit Vst3Plugin(IPluginFactory& factory, Wiring wiring = {});
    ~Vst3Plugin() override;

    std::string name() override { return halves.name; }
    int32_t channelCount() override { return channels; }
    bool prepare(const Setup& setup) override;
    void setActive(bool state) override;
    void process(float** inputs, float** outputs, int32_t frames) override;

    int32_t parameterCount() override { return productParameters; }
    std::string parameterName(int32_t index) override;
    std::string parameterText(int32_t index) override;
    float getParameter(int32_t index) override;
    void setParameter(int32_t index, float value) override;

    Bytes saveState() override;
    bool restoreState(std::span<const uint8_t> state) override;

    std::optional<Size> editorSize() override;
    bool openEditor(void* parentWindow) override;
    void closeEditor() override;
    void idle() override;
    void setKnobMode(KnobMode knobMode) override;
    bool keyDown(const Key& key) override;
    bool keyUp(const Key& key) override;
    /// True when the editor used the turn, which is where the pointer is.
    bool turnWheel(float distance);

    Vst3Pair& pair() { return halves; }
    /// Null while no editor is open.
    IPlugView* view() const { return openView.get(); }

private:
    /// The latest value on its way to another thread. The order is relaxed, so that it hides none of the plug-in's
    /// races from a thread sanitizer.
    class Mailbox {
    public:
        void post(double value) { slot.store(value, std::memory_order_relaxed); }
        std::optional<double> take();

    private:
        static constexpr double kEmpty = -0x1p1000;
        std::atomic<double> slot = kEmpty;
    };

    struct Route {
        ParamID id = 0;
        Mailbox toProcessor;
        Mailbox toController;
    };

    void readParameterList();
    void readChannelCount();
    Route* routeOf(ParamID id);
    void updateController();
    bool sendKey(Result (VST3_CALL IPlugView::*entry)(char16_t, int16_t, int16_t), const Key& key);

    Vst3Pair halves;
    const IPtr<IAudioProcessor> processor = halves.audioProcessor();
    const IPtr<PlugFrame> frame = makeObject<PlugFrame>();
    IPtr<IPlugView> openView;

    std::vector<Route> routes;  ///< The product's parameters, then the read-only ones.
    int32_t productParameters = 0;
    int32_t channels = 0;
    ProcessMode mode = ProcessMode::kRealTime;
    bool active = false;

    // [audio]
    ParameterChanges inputChanges;
    ParameterChanges outputChanges;
    EventList events;
    ProcessContext transport{};
};

}  // namespace host
