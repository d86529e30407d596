/*
 * Offers cash for an ad through a timed button. RewardButtonUI loops: it waits, checks that the
 * player has bought enough and an ad is available, shows the button with the current bag value,
 * and hides it after a while. A press asks for the ad, whose callback pays the sum and raises an
 * event that restarts the loop. m_Activated keeps showing and hiding from running twice.
 */
#include "liveops/bags/RewardButtonUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "core/ads/RewardedAd.h"
#include "engine/Gameplay.h"
#include "engine/ui/Text.h"
#include "liveops/RewardManager.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "services/ads/AdPlacements.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

/// The button shows only once the player has bought more than this many objects.
constexpr int kFromObjectsBought = 11;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.6f;

}  // namespace

void RewardCashButton::ButtonActivation(int sum) {
    // While the button is shown its sum stays fixed, even if the bag value has risen since.
    if (m_Activated) return;
    m_Sum = sum;
    m_MoneyText->SetText(fmt::format("+{}", sum));
    m_Activated = true;
    Transform& button = transform();
    tween::Kill(button);
    button.SetLocalScale(0);
    gameObject().SetActive(true);
    // The pulse waits for the pop-in to complete, since both drive the same scale.
    tween::Scale(button, 1, kPopSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        tween::Scale(transform(), kPulseScale, kPulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
}

void RewardCashButton::ButtonDisable() {
    if (!m_Activated) return;
    // m_Sum is left as it is, so an ad that finishes after the button has gone can still pay it.
    m_Activated = false;
    PopOut(transform());
}

void RewardCashButton::ActivateBagReward() {
    WatchRewardedAd(AdPlacements::AD_REWARDED_CASH_UI, *this, [this] { GiveReward(); });
}

void RewardCashButton::GiveReward() {
    CashUISpawner::Instance()->GrantReward(m_Sum);
    // The pulse never ends by itself, so it is killed before the object is hidden.
    tween::Kill(transform());
    gameObject().SetActive(false);
    m_Activated = false;
    m_RestartButtonActivation.Raise();
}

void RewardButtonUI::OnEnable() {
    Listen(RewardCashButton::m_RestartButtonActivation, &RewardButtonUI::StartActivateButtonReward);
}

void RewardButtonUI::StartActivateButtonReward() {
    if (Tunables().ActivateUIRewardButton == 0) return;
    // Stopping the old routine first keeps a single loop running, and the new one begins with a
    // full delay.
    loop_.Stop();
    loop_ = StartRoutine(ShowNowAndThen());
}

Routine RewardButtonUI::ShowNowAndThen() {
    while (true) {
        co_await Seconds(Tunables().UIRewardShowDelayTime);
        const bool due = GameManager::Instance()->m_HowMuchObjectUnlocked > kFromObjectsBought;
        // The wait stands at the top of the loop, so a failed check costs another full delay
        // instead of spinning. With 11 objects bought the button is not due; with 12 it is.
        if (!due || !Orvelin::RewardedAvailable()) continue;
        const Ref<RewardManager> rewards = RewardManager::Instance();
        m_ButtonReward->ButtonActivation(std::max(rewards->m_MoneyReward, Tunables().VideoBagMinimumCost));
        co_await Seconds(Tunables().UIRewardDisapearTime);
        // Does nothing if the button has already been switched off.
        m_ButtonReward->ButtonDisable();
    }
}

}  // namespace velmora
