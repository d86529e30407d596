/*
 * Routes pointer events in the order they came. A press picks either the joystick or a widget, and
 * that choice holds until the release. A press on a button inside a scroll view serves both at
 * first; once the pointer has moved far enough it becomes a drag, and the button is let go without
 * a click.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Queries.h"
#include "engine/ui/ScrollView.h"

namespace velmora::ui {
namespace {

// In HUD units.
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 60;
/// How much of the latest frame's speed goes into a fling.
constexpr float kSpeedSmoothing = 0.5f;

ScrollView* ListAround(GameObject* object) {
    return object ? object->GetComponentInParent<ScrollView>() : nullptr;
}

void HoldJoystick(Vec2 position) {
    PerRun<Registry<FloatingJoystick>>().ForEach([&](FloatingJoystick& joystick) { joystick.Hold(position); });
}

}  // namespace

void PointerRouter::Step() {
    for (const auto& [kind, position] : Input::pointerEvents()) {
        switch (kind) {
            case Input::PointerEvent::Kind::Press:
                Press(position);
                break;
            case Input::PointerEvent::Kind::Move:
                Move(position);
                break;
            case Input::PointerEvent::Kind::Release:
                Release(position);
                break;
        }
    }
    // Repeated every frame, even without a move, so a stick that was reset under a resting finger
    // is taken up again.
    if (steering_) HoldJoystick(Input::pointer());
    if (scrolling_ && Time::realDelta() > 0) {
        // A frame without movement counts as speed 0, so a finger that stops before lifting loses
        // its fling: 800, then 400, then 200. When no time has passed, the distance waits for the
        // next frame.
        scrollSpeed_ = Lerp(scrollSpeed_, std::exchange(scrolledThisFrame_, 0) / Time::realDelta(), kSpeedSmoothing);
    }
    if (Input::scrolled() != 0) {
        if (ScrollView* list = ListAround(PressTarget(Input::pointer())))
            list->ScrollBy(-Input::scrolled() * kWheelStep);
    }
}

void PointerRouter::Press(Vec2 position) {
    lastPosition_ = position;
    GameObject* target = PressTarget(position);
    steering_ = target == nullptr;
    if (steering_) return HoldJoystick(position);

    list_ = ListAround(target);
    if (list_) list_->Fling(0);
    Button* button = target->GetComponent<Button>();
    if (!button || !button->enabled() || !button->interactable) return;
    button_ = button;
    overButton_ = true;
    button->onPress.Raise();
}

void PointerRouter::Move(Vec2 position) {
    // Comes first because a drag may let go of the button, which then gets no enter or exit.
    if (list_) DragList(position);
    if (!button_ || IsOnButton(position) == overButton_) return;
    overButton_ = !overButton_;
    (overButton_ ? button_->onEnter : button_->onExit).Raise();
}

void PointerRouter::Release(Vec2 position) {
    if (std::exchange(steering_, false)) {
        PerRun<Registry<FloatingJoystick>>().ForEach([](FloatingJoystick& joystick) { joystick.Reset(); });
    }
    if (list_ && scrolling_) list_->Fling(scrollSpeed_);
    list_ = nullptr;
    scrolling_ = false;
    scrollSpeed_ = scrolledThisFrame_ = 0;

    // A button shrinks while it is held, which must not lose the click of a pointer that rests on its rim.
    const bool stayed = overButton_ && position == lastPosition_ && button_ && button_->activeAndEnabled();
    // Kept apart because LetGoOfButton clears button_. The listeners of onRelease run before the
    // click, so the button is checked again after them.
    const Ref<Button> clicked = button_ && (stayed || IsOnButton(position)) ? button_ : nullptr;
    LetGoOfButton();
    if (clicked && clicked->interactable) clicked->onClick.Raise();
}

void PointerRouter::DragList(Vec2 position) {
    // Until the drag begins, lastPosition_ stays at the press, so slow movement adds up. At a UI
    // scale of 2 it takes 20 pixels to reach the threshold of 10, and the first scroll covers that
    // whole distance.
    const float units = (position.y - lastPosition_.y) / Screen::uiScale();
    if (!scrolling_ && std::abs(units) < kDragThreshold) return;
    scrolling_ = true;
    LetGoOfButton();
    list_->ScrollBy(units);
    scrolledThisFrame_ += units;
    lastPosition_ = position;
}

void PointerRouter::LetGoOfButton() {
    // Emptied before the event is raised, so each press gets a single release.
    if (Button* button = std::exchange(button_, nullptr)) button->onRelease.Raise();
}

bool PointerRouter::IsOnButton(Vec2 position) const {
    // Needs button_ to be set, which both callers check first. A button covered by something else
    // counts as left.
    return PressTarget(position) == &button_->gameObject();
}

}  // namespace velmora::ui
