#pragma once

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Rect;
}

/// Slides a bubble that stands in the world sideways, just enough to keep all of it on the screen, while what it
/// stands over is near an edge.
class KeepOnScreen : public Component {
public:
    Required<ui::Rect> m_Rect;
    /// Kept clear at either edge, in pixels.
    float m_Margin = 12;

private:
    void OnLateUpdate() override;

    /// The slide applied last frame, in the bubble's own units.
    float shift_ = 0;
};

}  // namespace velmora
