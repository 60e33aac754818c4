#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framekit/common/Fonts.h"
#include "framekit/vst3/base/CBaseObject.h"

namespace Gdiplus {
class Font;
}

namespace FrameKit::inline Vst3 {

/// A font by name, size in pixels and style (`kBoldFace` and its like). [ui]
class CFontDesc : public CBaseObject {
public:
    /// These live as long as the module.
    static CFontDesc& standard(FontId id);

    CFontDesc(std::string_view name, int32_t size, int32_t style = 0);
    ~CFontDesc() override;

    void setName(std::string_view newName);
    const std::string& getName() const { return name; }
    int32_t getSize() const { return size; }
    int32_t getStyle() const { return style; }

    /// Made on demand, and good until the name changes or the GDI+ session ends. Null outside a session.
    Gdiplus::Font* getGdiplusFont();
    void freeGdiplusFont();

private:
    std::string name;
    int32_t size;
    int32_t style;
    std::unique_ptr<Gdiplus::Font> font;
};

}  // namespace FrameKit::inline Vst3
