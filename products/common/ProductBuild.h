#pragma once

#include <cstdint>

/// What differs between the builds of one product. Each module gives its factory one.
struct ProductBuild {
    int32_t parameterCount;     ///< How many rows of the product's table, from the first.
    int32_t replacingChannels;  ///< 1 or 2: what processReplacing(), whose arguments do not say, is given.
};
