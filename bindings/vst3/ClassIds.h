#pragma once

#include "bindings/vst3/base/FUID.h"

/// The identifier of a product's processor or controller class: "VST" or "VSE", the product's number, and the first
/// nine characters of its name in lower case. Saved songs refer to it, so the rule can never change.
Brontal::FUID makeClassFuid(uint32_t productId, const char* productName, bool forController);
