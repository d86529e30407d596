/*
 * Tests capsules and boxes for overlap and finds their axis-aligned bounds. A capsule is treated
 * as its middle segment, whose gap to the other shape is compared with the radii; two boxes
 * overlap unless some axis separates them. Shapes that just touch count as overlapping.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float kPointSize = 1e-4f;

bool IsPoint(const CapsuleShape& capsule) {
    // Length plays no part: a capsule thinner than this counts as a point however long it is.
    return capsule.radius < kPointSize;
}

bool IsPoint(const BoxShape& box) {
    return glm::length(box.halfSize) < kPointSize;
}

Vec3 Closest(const CapsuleShape& capsule, const Vec3& point) {
    const Vec3 axis = capsule.b - capsule.a;
    const float lengthSquared = glm::dot(axis, axis);
    // The ends of a sphere meet, and dividing by its zero length would give no usable point.
    return lengthSquared == 0 ? capsule.a
                              : capsule.a + axis * Clamp01(glm::dot(point - capsule.a, axis) / lengthSquared);
}

Vec3 Closest(const BoxShape& box, const Vec3& point) {
    // In the box's own frame the closest point is a plain clamp; a point inside comes back as
    // itself, which makes the gap 0.
    const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.halfSize, box.halfSize);
}

/// Projects back and forth between two convex cores. Upright shapes settle in the first round.
template <class Other>
float Gap(const CapsuleShape& capsule, const Other& other) {
    constexpr int kRounds = 3;
    Vec3 near = Closest(other, (capsule.a + capsule.b) / 2.0f);
    // With the projection above, this makes three onto `other`. Both points measured in the end
    // lie in their cores, so the result is not below the true gap, rounding aside.
    for (int round = 1; round < kRounds; ++round) near = Closest(other, Closest(capsule, near));
    return Distance(near, Closest(capsule, near));
}

bool Intersect(const CapsuleShape& first, const CapsuleShape& second) {
    return Gap(first, second) <= first.radius + second.radius;
}

bool Intersect(const CapsuleShape& capsule, const BoxShape& box) {
    return Gap(capsule, box) <= capsule.radius;
}

bool Intersect(const BoxShape& box, const CapsuleShape& capsule) {
    return Intersect(capsule, box);
}

float Reach(const BoxShape& box, const Vec3& axis) {
    // Half the box's extent along the axis: a box with half sizes of 1, turned 45 degrees about
    // the vertical, reaches 0.71 + 0.71 = 1.41 along a horizontal world axis.
    return glm::dot(glm::abs(glm::conjugate(box.rotation) * axis), box.halfSize);
}

bool Intersect(const BoxShape& first, const BoxShape& second) {
    const auto separates = [&](const Vec3& axis) {
        // Parallel edges give a cross product near zero, where both sides all but vanish; the
        // slack keeps rounding from passing for a separation. The axes need no normalising, as the
        // distance and both reaches scale alike.
        return std::abs(glm::dot(second.center - first.center, axis)) >
               Reach(first, axis) + Reach(second, axis) + kPointSize;
    };
    for (const Vec3& i : {kRight, kUp, kForward}) {
        if (separates(first.rotation * i) || separates(second.rotation * i)) return false;
        for (const Vec3& j : {kRight, kUp, kForward}) {
            if (separates(glm::cross(first.rotation * i, second.rotation * j))) return false;
        }
    }
    return true;
}

}  // namespace

ShapeBounds BoundsOf(const Shape& shape) {
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        return {glm::min(capsule->a, capsule->b) - capsule->radius, glm::max(capsule->a, capsule->b) + capsule->radius};
    }
    const auto& box = std::get<BoxShape>(shape);
    const Vec3 reach{Reach(box, kRight), Reach(box, kUp), Reach(box, kForward)};
    return {box.center - reach, box.center + reach};
}

bool Overlaps(const Shape& first, const Shape& second) {
    // The point tests come first, or a capsule shrunk to radius 0 inside a box would still have a
    // gap of 0 and count as a hit.
    return std::visit([](const auto& a, const auto& b) { return !IsPoint(a) && !IsPoint(b) && Intersect(a, b); }, first,
                      second);
}

}  // namespace velmora
