/*
 * Keeps a rectangle as two corners and derives the rest from them; operations return new areas and
 * leave the original unchanged.
 */
#pragma once

#include "engine/core/Math.h"

namespace velmora::ui {

/// An upright rectangle.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, but an area without width or height contains nothing.
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point && min.x < max.x && min.y < max.y; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
    Area Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    /// Without a common part, the result contains nothing.
    Area Overlap(const Area& other) const {
        const Vec2 corner = glm::max(min, other.min);
        // Spans 0..2 and 5..8 give 5..5, empty rather than inverted.
        return {corner, glm::max(corner, glm::min(max, other.max))};
    }
    bool operator==(const Area&) const = default;
};

}  // namespace velmora::ui
