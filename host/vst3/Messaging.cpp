/*
 * Carries messages between the two halves of a plug-in. A `Message` stores typed values under
 * string keys, `HostApplication` makes such messages on request, and `ConnectionProxy` hands a
 * copy of each to its target.
 */
#include "host/vst3/Messaging.h"

namespace host {

IPtr<Message> Message::clone() const {
    auto copy = makeObject<Message>(id.c_str());
    copy->attributes = attributes;
    return copy;
}

// Replaces any earlier value under the key, even one of another type.
Result Message::set(const char* key, Attribute value) {
    attributes[key] = std::move(value);
    return kResultOk;
}

// Null both for a missing key and for a value of another type: an integer is not found as a
// double. The getters then leave their output untouched.
template <typename Value>
const Value* Message::find(const char* key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? nullptr : std::get_if<Value>(&found->second);
}

Result Message::setBinary(const char* key, const void* data, uint32_t bytes) {
    const auto* first = static_cast<const uint8_t*>(data);
    return set(key, Bytes(first, first + bytes));
}

Result Message::getInt(const char* key, int64_t& value) {
    const auto* found = find<int64_t>(key);
    if (found) value = *found;
    return resultOf(found);
}

Result Message::getFloat(const char* key, double& value) {
    const auto* found = find<double>(key);
    if (found) value = *found;
    return resultOf(found);
}

// A text that fills the buffer is left without its terminator, as some hosts leave it.
Result Message::getString(const char* key, char16_t* buffer, uint32_t bufferBytes) {
    const auto* found = find<std::u16string>(key);
    // Adding a terminator before copying includes it when there is room: "abc" fills a 6-byte
    // buffer without it, and an 8-byte buffer with it.
    if (found) (*found + u'\0').copy(buffer, bufferBytes / sizeof(char16_t));
    return resultOf(found);
}

Result Message::getBinary(const char* key, const void*& data, uint32_t& bytes) {
    const auto* found = find<Bytes>(key);
    if (!found) return kResultFalse;
    // Points into the stored attribute, so it is valid until that key is set again or the message
    // goes away.
    data = found->data();
    bytes = static_cast<uint32_t>(found->size());
    return kResultOk;
}

Result HostApplication::getName(Text128 name) {
    name[kName.copy(name, kText128Capacity - 1)] = 0;
    return kResultOk;
}

Result HostApplication::createInstance(const TUID& classId, const TUID& interfaceId, void** object) {
    *object = nullptr;
    // The temporary pointer gives up its reference when the statement ends, leaving the caller the
    // one gained through `queryInterface`.
    return classId == IMessage::kId ? makeObject<Message>()->queryInterface(interfaceId, object) : kResultFalse;
}

Result ConnectionProxy::notify(IMessage* message) {
    if (!target || losesMessages) return kResultFalse;
    // The cast is unchecked, so the message has to be this host's own class. The copy lasts for
    // this call unless the receiver takes a reference.
    return target->notify(static_cast<Message*>(message)->clone().get());
}

}  // namespace host
