#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace velmora::desktop {

/// Where pixel (x, y) lies in rows of `width` pixels; both lie inside the picture.
inline std::size_t PixelIndex(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// A picture in memory: rows from the bottom up, colours premultiplied by their alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Vec4(0)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Vec4& at(int x, int y) { return pixels_[PixelIndex(x, y, width_)]; }
    const Vec4& at(int x, int y) const { return pixels_[PixelIndex(x, y, width_)]; }
    const std::vector<Vec4>& pixels() const { return pixels_; }

    /// A smaller copy in which each pixel is the mean of those it covers.
    Bitmap Shrunk(int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Vec4> pixels_;
};

}  // namespace velmora::desktop
