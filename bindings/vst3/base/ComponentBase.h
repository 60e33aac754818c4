#pragma once

#include "bindings/vst3/base/FObject.h"
#include "bindings/vst3/interface/IMessage.h"
#include "bindings/vst3/interface/IPluginFactory.h"

namespace Brontal::Vst {

/// What a processor and a controller have in common: the host's context, and a peer to exchange messages with. [ui]
class ComponentBase : public Named<"ComponentBase", Implementing<FObject, IPluginBase, IConnectionPoint>> {
public:
    /// kResultFalse while a context is held.
    Result VST3_CALL initialize(FUnknown* context) override;
    /// Lets go of the context and the peer, and has the peer let go of this object.
    Result VST3_CALL terminate() override;

    /// There is one peer at most.
    Result VST3_CALL connect(IConnectionPoint* other) override;
    Result VST3_CALL disconnect(IConnectionPoint* other) override;
    /// Takes "TextMessage", and answers kResultFalse to every other.
    Result VST3_CALL notify(IMessage* message) override;

    /// `text` is in the system code page.
    virtual Result onTextMessage(const char* /*text*/) { return kResultOk; }

    /// Null unless the host's context makes one.
    IPtr<IMessage> allocateMessage() const;
    /// The peer's answer; kResultFalse without message or peer.
    Result sendMessage(IMessage* message) const;
    /// Sends a message with one binary attribute.
    Result sendBinaryMessage(const char* messageId, const char* attributeId, const void* data, uint32_t bytes) const;

protected:
    /// Empty for a message without one.
    static std::string_view idOf(IMessage& message);

    IPtr<IHostApplication> hostApplication() const { return query<IHostApplication>(hostContext.get()); }
    bool isConnectedTo(const IConnectionPoint* other) const { return peer && peer.get() == other; }

private:
    IPtr<FUnknown> hostContext;
    IPtr<IConnectionPoint> peer;
};

}  // namespace Brontal::Vst
