#pragma once

#include "desktop/gl/GlObject.h"
#include "engine/core/Math.h"

namespace velmora::desktop {

/// The scene's depth as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    /// The sun's view and projection that cover the ground seen through a camera.
    static Mat4 FitTo(const Mat4& cameraViewProjection);

    void BindAsTarget() const;
    void BindAsTexture() const;

private:
    GlObject depth_{GlObject::Kind::Texture};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
};

}  // namespace velmora::desktop
