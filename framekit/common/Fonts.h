#pragma once

#include <cstdint>
#include <string_view>

namespace FrameKit {

/// The bits of a font's style.
inline constexpr int32_t kBoldFace = 1;
inline constexpr int32_t kItalicFace = 2;
inline constexpr int32_t kUnderlineFace = 4;

/// Indexes `kStandardFonts`.
enum FontId : int32_t {
    kSystemFont,
    kVeryBigFont,
    kBigFont,
    kNormalFont,
    kSmallFont,
    kSmallerFont,
    kVerySmallFont,
    kSymbolFont
};

struct StandardFont {
    std::string_view face;
    int32_t size;  ///< in pixels
};

inline constexpr StandardFont kStandardFonts[] = {{"Arial", 12}, {"Arial", 18}, {"Arial", 14}, {"Arial", 12},
                                                  {"Arial", 11}, {"Arial", 10}, {"Arial", 9},  {"Symbol", 13}};

}  // namespace FrameKit
