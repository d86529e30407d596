#pragma once

#include <optional>

#include "engine/core/GameObject.h"

namespace velmora {

/// A perspective view along its object's forward axis, filling the screen.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; the z of either is the
/// distance in front of the camera, negative behind it.
class Camera : public Component {
public:
    /// The camera that the world is drawn through: the one enabled last, or none.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 30;
    /// Width over height; the screen's unless set.
    std::optional<float> aspect;
    float nearPlane = 1;
    float farPlane = 200;
    Color background = Color::Hex(0xBFE6F5);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;
    bool Sees(const Vec3& world) const;

private:
    void OnEnable() override;

    float Aspect() const;
    /// Half the width and height of what is seen one metre ahead.
    Vec2 HalfExtent() const;
};

}  // namespace velmora
