#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed and in metres: X right, Y up, Z forward. Angles are degrees; yaw 0 faces +Z, yaw 90 faces +X.
namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        constexpr auto channel = [](unsigned bits) { return static_cast<float>(bits & 0xFF) / 255; };
        return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Unclamped, so that an overshooting ease overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);

constexpr Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

/// Roll about Z, then pitch about X (positive looks down), then yaw about Y.
Quat Euler(const Vec3& degrees);
Quat Yaw(float degrees);
/// The inverse of Euler(), each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
/// The rotation whose forward axis is `forward`; none for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Degrees between two rotations, 0..180; accurate also for tiny angles.
float Angle(const Quat& a, const Quat& b);
/// The signed short way round from one heading to another, -180..180.
float DeltaAngle(float from, float to);

}  // namespace velmora
