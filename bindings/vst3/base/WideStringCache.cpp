#include "bindings/vst3/base/WideStringCache.h"

#include <utility>

namespace Brontal {

constinit WideStringCache gWideStringCache;

WideStringCache::~WideStringCache() {
    for (Entry* entry = newest.exchange(nullptr); entry;) delete std::exchange(entry, entry->older);
}

const char16_t* WideStringCache::text(const char* literal) {
    for (const Entry* entry = newest; entry; entry = entry->older) {
        if (entry->literal == literal) return entry->copy.c_str();
    }

    std::u16string copy;
    for (const char narrow : std::string_view(literal)) copy += character(narrow);
    // Two threads that miss at the same moment add an entry each, which does no harm.
    auto* entry = new Entry{literal, std::move(copy), newest};
    while (!newest.compare_exchange_weak(entry->older, entry)) {
    }
    return entry->copy.c_str();
}

}  // namespace Brontal
