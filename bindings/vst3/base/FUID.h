#pragma once

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal {

/// A class identifier as a value. All zero, it stands for no class.
class FUID {
public:
    static constexpr size_t kHexDigits = 32;

    FUID() = default;
    explicit FUID(const TUID& id) : bytes(id) {}

    /// Both leave the identifier as it was when they answer false.
    bool generate();
    bool fromHexString(const char* text);

    bool isValid() const { return bytes != TUID{}; }
    const TUID& toTUID() const { return bytes; }
    /// Four bytes as they lie in memory, the first as the most significant; 0 for an index outside 0..3.
    uint32_t wordAt(int32_t index) const;

    bool operator==(const FUID&) const = default;

private:
    TUID bytes{};
};

}  // namespace Brontal
