/*
 * Offers a cash bag through one of two buttons and announces when it is taken. ActivateButton
 * picks the ticket or the ad button by what the wallet holds, a press on either leads to
 * GiveReward, and m_Activated gates the presses so that one made after the button is hidden does
 * nothing.
 */
#include "liveops/bags/RewardLabel.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/ads/RewardedAd.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/ui/Text.h"
#include "liveops/bags/Reward.h"
#include "services/ads/AdPlacements.h"

namespace velmora {
namespace {

int SpendableTickets() {
    const SaveProgression* wallet = GameManager::Instance()->m_SaveProgression;
    return wallet ? wallet->ReturnTicket() : 0;
}

}  // namespace

void RewardLabel::ActivateButton() {
    if (m_Activated) return;
    m_Activated = true;
    const bool ticket = SpendableTickets() >= 1;
    m_ActiveButton = ticket ? m_TicketButton : m_WatchAdButton;
    (ticket ? m_WatchAdButton : m_TicketButton)->SetActive(false);
    m_ActiveButton->SetActive(true);
    m_ActiveButton->SetLocalScale(0);
    // A tween left on the button is stopped first, or it would go on changing the scale that the
    // pop-in drives from 0 to 1.
    tween::Kill(*m_ActiveButton);
    tween::Scale(*m_ActiveButton, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void RewardLabel::DisableButton() {
    if (!m_Activated) return;
    m_Activated = false;
    if (m_ActiveButton) PopOut(*m_ActiveButton);
}

void RewardLabel::GiveRewardBagUseTicked() {
    // Tickets spent since the button was chosen cannot pay for the bag.
    if (!m_Activated || SpendableTickets() < 1) return;
    GiveReward(true);
}

void RewardLabel::GiveRewardBagWatchAD() {
    if (!m_Activated) return;
    // The button's state is checked at the press alone: if it was hidden while the ad ran, the bag
    // is still given and DisableButton just returns.
    WatchRewardedAd(AdPlacements::AD_REWARDED_CASH_BAG, *this, [this] { GiveReward(false); });
}

void RewardLabel::GiveReward(bool ticketUsed) {
    if (m_Reward) m_Reward->DiActivateReward();
    DisableButton();
    m_ActivateRewardBag.Raise(transform(), ticketUsed);
}

void RewardLabel::SetReward(Reward& bag) {
    m_Reward = bag;
}

void RewardLabel::SetText(int value) {
    m_Text->SetText(fmt::format("+{}", value));
}

}  // namespace velmora
