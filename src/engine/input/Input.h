#pragma once

#include <vector>

#include "engine/core/Math.h"

/// The player's one finger (or mouse) and the keys. Whatever is fed between two frames is read during the second.
namespace velmora::Input {

struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vec2 position;
};

/// The pointer went down, or a movement key did, since the last frame.
bool touchBegan();
/// The pointer or a movement key is down.
bool touchHeld();
/// Each axis -1 to 1, Y up.
Vec2 keyAxes();
/// A letter key, in lower case, went down since the last frame.
bool keyPressed(char letter);
Vec2 pointer();
/// In order, so that a tap shorter than a frame is not lost.
const std::vector<PointerEvent>& pointerEvents();
/// Wheel notches since the last frame; up is positive.
float scrolled();

// For the shell. Positions are screen pixels from the bottom left.
void MovePointer(Vec2 position);
void PressPointer();
void ReleasePointer();
void SetKeyAxes(Vec2 axes);
void PressKey(char letter);
void Scroll(float notches);

}  // namespace velmora::Input
