#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Area.h"

namespace velmora {
class Camera;
}

namespace velmora::ui {

class Graphic;

/// A graphic as it appears on the screen this frame.
struct Element {
    Graphic* graphic;
    Area area;    ///< Its rectangle, in its own space.
    Mat4 toClip;  ///< From its own space to clip space.
    float alpha;  ///< Of the groups above it.
    Area window;  ///< The part of the screen it may show in, in pixels.
    bool behindScenery;

    Vec2 ToScreen(Vec2 local) const;
    /// None where the graphic is seen edge on or has scale 0.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    bool Covers(Vec2 screen) const;
    /// The screen rectangle that holds it.
    Area screenArea() const;
};

/// Every graphic of the canvases in view, back to front. Drawing, presses and queries all go by this one list.
/// Without a camera there are only the screen canvases; a camera with an aspect of its own sees none of those.
std::vector<Element> BuildDisplayList(const Camera* camera);

}  // namespace velmora::ui
