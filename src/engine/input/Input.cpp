/*
 * Collects what the shell feeds into one state per run: lasting parts, such as the pointer's
 * position and the held axes, and a `fresh` part that Step() empties at the end of the frame.
 * Pointer events queue in the order they are fed, and a press or release that changes nothing is
 * dropped.
 */
#include "engine/input/Input.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"

namespace velmora::Input {
namespace {

/// Holds what has been fed, and forgets the one-frame part of it when the frame ends.
struct InputState final : System {
    InputState() : System(Phase::EndOfFrame) {}
    void Step() override { fresh = {}; }

    Vec2 pointer{0};
    bool pointerDown = false;
    Vec2 keyAxes{0};
    struct {
        std::vector<PointerEvent> events;
        std::string keys;
        float scrolled = 0;
        bool touchBegan = false;
    } fresh;
};

InputState& State() {
    return PerRun<InputState>();
}

}  // namespace

bool touchBegan() {
    return State().fresh.touchBegan;
}

bool touchHeld() {
    // Asking touchBegan() as well makes a press that was already released within the frame count
    // as held for that frame.
    return State().pointerDown || State().keyAxes != Vec2(0) || touchBegan();
}

Vec2 keyAxes() {
    return State().keyAxes;
}

bool keyPressed(char letter) {
    return State().fresh.keys.find(letter) != std::string::npos;
}

Vec2 pointer() {
    return State().pointer;
}

const std::vector<PointerEvent>& pointerEvents() {
    return State().fresh.events;
}

float scrolled() {
    return State().fresh.scrolled;
}

void MovePointer(Vec2 position) {
    State().pointer = position;
    // Movement with the pointer up only updates the position.
    if (State().pointerDown) State().fresh.events.push_back({PointerEvent::Kind::Move, position});
}

void PressPointer() {
    if (std::exchange(State().pointerDown, true)) return;
    State().fresh.events.push_back({PointerEvent::Kind::Press, pointer()});
    State().fresh.touchBegan = true;
}

void ReleasePointer() {
    if (!std::exchange(State().pointerDown, false)) return;
    State().fresh.events.push_back({PointerEvent::Kind::Release, pointer()});
}

void SetKeyAxes(Vec2 axes) {
    // Only leaving rest begins a touch: going from (1, 0) to (0, 1) does not.
    if (keyAxes() == Vec2(0) && axes != Vec2(0)) State().fresh.touchBegan = true;
    State().keyAxes = glm::clamp(axes, -1.0f, 1.0f);
}

void PressKey(char letter) {
    State().fresh.keys += letter;
}

void Scroll(float notches) {
    State().fresh.scrolled += notches;
}

}  // namespace velmora::Input
