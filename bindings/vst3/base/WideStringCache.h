#pragma once

#include <atomic>
#include <string>

#include "bindings/vst3/base/UString.h"

namespace Brontal {

/// 16-bit copies of 8-bit literals, each made when it is first asked for. [any]
///
/// Hosts set up instances on several threads at once, so entries are only ever added, and without a lock.
class WideStringCache {
public:
    constexpr WideStringCache() = default;
    ~WideStringCache();

    /// Literals are told apart by their address. The copy lives as long as the cache.
    const char16_t* text(const char* literal);
    /// A single character needs no entry.
    static constexpr char16_t character(char narrow) { return widen(narrow); }

private:
    struct Entry {
        const char* literal;
        std::u16string copy;
        Entry* older;
    };

    std::atomic<Entry*> newest = nullptr;
};

extern constinit WideStringCache gWideStringCache;

}  // namespace Brontal
