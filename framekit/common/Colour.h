#pragma once

#include <cstdint>

namespace FrameKit {

struct CColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    friend constexpr bool operator==(CColour, CColour) = default;
};

inline constexpr uint8_t kOpaque = 255;

struct StandardColours {
    CColour transparent{255, 255, 255, 0};
    CColour black{0, 0, 0, kOpaque};
    CColour white{255, 255, 255, kOpaque};
    CColour grey{127, 127, 127, kOpaque};
    CColour red{255, 0, 0, kOpaque};
    CColour green{0, 255, 0, kOpaque};
    CColour blue{0, 0, 255, kOpaque};
    CColour yellow{255, 255, 0, kOpaque};
    CColour magenta{255, 0, 255, kOpaque};
    CColour cyan{0, 255, 255, kOpaque};
};
inline constexpr StandardColours kFrameKitColourConstants;

}  // namespace FrameKit
