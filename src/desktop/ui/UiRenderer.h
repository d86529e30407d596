#pragma once

#include "desktop/ui/UiAtlas.h"
#include "desktop/ui/UiBatch.h"

namespace velmora {
class Camera;
}

namespace velmora::desktop {

/// Draws every canvas. It lives while the GL context is current; making it throws when the font is missing.
class UiRenderer {
public:
    /// Draws over the bound framebuffer, which holds the scene's depth.
    /// Answers the number of draw calls.
    int Draw(const Camera* camera, int width, int height);

private:
    UiAtlas atlas_;
    UiBatch batch_;
};

}  // namespace velmora::desktop
