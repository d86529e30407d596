#pragma once

#include <array>

#include "engine/graphics/Box3.h"

namespace velmora::desktop {

/// The volume that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            const auto first = 2 * static_cast<std::size_t>(axis);
            planes_[first] = rows[3] + rows[axis];
            planes_[first + 1] = rows[3] - rows[axis];
        }
    }

    /// May answer true for a box just outside a corner, never false for one in view.
    bool Touches(const Box3& box) const {
        const Vec3 center = box.center();
        const Vec3 half = box.size() * 0.5f;
        for (const Vec4& plane : planes_) {
            const Vec3 normal(plane);
            if (glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace velmora::desktop
