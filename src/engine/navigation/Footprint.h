#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace velmora {

/// A turned rectangle on the ground, in world (x, z).
struct Footprint {
    Vec2 center{};
    Vec2 halfSize{};
    /// The unit direction of its own x axis.
    Vec2 axis{1, 0};

    Vec2 crossAxis() const { return {-axis.y, axis.x}; }
    Footprint Grown(float margin) const { return {center, halfSize + margin, axis}; }

    bool Contains(const Vec2& point) const {
        return std::abs(glm::dot(point - center, axis)) <= halfSize.x &&
               std::abs(glm::dot(point - center, crossAxis())) <= halfSize.y;
    }

    /// How far it extends from its centre along a unit direction.
    float Reach(const Vec2& direction) const {
        return std::abs(glm::dot(direction, axis)) * halfSize.x +
               std::abs(glm::dot(direction, crossAxis())) * halfSize.y;
    }

    bool Overlaps(const Footprint& other) const {
        for (const Vec2& direction : {axis, crossAxis(), other.axis, other.crossAxis()}) {
            const float apart = std::abs(glm::dot(other.center - center, direction));
            if (apart >= Reach(direction) + other.Reach(direction)) return false;
        }
        return true;
    }

    bool operator==(const Footprint&) const = default;
};

}  // namespace velmora
