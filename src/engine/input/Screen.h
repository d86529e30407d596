#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// The surface the game is drawn on, in pixels from its bottom left corner. The shell sets it; the game reads it.
namespace velmora::Screen {

/// What the HUD is authored for. It always fits; a screen of another shape has room to spare on one axis.
inline constexpr Vec2 kReferenceSize{540, 960};

Vec2 size();
/// Pixels per HUD unit.
float uiScale();
/// The height of a notch or status bar along the top edge.
float topCutout();

void SetSize(int width, int height, int topCutout = 0);
Event<>& OnResized();

}  // namespace velmora::Screen
