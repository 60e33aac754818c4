/*
 * Provides a bitmap that reports a chosen name and size, for code that needs no pixels.
 * `FakeBitmap` builds the implementation and hands its ownership to `JBitmap`, so it can stand
 * wherever a `JBitmap` is expected.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/graphics/JBitmap.h"

/// A name and a size, without pixels.
class FakeBitmapImp final : public JBitmapImp {
public:
    FakeBitmapImp(std::string resourceName, int32_t pixelsWide, int32_t pixelsHigh)
        : name(std::move(resourceName)), width(pixelsWide), height(pixelsHigh) {}

    // The pointer is into `name`, so it is valid only while this object lives.
    const char* getName() const override { return name.c_str(); }
    int32_t getWidth() const override { return width; }
    int32_t getHeight() const override { return height; }

private:
    std::string name;
    int32_t width;
    int32_t height;
};

struct FakeBitmap : JBitmap {
    explicit FakeBitmap(std::string name, int32_t width = 100, int32_t height = 100)
        : JBitmap(std::make_unique<FakeBitmapImp>(std::move(name), width, height)) {}
};
