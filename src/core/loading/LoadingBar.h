#pragma once

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Rect;
}

/// A bar that shows a share by sliding its image along, between -X and X of its anchor.
class LoadingBar : public Component {
public:
    Required<ui::Rect> m_BarImage;
    float m_HealthBarMaxXCordinate = 0.46f;

    /// Shows the bar at `bar` of `max`; a `max` of 0 or less shows it empty.
    void SetLoadingBar(float bar, float max);
    void DisableLoadingBar();
};

}  // namespace velmora
