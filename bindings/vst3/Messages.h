#pragma once

#include <bit>
#include <cstring>
#include <optional>

#include "bindings/vst3/base/ComponentBase.h"

/// What processor and controller say to each other. They pass bare addresses and then use each other's objects
/// directly, so they must share a process. Each side withdraws its address before it disconnects or deletes the
/// object, and forgets the other's when it is disconnected.
namespace Messages {

// From the processor, with the address of its JEffect
inline constexpr char kConnectEffect[] = "ConnectEffectPointer";
inline constexpr char kDisconnectEffect[] = "DisconnectEffectPointer";
inline constexpr char kMono[] = "MONO";  ///< With either of these two the effect may have a new storage.
inline constexpr char kStereo[] = "STEREO";
/// From the processor, with 1 or 0 in the first byte of the attribute.
inline constexpr char kActive[] = "Active";

// From the controller, with the address of a JGuiEditor
inline constexpr char kConnectEditor[] = "ConnectEditorPointer";
inline constexpr char kDisconnectEditor[] = "DisconnectEditorPointer";

/// The one attribute of every message, as long as an address.
inline constexpr char kAttribute[] = "Ptr4";

/// `payload` is an address, or a number of that size. Answers what the peer does.
template <typename Payload>
Brontal::Result send(const Brontal::Vst::ComponentBase& sender, const char* id, Payload payload) {
    const auto word = std::bit_cast<uintptr_t>(payload);
    return sender.sendBinaryMessage(id, kAttribute, &word, sizeof word);
}

/// Nothing when the attribute is missing or shorter than an address.
template <typename Payload>
std::optional<Payload> read(Brontal::Vst::IMessage& message) {
    const void* data = nullptr;
    uint32_t bytes = 0;
    auto* attributes = message.getAttributes();
    if (!attributes || attributes->getBinary(kAttribute, data, bytes) != Brontal::kResultOk) return std::nullopt;
    uintptr_t word = 0;
    if (!data || bytes < sizeof word) return std::nullopt;
    std::memcpy(&word, data, sizeof word);
    return std::bit_cast<Payload>(word);
}

}  // namespace Messages
