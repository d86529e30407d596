/*
 * Shows each boost as a countdown or a switch and reports presses and run-out timers to the
 * manager. The manager drives the display through ActivateButton; presses and timers go the other
 * way, as events raised on the manager. Init must come first: without a manager the rows still
 * change, but no event is raised.
 */
#include "core/upgrades/boosts/SpetcialUpgradeButtons.h"

#include <algorithm>

#include "core/TessarkConfig.h"
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {

void SpetcialUpgradeButtons::OnCreate() {
    const bool offers = Tunables().ActivateAllOffers == 1;
    for (const Ref<GameObject>& button : m_AppleofferButtons) {
        if (button) button->SetActive(offers);
    }
}

void SpetcialUpgradeButtons::Init(SpetcialUpgradesManager& manager) {
    m_Manager = manager;
}

// The pointer aims into the row list, so it holds only while that list keeps its size; null for a
// boost without a row.
SpetcialUpgradeButtons::SpetcialUpgradeButtonList* SpetcialUpgradeButtons::Row(SpetcialUpgradeType type) {
    const auto found =
        std::ranges::find(m_SpetcialUpgradeButton, type, &SpetcialUpgradeButtonList::m_SpetcialUpgradeType);
    return found == m_SpetcialUpgradeButton.end() ? nullptr : &*found;
}

void SpetcialUpgradeButtons::DiActivateOtherMovementTimers() {
    for (SpetcialUpgradeButtonList& row : m_SpetcialUpgradeButton) {
        if (row.ridden()) row.m_TimerButton->SetActive(false);
    }
}

void SpetcialUpgradeButtons::DisableStateButton(SpetcialUpgradeButtonList& row) {
    if (row.m_Button) row.m_Button->gameObject().SetActive(false);
}

void SpetcialUpgradeButtons::ActivateButton(int stage, int seconds, SpetcialUpgradeType type, bool on) {
    SpetcialUpgradeButtonList* row = Row(type);
    if (!row) return;
    // Clears the countdowns of all rides, this one's included; a timed ride gets its own back just
    // below, so this must come first.
    if (row->ridden()) DiActivateOtherMovementTimers();
    if (stage != SpetcialUpgradeDatabase::kBoughtStage) {
        DisableStateButton(*row);
        row->m_TimerButton->SetActive(true);
        row->m_UiTextTimer->InitTimer(seconds);
        return;
    }
    row->m_TimerButton->SetActive(false);
    // A bought boost has nothing left to sell.
    for (const Ref<GameObject>& offer : m_AppleofferButtons) {
        const auto* sells = offer ? offer->GetComponent<SpetcialUpgradeButton>() : nullptr;
        if (sells && sells->m_SpetcialUpgradeType == type) offer->SetActive(false);
    }
    // Only a ride gets a switch; a bought boost of another kind just loses its countdown.
    if (row->ridden() && row->m_Button) {
        row->m_Button->gameObject().SetActive(true);
        row->m_Button->ButtonState(on);
    }
}

void SpetcialUpgradeButtons::ActivateSpetcialUpgrade(SpetcialUpgradeType type) {
    SpetcialUpgradeButtonList* row = Row(type);
    if (row && row->ridden()) {
        for (SpetcialUpgradeButtonList& other : m_SpetcialUpgradeButton) {
            // The other switches are set through ButtonState, which raises no event. The manager
            // clears those rides' catalogue state itself, in EndOtherRides.
            if (&other == row || !other.ridden()) continue;
            other.m_TimerButton->SetActive(false);
            if (other.m_Button) other.m_Button->ButtonState(false);
        }
    }
    if (SpetcialUpgradesManager* manager = m_Manager) manager->m_ActivateSpetcialUpgradeButton.Raise(type);
}

void SpetcialUpgradeButtons::DisableSpetcialUpgrade(SpetcialUpgradeType type) {
    if (SpetcialUpgradesManager* manager = m_Manager) manager->m_DisableSpetcialUpgrade.Raise(type);
    if (SpetcialUpgradeButtonList* row = Row(type)) row->m_TimerButton->SetActive(false);
}

void SpetcialUpgradeButtons::ActivateOfferPanel(SpetcialUpgradeType type) {
    if (SpetcialUpgradesManager* manager = m_Manager) manager->m_ActivateSpetcialUpgradeAppleOfferButton.Raise(type);
}

void SpetcialUpgradeButton::ButtonState(bool on) {
    m_Enable = on;
    if (m_OffMark) m_OffMark->SetActive(!m_Enable);
    if (m_StateText) m_StateText->SetText(m_Enable ? "ON" : "OFF");
}

void SpetcialUpgradeButton::ActivateSpetcialUpgrade() {
    if (m_Enable) {
        m_SpetcialUpgradeButton->DisableSpetcialUpgrade(m_SpetcialUpgradeType);
    } else {
        m_SpetcialUpgradeButton->ActivateSpetcialUpgrade(m_SpetcialUpgradeType);
    }
    // The state before the press chooses the call above, so the flip comes last: a switch that is
    // on ends its boost, then says "OFF".
    ButtonState(!m_Enable);
}

void SpetcialUpgradeButton::ActivateOfferPanel() {
    m_SpetcialUpgradeButton->ActivateOfferPanel(m_SpetcialUpgradeType);
}

void SpetcialUpgradeTimerEvent::DisableSpetcialUpgrade() {
    m_SpetcialUpgradeButtons->DisableSpetcialUpgrade(m_SpetcialUpgradeType);
}

}  // namespace velmora
