#pragma once

// The root of the VST 3 binary interface, which this folder declares for the modules and the stand-in host alike.
//
// An interface is a table of function addresses in declaration order. So it has no data, no virtual destructor and no
// overloaded name, and nothing in it may be moved. No exception may leave a method, and `dynamic_cast` must never be
// applied to the other side's objects, which another compiler made.

#include <array>
#include <cstddef>
#include <cstdint>

/// Every method is stdcall on i386. The other architectures have one convention only.
#if defined(_WIN32) && defined(__i386__)
#define VST3_CALL __stdcall
#else
#define VST3_CALL
#endif

namespace Brontal {

/// Success is zero, which is why a result does not convert to `bool`. The other side may answer values not listed.
enum class Result : uint32_t {
    kResultOk = 0,
    kResultTrue = kResultOk,
    kResultFalse = 1,
    kNotImplemented = 0x80004001,
    kNoInterface = 0x80004002,
    kInternalError = 0x80004005,
    kNotInitialized = 0x8000FFFF,
    kOutOfMemory = 0x8007000E,
    kInvalidArgument = 0x80070057,
};
using enum Result;

constexpr Result resultOf(bool success) { return success ? kResultOk : kResultFalse; }

/// Any value but 0 is true, so it cannot be received as a `bool`.
using Bool8 = uint8_t;

/// The capacity, terminator included, of the 16-bit texts in records and of those passed as a bare address.
constexpr int32_t kText128Capacity = 128;
using Text128 = char16_t[kText128Capacity];

/// Identifies a class or an interface; in the byte order of a Windows GUID.
using TUID = std::array<uint8_t, 16>;

/// From the four groups of eight digits in which an identifier is written.
constexpr TUID makeTuid(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const auto byte = [](uint32_t word, int index) { return static_cast<uint8_t>(word >> (8 * index)); };
    return {byte(a, 0), byte(a, 1), byte(a, 2), byte(a, 3), byte(b, 2), byte(b, 3), byte(b, 0), byte(b, 1),
            byte(c, 3), byte(c, 2), byte(c, 1), byte(c, 0), byte(d, 3), byte(d, 2), byte(d, 1), byte(d, 0)};
}

/// Arguments are borrowed: add a reference to keep one. Objects die through `release` only.
class FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x00000000, 0x00000000, 0xC0000000, 0x00000046);

    /// Stores the address of the interface asked for, with one reference for the caller, or else null.
    virtual Result VST3_CALL queryInterface(const TUID& interfaceId, void** object) = 0;
    /// Both answer the new count.
    virtual uint32_t VST3_CALL addRef() = 0;
    virtual uint32_t VST3_CALL release() = 0;

protected:
    ~FUnknown() = default;
};

}  // namespace Brontal
