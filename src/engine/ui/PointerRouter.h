#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora::ui {

class Button;
class ScrollView;

/// Gives each press to the widget it lands on, or else to the joystick, until it is released.
class PointerRouter final : public System {
public:
    PointerRouter() : System(Phase::Input) {}

    void Step() override;

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void DragList(Vec2 position);
    void LetGoOfButton();
    bool IsOnButton(Vec2 position) const;

    Ref<Button> button_;
    bool overButton_ = false;
    Ref<ScrollView> list_;
    bool scrolling_ = false;
    float scrolledThisFrame_ = 0;
    float scrollSpeed_ = 0;
    Vec2 lastPosition_{0};
    bool steering_ = false;
};

}  // namespace velmora::ui
