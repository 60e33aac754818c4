#pragma once

#include <cstdint>

// The inline namespace keeps these classes apart from their namesakes in the other build.
namespace FrameKit::inline Vst2 {

/// An object that counts its references, starting with its creator's. [ui]
class CReferenceCounter {
public:
    CReferenceCounter() = default;
    CReferenceCounter(const CReferenceCounter&) = delete;
    CReferenceCounter& operator=(const CReferenceCounter&) = delete;
    virtual ~CReferenceCounter() = default;

    /// The last one deletes the object.
    virtual void forget();
    virtual void addReference() { ++count; }

private:
    int32_t count = 1;
};

inline void releaseReference(CReferenceCounter& object) { object.forget(); }

}  // namespace FrameKit::inline Vst2
