#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace velmora::ui {

/// Shows a sprite, tinted by its colour. A box fills the rectangle; anything else is the largest square that fits.
class Image final : public Graphic {
public:
    enum class Fill {
        Horizontal,  ///< From the left.
        Radial,      ///< Clockwise from the top.
    };

    /// A corner radius that makes the short sides of any box half circles.
    static constexpr float kPill = 1e4f;

    Sprite sprite = Shape::Box;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    /// How much darker the bottom edge is than the top, 0 to 1.
    float shading = 0;

    // For boxes and circles.
    float cornerRadius = 0;
    /// When set, only a band this wide is drawn inside the edge.
    float stroke = 0;
    /// The width over which the edge fades out, for a glow.
    float softness = 0;
};

}  // namespace velmora::ui
