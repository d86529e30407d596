/*
 * Scales a picture down by area: each target pixel sums the source pixels under it, weighted by
 * their overlap, and divides by the area of one step.
 */
#include "desktop/ui/Bitmap.h"

#include <algorithm>

namespace velmora::desktop {
namespace {

/// How much of source pixel `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
    // Pixel 2 spans 2 to 3, so a range from 1.5 to 2.5 covers 2.5 - 2 = 0.5 of it.
    return std::min(to, static_cast<float>(index + 1)) - std::max(from, static_cast<float>(index));
}

}  // namespace

Bitmap Bitmap::Shrunk(int width, int height) const {
    Bitmap result(width, height);
    // Need not be whole: from 5 pixels to 2 the step is 2.5, and source pixel 2 is shared half and
    // half.
    const Vec2 step = Vec2(width_, height_) / Vec2(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            // Rounding could carry the last edge past the picture, and at() does not check its
            // range.
            const Vec2 to = glm::min(from + step, Vec2(width_, height_));
            Vec4 sum(0);
            for (int sy = static_cast<int>(from.y); static_cast<float>(sy) < to.y; ++sy) {
                for (int sx = static_cast<int>(from.x); static_cast<float>(sx) < to.x; ++sx) {
                    sum += at(sx, sy) * (Overlap(sx, from.x, to.x) * Overlap(sy, from.y, to.y));
                }
            }
            result.at(x, y) = sum / (step.x * step.y);
        }
    }
    return result;
}

}  // namespace velmora::desktop
