#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "host/Plugin.h"

namespace host {

/// Opaque pixels, 0xFFRRGGBB, row by row from the top. Every operation throws std::runtime_error when it fails.
struct Picture {
    /// What the screen shows in that rectangle.
    static Picture ofScreen(const RECT& area);
    static Picture load(const std::filesystem::path& file);
    void saveAsPng(const std::filesystem::path& file) const;

    bool operator==(const Picture&) const = default;

    Size size;
    std::vector<uint32_t> pixels;
};

}  // namespace host
