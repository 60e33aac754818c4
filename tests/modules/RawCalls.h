#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

/// VST 3 objects as a host sees them that has none of our declarations: a table of numbered slots.
namespace raw {

constexpr uint32_t kOk = 0;
constexpr uint32_t kFalse = 1;
constexpr uint32_t kNotImplemented = 0x80004001;
constexpr uint32_t kInvalid = 0x80070057;

using Id = std::array<uint8_t, 16>;

/// From four groups of eight digits.
constexpr Id id(std::string_view text) {
    constexpr int kPlaceOfPair[] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    Id bytes{};
    int digits = 0;
    for (const char digit : text) {
        if (digit == ' ') continue;
        uint8_t& byte = bytes[kPlaceOfPair[digits++ / 2]];
        byte = static_cast<uint8_t>(byte * 16 + (digit <= '9' ? digit - '0' : digit - 'A' + 10));
    }
    return bytes;
}

/// Zeroed memory of exactly a record's size.
template <size_t Size>
struct alignas(8) Record {
    template <typename Field>
    Record& put(size_t offset, Field value) {
        std::memcpy(bytes + offset, &value, sizeof value);  // NOLINT(bugprone-sizeof-expression): addresses too
        return *this;
    }
    template <typename Field>
    Field at(size_t offset) const {
        Field value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    }
    template <typename Char>
    std::string text(size_t offset) const {
        std::string narrow;
        for (; at<Char>(offset) != 0; offset += sizeof(Char)) narrow += static_cast<char>(at<Char>(offset));
        return narrow;
    }

    uint8_t bytes[Size] = {};
};

#ifdef __i386__
#define RAW_CALL __attribute__((stdcall))

/// The callee pops the arguments here, so one with another convention or argument list leaves the stack elsewhere.
class StackCheck {
public:
    [[gnu::always_inline]] explicit StackCheck(int calledSlot) : slot(calledSlot) {}
    [[gnu::always_inline]] ~StackCheck() {
        if (stackPointer() != before) report(slot);
    }

private:
    [[gnu::always_inline]] static uintptr_t stackPointer() {
        uintptr_t pointer;
        asm volatile("mov %%esp, %0" : "=r"(pointer) : : "memory");
        return pointer;
    }
    [[gnu::noinline]] static void report(int slot) { ADD_FAILURE() << "slot " << slot << " unbalances the stack"; }

    const int slot;
    const uintptr_t before = stackPointer();
};
#else
#define RAW_CALL

struct StackCheck {
    explicit StackCheck(int /*slot*/) {}
};
#endif

struct Object {
    template <typename Answer = uint32_t, typename... Arguments>
    [[gnu::noinline]] Answer call(int slot, Arguments... arguments) const {
        using Method = Answer(RAW_CALL*)(void*, Arguments...);
        Method* table = nullptr;
        std::memcpy(&table, pointer, sizeof table);
        const StackCheck check(slot);
        return table[slot](pointer, arguments...);
    }

    /// Another interface of the object, borrowed.
    Object as(const Id& interfaceId) const {
        Object other;
        EXPECT_EQ(call(0, &interfaceId, &other.pointer), kOk);
        other.call(2);
        return other;
    }

    void* pointer = nullptr;
};

}  // namespace raw
