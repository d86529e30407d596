#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace velmora {
class GameObject;
}

namespace velmora::playtest {

/// The player's one finger, fed to the game through Input exactly as the window's mouse is.
class Hand {
public:
    /// Pushes the floating joystick as far as `stick` says (each axis -1 to 1, Y up). The first push puts the finger
    /// down on a spot that no widget takes. Throws CommandFailed when there is no joystick or no such spot.
    void Steer(Vec2 stick);
    /// Lifts the finger, wherever it is.
    void LetGo();

    /// The first half of a tap; the game reads it in the next frame.
    void PressAt(Vec2 point);
    /// Moves a finger that is down, as a drag does.
    void MoveTo(Vec2 point);

    /// What takes a press where the thumb rests, as a pop-up over the screen does; none while the joystick does.
    static GameObject* WhatBlocksTheThumb();
    static bool ThumbBlocked() { return WhatBlocksTheThumb() != nullptr; }

private:
    /// Where the thumb came down, and the stick's reach in pixels.
    struct Hold {
        Vec2 center;
        float reach;
    };

    std::optional<Hold> hold_;
};

}  // namespace velmora::playtest
