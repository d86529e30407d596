/*
 * Owns the depth texture that the scene is drawn into from the sun, and computes the matrix for
 * doing so. FitTo finds the part of the ground in the camera's view and lays a square over it in
 * the sun's frame. The same texture is first a target and then an input, so the two Bind methods
 * are used in that order within a frame.
 */
#include "desktop/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/render/Shaders.h"
#include "engine/graphics/Box3.h"

namespace velmora::desktop {
namespace {

constexpr int kSize = 2048;
constexpr float kTallestReceiver = 3;
// Extends the depth range both ways, so that casters outside the visible ground are still drawn
// into the map.
constexpr float kCasterReach = 20;
/// The covered square grows in steps of this many metres, so that its texels keep their size as the camera moves.
constexpr float kSpanStep = 4;

Vec3 Unproject(const Mat4& inverse, const Vec3& clip) {
    // Undoing a perspective projection leaves w different from 1, hence the division.
    const Vec4 point = inverse * Vec4(clip, 1);
    return Vec3(point) / point.w;
}

}  // namespace

ShadowMap::ShadowMap() {
    BindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison, as sampler2DShadow requires, instead
    // of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
}

Mat4 ShadowMap::FitTo(const Mat4& cameraViewProjection) {
    const Mat4 inverse = glm::inverse(cameraViewProjection);
    // The sun's view sits at the origin and only rotates, so its axes stay the same in each frame.
    // The snapping to texels below relies on that.
    const Mat4 sunView = glm::lookAtLH(Vec3(0), -kTowardsSun, Vec3(0, 0, 1));
    Box3 seen;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 near = Unproject(inverse, {corner, -1});
        const Vec3 far = Unproject(inverse, {corner, 1});
        for (const float height : {0.0f, kTallestReceiver}) {
            // Where the ray between the near and far corner crosses the given height: from y = 10
            // to y = -10, height 0 gives 0.5. A ray that does not descend uses its far end.
            const float share = far.y < near.y ? glm::clamp((near.y - height) / (near.y - far.y), 0.0f, 1.0f) : 1.0f;
            seen.Include(Vec3(sunView * Vec4(glm::mix(near, far, share), 1)));
        }
    }
    // Always rounds up to a larger step: 9.5 becomes 12, and so does exactly 8.
    const float span = (std::floor(std::max(seen.size().x, seen.size().y) / kSpanStep) + 1) * kSpanStep;
    const float texel = span / kSize;
    // Snapped to whole texels, so that shadow edges do not crawl when the camera moves.
    const Vec2 low = glm::floor((Vec2(seen.center()) - span / 2) / texel) * texel;
    return glm::orthoLH_NO(low.x, low.x + span, low.y, low.y + span, seen.min.z - kCasterReach,
                           seen.max.z + kCasterReach) *
           sunView;
}

void ShadowMap::BindAsTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, kSize, kSize);
}

void ShadowMap::BindAsTexture() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depth_.id());
}

}  // namespace velmora::desktop
