#pragma once

#include "engine/core/Component.h"

namespace velmora {

class CameraHolder;

/// The HUD button that flies the camera to the next step and back.
class HelpButton : public Component {
public:
    void ActivateHelpButton();

    /// The camera's trip to the target and back, with the joystick off while it lingers there.
    static Routine Fly(Ref<CameraHolder> camera, Ref<Transform> target);

private:
    RoutineHandle flight_;
};

/// Reveals the help button once the game state asks for it.
class HelpButtonHolder : public Component {
public:
    Required<GameObject> m_HelpButton;

    void ShowHelpButton();

private:
    /// The game state is built after the HUD, so it is looked for once the whole floor stands.
    void OnSceneReady() override;
};

}  // namespace velmora
