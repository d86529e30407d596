/*
 * Turns a held pointer into a direction at most 1 long, or reads the keys while the stick rests.
 * The first Hold after a Reset fixes the centre, and later calls measure from it.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace velmora::ui {
namespace {

/// The share of the reach that a resting finger may tremble by.
constexpr float kDeadZone = 0.08f;

// Dividing by at least 1 turns (3, 4) into (0.6, 0.8) but leaves shorter vectors, zero included,
// as they are.
Vec2 AtMostUnit(Vec2 vector) {
    return vector / std::max(1.0f, glm::length(vector));
}

}  // namespace

Vec2 FloatingJoystick::direction() const {
    if (!activeAndEnabled()) return Vec2(0);
    return glm::length(deflection_) > kDeadZone ? deflection_ : AtMostUnit(Input::keyAxes());
}

void FloatingJoystick::Hold(Vec2 position) {
    if (!center_) {
        center_ = position;
        background->transform().SetPosition({position, 0});
        background->gameObject().SetActive(true);
    }
    const float reach = background->size().x / 2;
    // The reach is in canvas units and the positions are in pixels, hence the scale.
    deflection_ = AtMostUnit((position - *center_) / (reach * Screen::uiScale()));
    handle->SetAnchoredPosition(deflection_ * reach);
}

void FloatingJoystick::Reset() {
    center_.reset();
    deflection_ = Vec2(0);
    if (background) background->gameObject().SetActive(false);
}

void FloatingJoystick::OnEnable() {
    PerRun<Registry<FloatingJoystick>>().Add(*this);
    Reset();
}

}  // namespace velmora::ui
