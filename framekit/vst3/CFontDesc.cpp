/*
 * Describes fonts and makes the GDI+ font for a description when it is first asked for. The font
 * is then cached, and its description stands in the session's fontsInUse for as long as the font
 * exists. Making and freeing a font must keep that list and the cache in step.
 */
#include "framekit/vst3/CFontDesc.h"

#include <array>
#include <utility>

#include "framekit/vst3/GDIPlusGlobals.h"
#include "framekit/vst3/GdiplusTypes.h"
#include "framekit/vst3/Utf8.h"

namespace FrameKit::inline Vst3 {

namespace {

// The style is handed to GDI+ unconverted, so the bits must agree.
static_assert(kBoldFace == Gdiplus::FontStyleBold && kItalicFace == Gdiplus::FontStyleItalic &&
              kUnderlineFace == Gdiplus::FontStyleUnderline);

template <size_t... Id>
std::array<CFontDesc, sizeof...(Id)> describeStandardFonts(std::index_sequence<Id...>) {
    return {CFontDesc(kStandardFonts[Id].face, kStandardFonts[Id].size)...};
}

// Nobody drops their first reference.
auto gStandardFonts = describeStandardFonts(std::make_index_sequence<std::size(kStandardFonts)>());

}  // namespace

CFontDesc& CFontDesc::standard(FontId id) { return gStandardFonts[id]; }

CFontDesc::CFontDesc(std::string_view name, int32_t size, int32_t style) : name(name), size(size), style(style) {}

CFontDesc::~CFontDesc() { freeGdiplusFont(); }

void CFontDesc::setName(std::string_view newName) {
    // Under the same name, font pointers already handed out stay good.
    if (name == newName) return;
    name = newName;
    freeGdiplusFont();
}

Gdiplus::Font* CFontDesc::getGdiplusFont() {
    GDIPlusGlobals* session = GDIPlusGlobals::current();
    if (!font && session) {
        font = std::make_unique<Gdiplus::Font>(fromUtf8(name).c_str(), static_cast<float>(size), style,
                                               Gdiplus::UnitPixel);
        session->fontsInUse.push_back(this);
    }
    return font.get();
}

void CFontDesc::freeGdiplusFont() {
    if (!font) return;
    font.reset();
    // The list is reached through the current session, so a font must be freed before its session
    // is gone.
    std::erase(GDIPlusGlobals::current()->fontsInUse, this);
}

}  // namespace FrameKit::inline Vst3
