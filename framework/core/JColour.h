#pragma once

#include <array>
#include <cstdint>

struct JColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t reserved = 0;  ///< Not an opacity.

    friend constexpr bool operator==(const JColour&, const JColour&) = default;
};

inline constexpr JColour kBlackColour{0, 0, 0};
inline constexpr JColour kGreyColour{128, 128, 128};
inline constexpr JColour kWhiteColour{255, 255, 255};
inline constexpr JColour kRedColour{255, 0, 0};
inline constexpr JColour kGreenColour{0, 255, 0};
inline constexpr JColour kBlueColour{0, 0, 255};
inline constexpr JColour kYellowColour{255, 255, 0};
inline constexpr JColour kMagentaColour{255, 0, 255};
inline constexpr JColour kCyanColour{0, 255, 255};
/// The transparent colour that a new bitmap carries, switched off.
inline constexpr JColour kKeyColour = kMagentaColour;

inline constexpr std::array kStandardColours{kBlackColour, kGreyColour,   kWhiteColour,   kRedColour,  kGreenColour,
                                             kBlueColour,  kYellowColour, kMagentaColour, kCyanColour, kKeyColour};
