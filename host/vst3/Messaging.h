#pragma once

#include <map>
#include <string>
#include <variant>

#include "bindings/vst3/interface/IMessage.h"
#include "host/Plugin.h"
#include "host/vst3/HostObject.h"

namespace host {

/// A message that is its own attribute list.
class Message final : public HostObject<IMessage, IAttributeList> {
public:
    explicit Message(const char* messageId = "") : id(messageId) {}

    IPtr<Message> clone() const;

    const char* VST3_CALL getMessageID() override { return id.c_str(); }
    void VST3_CALL setMessageID(const char* newId) override { id = newId; }
    IAttributeList* VST3_CALL getAttributes() override { return this; }

    Result VST3_CALL setInt(const char* key, int64_t value) override { return set(key, value); }
    Result VST3_CALL setFloat(const char* key, double value) override { return set(key, value); }
    Result VST3_CALL setString(const char* key, const char16_t* text) override { return set(key, text); }
    Result VST3_CALL setBinary(const char* key, const void* data, uint32_t bytes) override;
    Result VST3_CALL getInt(const char* key, int64_t& value) override;
    Result VST3_CALL getFloat(const char* key, double& value) override;
    Result VST3_CALL getString(const char* key, char16_t* buffer, uint32_t bufferBytes) override;
    Result VST3_CALL getBinary(const char* key, const void*& data, uint32_t& bytes) override;

private:
    using Attribute = std::variant<int64_t, double, std::u16string, Bytes>;

    Result set(const char* key, Attribute value);
    template <typename Value>
    const Value* find(const char* key) const;

    std::string id;
    std::map<std::string, Attribute> attributes;
};

/// The context that processor and controller are initialised with.
class HostApplication final : public HostObject<IHostApplication> {
public:
    static constexpr std::u16string_view kName = u"Stand-in host";

    Result VST3_CALL getName(Text128 name) override;
    Result VST3_CALL createInstance(const TUID& classId, const TUID& interfaceId, void** object) override;
};

/// Stands in for one half of a plug-in as the other's peer, and passes copies of the messages on. It takes no notice of
/// being disconnected by the plug-in: only the host ends the link.
class ConnectionProxy final : public HostObject<IConnectionPoint> {
public:
    explicit ConnectionProxy(IPtr<IConnectionPoint> receiver) : target(std::move(receiver)) {}

    void cut() { target.reset(); }

    Result VST3_CALL connect(IConnectionPoint*) override { return kResultFalse; }
    Result VST3_CALL disconnect(IConnectionPoint*) override { return kResultFalse; }
    /// The message must come from a `HostApplication`.
    Result VST3_CALL notify(IMessage* message) override;

    /// As a host's proxy may do with what it is given on the wrong thread.
    bool losesMessages = false;

private:
    IPtr<IConnectionPoint> target;
};

}  // namespace host
