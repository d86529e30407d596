#pragma once

#include <optional>

#include "desktop/render/MovingGeometry.h"
#include "desktop/render/Shaders.h"
#include "desktop/render/ShadowMap.h"
#include "desktop/render/StillScenery.h"

namespace velmora {
class Camera;
}

namespace velmora::desktop {

class RenderTarget;

/// Draws the meshes, particles and lines that a camera sees, in a handful of draw calls.
class WorldRenderer {
public:
    /// Leaves the target bound, with the scene's depth in it.
    DrawStats Draw(const Camera& camera, const RenderTarget& target, bool mapShadows);

private:
    void Gather(const Sight& sight);
    void DrawShadowMap(const Mat4& sunViewProjection);

    Shaders shaders_;
    std::optional<ShadowMap> shadowMap_;
    StillScenery still_;
    MovingGeometry moving_;
    DrawStats stats_;
};

}  // namespace velmora::desktop
