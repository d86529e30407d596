#pragma once

#include "engine/tween/Tween.h"

namespace velmora::ui {
class CanvasGroup;
class Graphic;
class Image;
class Rect;
}  // namespace velmora::ui

// Each tween's target is the component it is given: `tween::Kill(group)` stops a fade.
namespace velmora::tween {

Tween Fade(ui::CanvasGroup& group, float alpha, float seconds);
Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Tint(ui::Graphic& graphic, Color color, float seconds);
Tween Fill(ui::Image& image, float amount, float seconds);
Tween MoveAnchored(ui::Rect& rect, Vec2 position, float seconds);

}  // namespace velmora::tween
