/*
 * Supplies the interpolation, angle and rotation arithmetic for the engine's degree-based space.
 * The rotation functions build on one another: RotateTowards turns the result of Angle into a
 * fraction for Slerp, and EulerAngles reads back from the rotated axes what Euler composed. A
 * vector too short to carry a direction becomes zero, and LookRotation relies on that to notice
 * degenerate input.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float kShortestVector = 1e-5f;

// Floor also lifts negatives: -90 gives -90 + 360 = 270. A tiny negative can round up to exactly
// 360, which the last line turns into 0.
float Wrap360(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 prevents a division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length < kShortestVector ? kZero : vector / length;
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = glm::length(Flat(forward));
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    const bool vertical = level < kShortestVector;
    const float pitch = std::atan2(-forward.y, level);
    // When vertical, a yaw of y leaves the right axis at (cos y, 0, -sin y), hence the minus sign.
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to z, so an axis at least 45 degrees from z replaces it: for z
    // = (0, 1, 0), z.z squared is 0 and kForward is taken.
    if (x == kZero) x = Normalized(glm::cross(z.z * z.z < 0.5f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Opposite headings give +180.
float DeltaAngle(float from, float to) {
    const float delta = Wrap360(to - from);
    return delta > 180 ? delta - 360 : delta;
}

}  // namespace velmora
