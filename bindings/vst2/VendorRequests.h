#pragma once

#include <cstddef>
#include <cstdint>

#include "bindings/vst2/interface/AEffect.h"

// Our private agreements with hosts, under effVendorSpecific.

/// With these two as index and value, the option is a turn of the mouse wheel over the editor.
inline constexpr int32_t kWheelRequestIndex = fourCharacterCode("stCA");
inline constexpr int32_t kWheelRequestValue = fourCharacterCode("Whee");

/// Any other index is one of these, and the pointer is its record.
enum class VendorRequest : int32_t {
    kIdentity = 0,           ///< IdentityRecord
    kNormalizedToPlain = 1,  ///< ConversionRecord
    kPlainToNormalized = 2,  ///< ConversionRecord
    kPushMeterValue = 3,     ///< MeterRecord
    kParameterName = 4,      ///< NameRecord
    kParameterRange = 5,     ///< RangeRecord
    kCoreValuePair = 6,      ///< ValuePairRecord
    kCoreValuePair2 = 7,     ///< ValuePairRecord
    kWriteCoreFile = 8,      ///< FileRecord
};

enum class VendorAnswer : int32_t { kNotAvailable = 0, kDone = 1, kOutOfRange = 2, kDeclined = 3 };

struct IdentityRecord {
    char tag[4];
    int32_t number;
};

struct ConversionRecord {
    int32_t index;
    float normalized;
    float plain;
};

struct MeterRecord {
    int32_t channel;
    float value;
};

struct NameRecord {
    int32_t index;
    char name[256];
};

struct RangeRecord {
    int32_t index;
    float minimum;
    float maximum;
};

struct ValuePairRecord {
    int32_t index;
    int32_t a;
    int32_t b;
};

struct FileRecord {
    int32_t index;
    float value;
    const char* path;
};

static_assert(sizeof(IdentityRecord) == 8 && sizeof(MeterRecord) == 8 && sizeof(NameRecord) == 260);
static_assert(sizeof(ConversionRecord) == 12 && sizeof(RangeRecord) == 12 && sizeof(ValuePairRecord) == 12);
static_assert(offsetof(FileRecord, path) == 8);
