/*
 * Wraps one property of a widget in a getter and a setter and hands them to To, with the widget as
 * the tween's owner.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace velmora::tween {
namespace {

template <class Value>
Tween Field(const Object& owner, Value& field, Value to, float seconds) {
    // Both lambdas hold the field by reference, so it must outlive the tween; the callers here
    // pass a member of the owner itself.
    const auto get = [&field] { return field; };
    const auto set = [&field](const Value& value) { field = value; };
    return To(owner, get, set, to, seconds);
}

}  // namespace

Tween Fade(ui::CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween Fade(ui::Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Tint(ui::Graphic& graphic, Color color, float seconds) {
    // Writes the whole colour, alpha included, so it competes with a Fade running on the same
    // graphic.
    return Field(graphic, graphic.color, color, seconds);
}

Tween Fill(ui::Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

Tween MoveAnchored(ui::Rect& rect, Vec2 position, float seconds) {
    // The position is reached through functions, so Field, which needs a reference, does not fit.
    const auto get = [&rect] { return rect.anchoredPosition(); };
    const auto set = [&rect](Vec2 value) { rect.SetAnchoredPosition(value); };
    return To(rect, get, set, position, seconds);
}

}  // namespace velmora::tween
