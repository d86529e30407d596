#pragma once

#include "engine/ui/Rect.h"

namespace velmora::ui {

/// A band round a graphic's edge, outside it.
struct Outline {
    float width = 0;
    Color color{0, 0, 0, 0};
};

struct Shadow {
    Vec2 offset{0};
    float blur = 0;
    Color color{0, 0, 0, 0};
};

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Rect& rect() const { return Rect::Of(gameObject()); }

    /// Its alpha also fades the outline and the shadow.
    Color color{1, 1, 1, 1};
    Outline outline;
    Shadow shadow;
    /// Keeps a press from whatever lies beneath, the joystick included. What is part of a button always does.
    bool blocksPresses = false;
};

}  // namespace velmora::ui
