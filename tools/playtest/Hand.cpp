#include "playtest/Hand.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Queries.h"
#include "playtest/Failure.h"

namespace velmora::playtest {
namespace {

/// Where a thumb rests on a phone held upright, as shares of the screen; free spots are sought outward from it.
constexpr Vec2 kThumbRest{0.5f, 0.3f};
constexpr int kSearchRings = 12;
/// Between candidate spots, as a share of the screen's shorter side.
constexpr float kSearchStep = 0.04f;

/// The nearest point to the thumb's resting place where a press goes to the joystick.
std::optional<Vec2> FreeSpot() {
    const Vec2 screen = Screen::size();
    const Vec2 rest = screen * kThumbRest;
    const float step = std::min(screen.x, screen.y) * kSearchStep;
    for (int ring = 0; ring <= kSearchRings; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int y = -ring; y <= ring; ++y) {
                if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                const Vec2 spot = rest + Vec2(x, y) * step;
                const bool onScreen =
                    glm::all(glm::greaterThanEqual(spot, Vec2(0))) && glm::all(glm::lessThan(spot, screen));
                if (onScreen && !ui::PressTarget(spot)) return spot;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void Hand::Steer(Vec2 stick) {
    // While the game locks the joystick (a camera tour to a new hire) a thumb is lifted: a held one would become the
    // stick's new centre when it is unlocked, and push nowhere.
    const std::vector<ui::FloatingJoystick*> all = FindAllObjects<ui::FloatingJoystick>();
    if (!all.empty() && all.front()->gameObject().activeInHierarchy() && !all.front()->enabled()) return LetGo();
    if (!hold_) {
        const ui::FloatingJoystick* joystick = FindObject<ui::FloatingJoystick>();
        if (!joystick) throw CommandFailed("there is no joystick on the screen");
        const std::optional<Vec2> spot = FreeSpot();
        if (!spot) throw CommandFailed("no free spot for the joystick: widgets take presses everywhere near the thumb");
        hold_ = Hold{*spot, joystick->background->size().x / 2 * Screen::uiScale()};
        Input::MovePointer(hold_->center);
        Input::PressPointer();
    }
    const Vec2 push = stick / std::max(1.0f, glm::length(stick));
    Input::MovePointer(hold_->center + push * hold_->reach);
}

GameObject* Hand::WhatBlocksTheThumb() {
    return ui::PressTarget(Screen::size() * kThumbRest);
}

void Hand::LetGo() {
    hold_.reset();
    Input::ReleasePointer();
}

void Hand::PressAt(Vec2 point) {
    Input::MovePointer(point);
    Input::PressPointer();
}

void Hand::MoveTo(Vec2 point) {
    Input::MovePointer(point);
}

}  // namespace velmora::playtest
