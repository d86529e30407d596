#pragma once

#include "engine/core/Component.h"

namespace velmora {

class OfferTimerManager;
class OfflineManager;
namespace ui {
class Button;
}

/// Shows and hides the HUD buttons of the starter, no-ads and cash packs as their windows open and close, and shows
/// the elevator's button once another floor can be visited.
class SidebarButtons : public Component {
public:
    Required<GameObject> starterPackButton;
    Required<GameObject> noAdsButton;
    Required<GameObject> cashButton;
    /// Pops in, once, when the elevator first leads to another open floor.
    Ref<GameObject> elevatorButton;
    Required<OfferTimerManager> m_OfflineTimeManager;
    float elevatorBtnDuration = 0.3f;

    void ActivateStarterPackButton();
    void CheckOfferActivation();
    void DisableStarterPackButton();
    void DisableNoAdsPackButton();
    /// Also withholds the cash pack for a while: it was just bought.
    void DisableCashPackButton();
    /// The cash pack's window has closed: its button goes until the next one opens.
    void HideCashPackButton();
    void ActivateElevatorButton();
    void CashPurchaseDelayTime();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine CheckOnceTheClockIsKnown();
    Routine StarterPackOnceTheClockIsKnown();
    bool ElevatorLeadsSomewhere();
    void PopIn(GameObject& button) const;
    void PopOut(GameObject& button) const;

    float m_Counter = 0;
    bool m_StarterPackWaitsForClock = false;
    Ref<OfflineManager> m_Floors;
};

}  // namespace velmora
