#include "bindings/vst3/base/ComponentBase.h"

#include "bindings/vst3/base/Guarded.h"
#include "bindings/vst3/base/String.h"

namespace Brontal::Vst {
namespace {

constexpr std::string_view kTextMessage = "TextMessage";
constexpr char kTextAttribute[] = "Text";
constexpr int32_t kMaxTextLength = 255;

}  // namespace

Result ComponentBase::initialize(FUnknown* context) {
    if (hostContext) return kResultFalse;
    hostContext = IPtr(context);
    return kResultOk;
}

Result ComponentBase::terminate() {
    hostContext.reset();
    // Taken out first: the peer may answer by disconnecting this side.
    if (const IPtr<IConnectionPoint> other = std::move(peer)) other->disconnect(this);
    return kResultOk;
}

Result ComponentBase::connect(IConnectionPoint* other) {
    if (!other) return kInvalidArgument;
    if (peer) return kResultFalse;
    peer = IPtr(other);
    return kResultOk;
}

Result ComponentBase::disconnect(IConnectionPoint* other) {
    if (!isConnectedTo(other)) return kResultFalse;
    peer.reset();
    return kResultOk;
}

Result ComponentBase::notify(IMessage* message) {
    if (!message) return kInvalidArgument;
    if (idOf(*message) != kTextMessage) return kResultFalse;

    char16_t wide[kMaxTextLength + 1] = {};
    IAttributeList* attributes = message->getAttributes();
    if (!attributes || attributes->getString(kTextAttribute, wide, sizeof wide) != kResultOk) return kResultFalse;
    return guarded([&] {
        char text[kMaxTextLength + 1];
        String(wide, kMaxTextLength).copyTo8(text, 0, kMaxTextLength);
        return onTextMessage(text);
    });
}

IPtr<IMessage> ComponentBase::allocateMessage() const {
    const auto host = hostApplication();
    void* message = nullptr;
    if (!host || host->createInstance(IMessage::kId, IMessage::kId, &message) != kResultOk) return {};
    return IPtr<IMessage>::adopt(static_cast<IMessage*>(message));
}

Result ComponentBase::sendMessage(IMessage* message) const {
    // A copy, in case the message ends the connection.
    const IPtr<IConnectionPoint> receiver = peer;
    return message && receiver ? receiver->notify(message) : kResultFalse;
}

Result ComponentBase::sendBinaryMessage(const char* messageId, const char* attributeId, const void* data,
                                        uint32_t bytes) const {
    const auto message = allocateMessage();
    IAttributeList* attributes = message ? message->getAttributes() : nullptr;
    if (!attributes) return kResultFalse;
    message->setMessageID(messageId);
    attributes->setBinary(attributeId, data, bytes);
    return sendMessage(message.get());
}

std::string_view ComponentBase::idOf(IMessage& message) {
    const char* id = message.getMessageID();
    return id ? id : "";
}

}  // namespace Brontal::Vst
