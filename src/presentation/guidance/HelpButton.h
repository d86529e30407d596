#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// The HUD button that flies the camera to the next step and back.
class HelpButton : public Component {
public:
    void ActivateHelpButton();

private:
    bool m_HelpButtonActivated = false;
};

/// Reveals the help button once the game state asks for it.
class HelpButtonHolder : public Component {
public:
    Required<GameObject> m_HelpButton;

    void ShowHelpButton();

private:
    void OnEnable() override;
};

}  // namespace velmora
