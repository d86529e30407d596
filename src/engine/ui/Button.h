#pragma once

#include "engine/core/Component.h"

namespace velmora::ui {

/// Takes the presses that land on any graphic of its object or below it.
class Button final : public Component {
public:
    /// When off, the button still swallows a press but raises nothing.
    bool interactable = true;

    /// Pressed and released on the button: `button.onClick.Subscribe(panel, &OptionPanel::ActivatePanel)`.
    Event<> onClick;

    // For feedback. Every press is followed by a release, wherever the pointer is by then.
    Event<> onPress;
    Event<> onExit;
    Event<> onEnter;
    Event<> onRelease;
};

}  // namespace velmora::ui
