/*
 * Presents a VST 2.4 effect as a `Plugin`. Simple requests are answered inline, either from fields
 * of the `AEffect` or through its function pointers, and the rest become opcodes sent by
 * `dispatch`. State goes through the chunk calls, with the bank as the part that `saveState` and
 * `restoreState` use.
 */
#pragma once

#include "bindings/vst2/interface/AEffect.h"
#include "host/Plugin.h"

namespace host {

/// A VST 2.4 instance. Its state is the bank chunk.
class Vst2Plugin final : public Plugin {
public:
    /// Creates and opens the instance. Throws std::runtime_error when the module makes none.
    explicit Vst2Plugin(PluginEntry entry);
    ~Vst2Plugin() override;

    std::string name() override { return text(effGetEffectName); }
    // Counts outputs alone, and reads the field each time, so a change made by the effect is seen
    // at the next call.
    int32_t channelCount() override { return effect->numOutputs; }

    bool prepare(const Setup& setup) override;
    void setActive(bool state) override;
    void process(float** inputs, float** outputs, int32_t frames) override {
        // Goes straight to the effect's function without checking `active`, so the caller has to
        // have prepared it first.
        effect->processReplacing(effect, inputs, outputs, frames);
    }

    int32_t parameterCount() override { return effect->numParams; }
    std::string parameterName(int32_t index) override { return text(effGetParamName, index); }
    std::string parameterText(int32_t index) override { return text(effGetParamDisplay, index); }
    float getParameter(int32_t index) override { return effect->getParameter(effect, index); }
    void setParameter(int32_t index, float value) override { effect->setParameter(effect, index, value); }

    Bytes saveState() override { return getChunk(Chunk::kBank); }
    bool restoreState(std::span<const uint8_t> state) override { return setChunk(Chunk::kBank, state); }

    std::optional<Size> editorSize() override;
    bool openEditor(void* parentWindow) override;
    void closeEditor() override;
    void idle() override;
    void setKnobMode(KnobMode knobMode) override { dispatch(effSetEditKnobMode, 0, static_cast<intptr_t>(knobMode)); }
    bool keyDown(const Key& key) override { return sendKey(effEditKeyDown, key); }
    bool keyUp(const Key& key) override { return sendKey(effEditKeyUp, key); }

    // What only this format has

    enum class Chunk { kBank = 0, kPreset = 1 };

    AEffect& aeffect() const { return *effect; }
    // Arguments an opcode does not use stay zero or null by default. The effect's result is
    // returned as it is, since its meaning depends on the opcode.
    intptr_t dispatch(EffectOpcode opcode, int32_t index = 0, intptr_t value = 0, void* pointer = nullptr,
                      float option = 0.0f) {
        return effect->dispatcher(effect, opcode, index, value, pointer, option);
    }
    /// What an opcode writes through its pointer.
    std::string text(EffectOpcode opcode, int32_t index = 0);
    Bytes getChunk(Chunk kind);
    bool setChunk(Chunk kind, std::span<const uint8_t> chunk);

private:
    // Static because the effect takes a plain function pointer, which cannot carry an object.
    static intptr_t hostCallback(AEffect* effect, HostOpcode opcode, int32_t index, intptr_t value, void* pointer,
                                 float option);
    bool sendKey(EffectOpcode opcode, const Key& key);

    // Non-null once the constructor has finished. The effect frees itself on effClose, so nothing
    // may use this pointer after that.
    AEffect* const effect;
    bool active = false;
    // Holds what the effect answered to effEditOpen; `idle` and `closeEditor` send nothing while
    // it is false.
    bool editorIsOpen = false;
};

}  // namespace host
