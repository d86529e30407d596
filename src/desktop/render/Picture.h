#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace velmora::desktop {

/// A drawn frame, read back from the graphics driver.
struct Picture {
    int width = 0;
    int height = 0;
    /// Red, green and blue bytes, top row first.
    std::vector<std::uint8_t> pixels;

    /// At a screen point, counted from the bottom left.
    Color ColorAt(const Vec2& point) const;
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace velmora::desktop
