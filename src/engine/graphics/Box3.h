#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace velmora {

/// An axis-aligned box; empty until something is included.
struct Box3 {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Box3& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box that holds this one once it is moved by `matrix`.
    Box3 Transformed(const Mat4& matrix) const {
        if (empty()) return {};
        const Vec3 half = size() * 0.5f;
        const Vec3 middle(matrix * Vec4(center(), 1));
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {middle - reach, middle + reach};
    }
};

}  // namespace velmora
