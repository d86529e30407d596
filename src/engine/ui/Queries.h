#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {
class GameObject;
}

// What a player sees and can press, through the main camera.
namespace velmora::ui {

class Button;

/// What takes a press at this screen point: a button's object, or that of a graphic that blocks presses.
/// None where the press goes to the joystick.
GameObject* PressTarget(Vec2 point);

/// The texts in view, without their tags, back to front.
std::vector<std::string> VisibleTexts();

struct VisibleButton {
    Button* button;
    std::vector<std::string> texts;
    Vec2 point;             ///< Where to press it.
    GameObject* coveredBy;  ///< What would take that press instead, if anything.
};

/// The buttons in view, back to front.
std::vector<VisibleButton> VisibleButtons();

}  // namespace velmora::ui
