#pragma once

#include <optional>

#include "desktop/gl/RenderTarget.h"
#include "desktop/render/Picture.h"
#include "desktop/render/WorldRenderer.h"
#include "desktop/ui/UiRenderer.h"
#include "engine/graphics/Quality.h"

namespace velmora::desktop {

/// Draws whole frames of the running engine: the world, then the canvases. It needs a current OpenGL context.
class Renderer {
public:
    /// Without a camera only the screen canvases are drawn.
    DrawStats Draw(const Camera* camera, int width, int height, const Quality::Settings& quality);

    // These act on the frame drawn last.
    void CopyToWindow() const;
    Picture ReadPicture() const;
    void WaitUntilDrawn() const;

private:
    std::optional<RenderTarget> target_;
    WorldRenderer world_;
    UiRenderer canvases_;
};

}  // namespace velmora::desktop
