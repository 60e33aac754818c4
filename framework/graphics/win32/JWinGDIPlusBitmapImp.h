#pragma once

#include "framework/core/JText.h"
#include "framework/graphics/JBitmap.h"
#include "framework/graphics/win32/JGdiPlusPixels.h"
#include "framework/graphics/win32/JWinText.h"

/// A resource of type "PNG", decoded once and for all. The letter case of its name does not matter.
class JWinGDIPlusBitmapImp final : public JBitmapImp {
public:
    JWinGDIPlusBitmapImp(HINSTANCE module, const char* resourceName, JTextWidth textWidth);

    const char* getName() const override { return name.c_str(); }
    int32_t getWidth() const override { return image.pixels.getBounds().width(); }
    int32_t getHeight() const override { return image.pixels.getBounds().height(); }

    JGdiPlusPixels& getImage() { return image; }

private:
    JText name;
    JGdiPlusPixels image;
};
