#pragma once

#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace velmora::ui {

/// An engine with one screen canvas, and a finger to use on it.
class UiFixture : public testing::Test {
protected:
    void Step() { engine.Step(1.0 / 60); }

    void Press(Vec2 point) {
        Input::MovePointer(point);
        Input::PressPointer();
        Step();
    }
    void Drag(Vec2 point) {
        Input::MovePointer(point);
        Step();
    }
    void Release() {
        Input::ReleasePointer();
        Step();
    }
    /// Down and up within one frame.
    void Tap(Vec2 point) {
        Input::MovePointer(point);
        Input::PressPointer();
        Release();
    }

    /// A button that counts its clicks in `clicks`.
    Button& AddButton(GameObject& parent, const Placement& placement) {
        auto& button = Add<Image>(parent, "Button", placement).gameObject().AddComponent<Button>();
        button.onClick.Subscribe(button, [this] { ++clicks; });
        return button;
    }

    static constexpr Vec2 kMiddle{270, 480};

    Engine engine;
    GameObject& screen = AddCanvas(GameObject::Create("Scene"), "Screen", Canvas::Mode::Screen).gameObject();
    int clicks = 0;
};

}  // namespace velmora::ui
