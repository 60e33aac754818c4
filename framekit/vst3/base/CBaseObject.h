#pragma once

#include <cstdint>

// The two builds of FrameKit use the same class names. An inline namespace each keeps them apart for the linker, while
// a binding, which sees only one of them, writes plain `FrameKit::`.
namespace FrameKit::inline Vst3 {

/// Messages are recognised by their address, not by their text.
inline constexpr char kTimerFiredMessage[] = "timer fired";
inline constexpr char kMsgCheckIfViewContainer[] = "kMsgCheckIfViewContainer";
inline constexpr char kMsgNewFocusView[] = "kMsgNewFocusView";
inline constexpr char kMsgOldFocusView[] = "kMsgOldFocusView";

/// An object that counts its references, starting with its creator's, and can be sent messages. [ui]
class CBaseObject {
public:
    CBaseObject() = default;
    /// A copy is a new object, with one reference.
    CBaseObject(const CBaseObject&) {}
    CBaseObject& operator=(const CBaseObject&) = delete;
    virtual ~CBaseObject() = default;

    /// The last one deletes the object.
    virtual void dropReference();
    virtual void addReference() { ++referenceCount; }

    /// Answers whether the message was understood.
    virtual bool receiveNotification(CBaseObject* /*sender*/, const char* /*message*/) { return false; }

private:
    int32_t referenceCount = 1;
};

inline void releaseReference(CBaseObject& object) { object.dropReference(); }

}  // namespace FrameKit::inline Vst3
