/*
 * Converts points between world, viewport and screen for a perspective view, and builds the
 * matrices for drawing. WorldToViewport and ViewportToWorld mirror each other through HalfExtent,
 * and the screen versions only scale x and y by the screen's size. Enabled cameras enter a per-run
 * registry, from which Main takes the last.
 */
#include "engine/graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Screen.h"

namespace velmora {
namespace {

/// Keeps a point in the camera's own plane from being divided by zero.
constexpr float kLeastDepth = 1e-4f;

}  // namespace

Camera* Camera::Main() {
    Camera* last = nullptr;
    PerRun<Registry<Camera>>().ForEach([&](Camera& camera) { last = &camera; });
    return last;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose: move first, then turn back. Scale is left out, so a scaled
    // object does not distort the view.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec3 local = transform().InverseTransformDirection(world - transform().position());
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    // With a 90 degree view and aspect 1, HalfExtent is (1, 1), so local (1, 0, 2) gives (0.75,
    // 0.5, 2). The z is the true depth, not the adjusted one.
    return {Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    return WorldToViewport(world) * Vec3(Screen::size(), 1);
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const {
    const Vec3 local = Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(), 1) * viewport.z;
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    return ViewportToWorld(screen / Vec3(Screen::size(), 1));
}

bool Camera::Sees(const Vec3& world) const {
    const Vec3 point = WorldToViewport(world);
    // The near and far planes play no part here.
    return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

void Camera::OnEnable() {
    PerRun<Registry<Camera>>().Add(*this);
}

float Camera::Aspect() const {
    return aspect.value_or(Screen::size().x / Screen::size().y);
}

Vec2 Camera::HalfExtent() const {
    return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace velmora
