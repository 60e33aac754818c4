#include "framekit/vst3/CBitmap.h"

#include <utility>

#include "framekit/common/Module.h"
#include "framekit/vst3/CDrawContext.h"
#include "framekit/vst3/ResourceStream.h"
#include "framekit/vst3/Utf8.h"

namespace FrameKit::inline Vst3 {

namespace {

/// Null when GDI+ refuses.
template <typename... Arguments>
std::unique_ptr<Gdiplus::Bitmap> makeImage(Arguments... arguments) {
    auto image = std::make_unique<Gdiplus::Bitmap>(arguments...);
    if (image && image->GetLastStatus() != Gdiplus::Ok) image.reset();
    return image;
}

std::unique_ptr<Gdiplus::Bitmap> decodeDataResource(HMODULE module, const char* name) {
    const HRSRC resource = FindResourceA(module, name, "DATA");
    const void* memory = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!memory) return nullptr;
    const ComRef<IStream> stream(
        new ResourceStream({static_cast<const std::byte*>(memory), SizeofResource(module, resource)}));
    constexpr BOOL kWithColourManagement = TRUE;
    return makeImage(stream.get(), kWithColourManagement);
}

}  // namespace

CBitmap::CBitmap(int32_t width, int32_t height)
    : width(width), height(height), image(makeImage(width, height, PixelFormat32bppARGB)) {}

CBitmap::CBitmap(int32_t width, int32_t height, std::vector<uint32_t> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    if (width <= 0 || height <= 0 || std::ssize(this->pixels) < int64_t{width} * height) CBitmap::dispose();
}

CBitmap::CBitmap(GdiObject<HBITMAP> handle) : handle(std::move(handle)) {
    BITMAP description{};
    GetObjectW(this->handle.get(), sizeof description, &description);
    width = description.bmWidth;
    height = description.bmHeight;
}

CBitmap::CBitmap(const ResourceDescription& description) { CBitmap::loadFromResource(description); }

CBitmap::~CBitmap() = default;

void CBitmap::drawAlphaBlend(CDrawContext& context, const CRect& rect, CPoint offset, uint8_t alpha) {
    Gdiplus::Graphics* graphics = context.getGraphics();
    if (!graphics || !getGdiplusBitmap()) return;

    std::optional<Gdiplus::ImageAttributes> fading;
    if (alpha != kOpaque) {
        const float opacity = static_cast<float>(alpha) / kOpaque;
        const Gdiplus::ColorMatrix matrix{{{1}, {0, 1}, {0, 0, 1}, {0, 0, 0, opacity}, {0, 0, 0, 0, 1}}};
        fading.emplace().SetColorMatrix(&matrix);
    }
    graphics->DrawImage(image.get(), toGdiplus(rect.movedBy(context.getOffset())), offset.x, offset.y, rect.width(),
                        rect.height(), Gdiplus::UnitPixel, fading ? &*fading : nullptr);
}

void CBitmap::dispose() {
    image.reset();
    handle.reset();
    pixels = std::vector<uint32_t>();
    width = height = 0;
}

bool CBitmap::loadFromResource(const ResourceDescription& description) {
    CBitmap::dispose();
    const auto module = static_cast<HMODULE>(moduleInstance());
    if (const auto* number = std::get_if<uint16_t>(&description)) {
        image = decodeDataResource(module, MAKEINTRESOURCEA(*number));
        if (!image) image = makeImage(module, MAKEINTRESOURCEW(*number));
    } else if (const char* name = std::get<const char*>(description)) {
        image = decodeDataResource(module, name);
        if (!image) image = makeImage(module, fromUtf8(name).c_str());
    }
    if (!image) return false;
    width = static_cast<int32_t>(image->GetWidth());
    height = static_cast<int32_t>(image->GetHeight());
    return true;
}

bool CBitmap::loadFromPath(const char*) {
    dispose();
    return false;
}

Gdiplus::Bitmap* CBitmap::getGdiplusBitmap() {
    if (!image && !pixels.empty()) {
        const auto stride = static_cast<int32_t>(width * sizeof(uint32_t));
        image = makeImage(width, height, stride, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
    } else if (!image && handle) {
        image = makeImage(handle.get(), HPALETTE{});
    }
    return image.get();
}

}  // namespace FrameKit::inline Vst3
