#pragma once

#include "engine/core/Component.h"
#include "liveops/event/EventState.h"

namespace velmora {

namespace ui {
class Text;
}
class EmergencyCallEventManager;
class UITextTimer;

/// The HUD's event button: its countdown or the event's length, and a shake that asks to be pressed.
class EmergencyEventButtonHolder : public Component {
public:
    static constexpr const char* kShakeId = "EmergencyEventButtonShake";

    /// What shows and hides; it shakes about its z axis.
    Required<GameObject> m_Button;
    /// The mark that a milestone can be claimed.
    Required<GameObject> m_ClaimReward;
    Required<UITextTimer> m_UITextTimer;
    Required<ui::Text> m_Text;
    Required<EmergencyCallEventManager> m_EmergencyCallEventManager;

    void ActivateDiActivateButton(bool show, bool withTimer);
    void EmergencyButtonStates(EmergencyButtonState look);

private:
    void OnCreate() override;

    void StartAnimation();
    void CollectMoneyAnimation();
    void Shake();

    bool m_Default = false;
    bool m_StartAnimation = false;
    bool m_CollectAnimation = false;
};

}  // namespace velmora
