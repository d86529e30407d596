/*
 * Draws a frame of the world in fixed order: gather, shadow map, solid geometry, see-through
 * geometry. Gather poses the animated bodies and offers each mesh to the still scenery, which
 * passes on what it refuses to the moving geometry. Both then draw with the same program and
 * OpenGL state, and count into the same statistics.
 */
#include "desktop/render/WorldRenderer.h"

#include <GLES3/gl3.h>

#include "desktop/gl/RenderTarget.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace velmora::desktop {
namespace {

/// How far from its origin any part of an animated body may be.
constexpr float kCharacterReach = 3;

void BeginSolidDrawing() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The see-through pass leaves depth writing off, and clearing the depth buffer obeys this mask
    // too, so it has to be on before either clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void BeginSeeThroughDrawing() {
    // See-through surfaces are still hidden by solid ones in front, but do not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The last two factors leave the target's own alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

}  // namespace

DrawStats WorldRenderer::Draw(const Camera& camera, const RenderTarget& target, bool mapShadows) {
    const Mat4 viewProjection = camera.ViewProjection();
    const Mat4 sunViewProjection = ShadowMap::FitTo(viewProjection);
    const Sight sight{.eye = camera.transform().position(),
                      .orientation = camera.transform().rotation(),
                      .camera = Frustum(viewProjection),
                      .sun = mapShadows ? std::optional(Frustum(sunViewProjection)) : std::nullopt};
    stats_ = {};
    Gather(sight);

    BeginSolidDrawing();
    // Comes before the target is cleared, because it binds the shadow map's framebuffer and
    // viewport.
    if (mapShadows) DrawShadowMap(sunViewProjection);
    target.Clear(camera.background);
    const GlProgram& lit = mapShadows ? shaders_.litWithShadowMap : shaders_.lit;
    lit.Use();
    lit.Set("viewProjection", viewProjection);
    lit.Set("towardsSun", kTowardsSun);
    if (mapShadows) lit.Set("sunViewProjection", sunViewProjection);
    moving_.DrawSolid(stats_);
    still_.DrawSolid(stats_);

    BeginSeeThroughDrawing();
    still_.DrawSeeThrough(stats_);
    moving_.DrawSeeThrough(stats_);
    glDisable(GL_CULL_FACE);
    return stats_;
}

void WorldRenderer::Gather(const Sight& sight) {
    // Poses come first, since the bones are read when the meshes are added. A body out of the
    // camera's view is posed as well if the sun's view touches it, for its shadow.
    Animator::PoseForDrawing([&](const Vec3& position) {
        const Box3 reach{position - kCharacterReach, position + kCharacterReach};
        return sight.camera.Touches(reach) || sight.SunTouches(reach);
    });
    still_.BeginFrame();
    moving_.BeginFrame();
    PerRun<Registry<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        // Take has the first say, so a mesh lands in exactly one of the two stores.
        if (renderer.mesh && !still_.Take(renderer, sight)) moving_.Add(renderer, sight);
    });
    PerRun<Registry<LineRenderer>>().ForEach([&](const LineRenderer& line) { moving_.Add(line, sight); });
    PerRun<Registry<ParticleSystem>>().ForEach([&](const ParticleSystem& system) { moving_.Add(system, sight); });
}

void WorldRenderer::DrawShadowMap(const Mat4& sunViewProjection) {
    constexpr float kSlopeBias = 2.5f;
    constexpr float kDepthBias = 4;
    if (!shadowMap_) shadowMap_.emplace();
    shadowMap_->BindAsTarget();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more so on steep faces, so that lit surfaces do
    // not shade themselves.
    glPolygonOffset(kSlopeBias, kDepthBias);
    shaders_.depthOnly.Use();
    // The depth program takes the sun's matrix in place of the camera's.
    shaders_.depthOnly.Set("viewProjection", sunViewProjection);
    still_.DrawShadowCasters(stats_);
    moving_.DrawShadowCasters(stats_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap_->BindAsTexture();
}

}  // namespace velmora::desktop
