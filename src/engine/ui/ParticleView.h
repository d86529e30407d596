#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace velmora::ui {

/// Draws the particles of the ParticleSystem on its object as sprites. On a screen canvas their world positions are
/// screen pixels; their sizes are canvas units.
class ParticleView final : public Graphic {
public:
    Sprite sprite = Shape::Circle;
    /// Reads a particle's distance from the emitter as canvas units too, so a burst looks the same on any screen.
    bool scalesWithCanvas = false;
};

}  // namespace velmora::ui
