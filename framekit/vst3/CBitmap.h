#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "framekit/common/win32/Handles.h"
#include "framekit/vst3/GDIPlusGlobals.h"

namespace Gdiplus {
class Bitmap;
}

namespace FrameKit::inline Vst3 {

class CDrawContext;

/// A resource of the module, by number or by name.
using ResourceDescription = std::variant<uint16_t, const char*>;

/// An image with an alpha channel. One that could not be made is empty, and draws nothing. [ui]
class CBitmap : public CBaseObject {
public:
    /// Transparent all over.
    CBitmap(int32_t width, int32_t height);
    /// From premultiplied ARGB pixels, row by row from the top.
    CBitmap(int32_t width, int32_t height, std::vector<uint32_t> pixels);
    explicit CBitmap(GdiObject<HBITMAP> handle);
    explicit CBitmap(const ResourceDescription& description);
    ~CBitmap() override;

    /// Fill `rect`, without scaling, with the part of the image that starts at `offset`.
    virtual void draw(CDrawContext& context, const CRect& rect, CPoint offset) {
        drawAlphaBlend(context, rect, offset, kOpaque);
    }
    virtual void drawTransparent(CDrawContext& context, const CRect& rect, CPoint offset) {
        drawAlphaBlend(context, rect, offset, kOpaque);
    }
    virtual void drawAlphaBlend(CDrawContext& context, const CRect& rect, CPoint offset, uint8_t alpha);

    /// Leaves the bitmap empty.
    virtual void dispose();
    /// Takes an image file of the resource type "DATA" or, when there is none, a plain bitmap resource.
    virtual bool loadFromResource(const ResourceDescription& description);
    /// Images come from the module alone: this leaves the bitmap empty and answers false.
    virtual bool loadFromPath(const char* path);

    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    Gdiplus::Bitmap* getGdiplusBitmap();

private:
    GDIPlusGlobals::Hold gdiPlus;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    GdiObject<HBITMAP> handle;
    std::unique_ptr<Gdiplus::Bitmap> image;  ///< may point into `pixels`
};

}  // namespace FrameKit::inline Vst3
