#pragma once

#include <variant>

#include "engine/core/Math.h"

namespace velmora {

/// All points within `radius` of a segment; a sphere when its ends meet.
struct CapsuleShape {
    Vec3 a{}, b{};
    float radius = 0;
};

struct BoxShape {
    Vec3 center{};
    Vec3 halfSize{};
    Quat rotation = kNoRotation;
};

using Shape = std::variant<CapsuleShape, BoxShape>;

/// An axis-aligned box round a shape, for ruling overlaps out cheaply.
struct ShapeBounds {
    Vec3 min{}, max{};

    bool Touches(const ShapeBounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

ShapeBounds BoundsOf(const Shape& shape);
/// A shape scaled down to a point overlaps nothing.
bool Overlaps(const Shape& first, const Shape& second);

}  // namespace velmora
