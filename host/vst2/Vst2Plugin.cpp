/*
 * Drives one VST 2.4 effect through its dispatcher and answers the calls it makes back to the
 * host. The constructor ties the effect to its C++ object through the `user` field, which is how
 * the static callback finds the instance again. Two flags, `active` and `editorIsOpen`, keep
 * start/stop and open/close calls paired, so the destructor and `prepare` can ask for a state
 * without knowing the current one.
 */
#include "host/vst2/Vst2Plugin.h"

#include <stdexcept>

#include "bindings/vst2/interface/Records.h"

namespace host {

Vst2Plugin::Vst2Plugin(PluginEntry entry) : effect(entry(hostCallback)) {
    // A throw here means the destructor never runs, so no effClose is sent.
    if (!effect || effect->magic != kEffectMagic) throw std::runtime_error("it did not create a plug-in");
    // This must precede effOpen, so that calls the effect makes while opening reach this object.
    // While `user` is null, the callback answers just the version request and returns 0 to others.
    effect->user = this;
    dispatch(effOpen);
}

Vst2Plugin::~Vst2Plugin() {
    closeEditor();
    setActive(false);
    dispatch(effClose);
}

bool Vst2Plugin::prepare(const Setup& setup) {
    // Zero channels means whatever the effect has. The check comes first, so a refused setup
    // leaves the effect running as before.
    if (setup.channels != 0 && setup.channels != channelCount()) return false;
    // Sample rate and block size are changed while the effect is off; switching it on afterwards
    // lets it start with the new values.
    setActive(false);
    dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(setup.sampleRate));
    dispatch(effSetBlockSize, 0, setup.maxFrames);
    setActive(true);
    return true;
}

void Vst2Plugin::setActive(bool state) {
    // After the exchange `active` already holds the new state. Off sends effStopProcess before the
    // mains change, on sends effStartProcess after it, so processing lies inside the powered
    // period.
    if (std::exchange(active, state) == state) return;
    if (!active) dispatch(effStopProcess);
    dispatch(effMainsChanged, 0, active);
    if (active) dispatch(effStartProcess);
}

std::optional<Size> Vst2Plugin::editorSize() {
    // The effect points this at a rectangle of its own, so the size is computed from it at once
    // and the pointer is not kept.
    ERect* rect = nullptr;
    if (!(effect->flags & effFlagsHasEditor) || !dispatch(effEditGetRect, 0, 0, &rect) || !rect) return std::nullopt;
    return Size{rect->right - rect->left, rect->bottom - rect->top};
}

bool Vst2Plugin::openEditor(void* parentWindow) {
    editorIsOpen = dispatch(effEditOpen, 0, 0, parentWindow) != 0;
    return editorIsOpen;
}

void Vst2Plugin::closeEditor() {
    // The flag is cleared before the call, so a nested or repeated close does nothing.
    if (std::exchange(editorIsOpen, false)) dispatch(effEditClose);
}

void Vst2Plugin::idle() {
    if (editorIsOpen) dispatch(effEditIdle);
}

bool Vst2Plugin::sendKey(EffectOpcode opcode, const Key& key) {
    const int modifiers = (key.shift ? VstKeyCode::kShift : 0) | (key.control ? VstKeyCode::kControl : 0);
    const auto virtualKey = static_cast<intptr_t>(key.virtualKey);
    return dispatch(opcode, key.character, virtualKey, nullptr, static_cast<float>(modifiers)) != 0;
}

std::string Vst2Plugin::text(EffectOpcode opcode, int32_t index) {
    // The initialiser zeroes the whole array, so an opcode that writes nothing yields an empty
    // string.
    char buffer[kVstMaxProductText + 1] = "";
    dispatch(opcode, index, 0, buffer);
    return buffer;
}

Bytes Vst2Plugin::getChunk(Chunk kind) {
    uint8_t* data = nullptr;
    const intptr_t size = dispatch(effGetChunk, static_cast<int32_t>(kind), 0, &data);
    // The bytes belong to the effect, hence the copy. A pointer left null gives an empty result
    // whatever size was returned.
    return data ? Bytes(data, data + size) : Bytes();
}

bool Vst2Plugin::setChunk(Chunk kind, std::span<const uint8_t> chunk) {
    // The plug-in may write to what it is given.
    Bytes copy(chunk.begin(), chunk.end());
    return dispatch(effSetChunk, static_cast<int32_t>(kind), std::ssize(copy), copy.data()) != 0;
}

intptr_t Vst2Plugin::hostCallback(AEffect* effect, HostOpcode opcode, int32_t index, intptr_t, void*, float option) {
    // Answered before looking at `effect`, because effects ask for the version from inside their
    // entry point, when no object is attached yet.
    if (opcode == audioMasterVersion) return kVstVersion;
    auto* const plugin = effect ? static_cast<Vst2Plugin*>(effect->user) : nullptr;
    if (!plugin) return 0;

    switch (opcode) {
        case audioMasterBeginEdit: plugin->record({Edit::Kind::kBegin, index}); return 1;
        // For this opcode `index` is the parameter and `option` its new value.
        case audioMasterAutomate: plugin->record({Edit::Kind::kChange, index, option}); return 0;
        case audioMasterEndEdit: plugin->record({Edit::Kind::kEnd, index}); return 1;
        case audioMasterIdle:
            if (plugin->onIdleRequest) plugin->onIdleRequest();
            return 0;
        default: return 0;
    }
}

}  // namespace host
