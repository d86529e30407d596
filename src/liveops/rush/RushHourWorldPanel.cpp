/*
 * Opens and closes the rush hour popup and runs its two buttons. ActivatePanel puts the animated
 * parts in their starting pose before it staggers them in; DisablePanel shrinks the popup away,
 * while Close removes it at once. m_Activated makes repeated calls to the first two do nothing.
 * The ad button leads to SirenaManager's timed buff, the other to its offer notification.
 */
#include "liveops/rush/RushHourWorldPanel.h"

#include "core/ServerTime.h"
#include "core/ads/RewardedAd.h"
#include "engine/Gameplay.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/purchases/Purchases.h"
#include "liveops/rush/SirenaManager.h"
#include "services/Tessark.h"
#include "services/ads/AdPlacements.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr float kSmall = 0.2f;
constexpr float kStepSeconds = 0.3f;
constexpr float kBuyDelay = 0.4f;
constexpr float kBuySeconds = 0.4f;
/// What the popup shrinks to before it goes, of its open size.
constexpr float kClosedScale = 1.0f / 3;
constexpr const char* kFallbackPrice = "$2.99";

std::string RushHourPrice() {
    // An empty price, from services not initialized or from the store itself, gives way to the
    // fallback, so the button has a text.
    const std::string price = Tessark::Initialized() ? Tessark::IAP().GetPrice(Purchases::RUSH_HOUR) : "";
    return price.empty() ? kFallbackPrice : price;
}

}  // namespace

void RushHourWorldPanel::ActivatePanel(const Vec3& position) {
    if (m_Activated) return;
    m_Activated = true;
    Transform& panel = *m_Panel;
    Transform& watch = *m_WatchAddButton;
    Transform& description = *m_RushHourDescription;
    Transform& buy = *m_BuyButton;
    // Stops a closing shrink still under way, whose completion would hide the panel just reopened.
    tween::Kill(panel);
    m_Panel->SetActive(true);
    panel.SetPosition(position);
    // A finished close leaves the panel at a third of its size.
    panel.SetLocalScale(1);
    tween::Kill(description);
    description.SetLocalScale(0);
    m_WatchAddButton->SetActive(true);
    watch.SetLocalScale(kSmall);
    ui::Rect& watchRect = ui::Rect::Of(*m_WatchAddButton);
    watchRect.SetAnchoredPosition(m_WatchAdButtonFrom);
    m_BuyButton->SetActive(false);

    // Whole minutes, rounded down: 600 seconds show as 10 MIN, 90 seconds as 1 MIN.
    m_AdButtonTimerText->SetText(fmt::format("{} MIN", Orvelin::remoteConfig().RushHourDuration / 60));
    m_BuyButtonPriceText->SetText(RushHourPrice());

    // Three steps of 0.3 seconds, one after another, end at 0.9 seconds. The buy button grows
    // alongside them, from 0.4 to 0.8 seconds.
    tween::Sequence(description)
        .Append(tween::Scale(watch, 1, kStepSeconds).SetEase(Ease::OutCubic))
        .Append(tween::MoveAnchored(watchRect, m_WatchAdButtonTo, kStepSeconds).SetEase(m_WatchAdButtonMoveCurve))
        .Append(tween::Scale(description, 1, kStepSeconds).SetEase(Ease::OutBack));
    // Tied to the panel, so that closing within the delay cancels it along with the panel's other
    // tweens.
    tween::DelayedCall(panel, kBuyDelay, [this, &buy] {
        m_BuyButton->SetActive(true);
        tween::Kill(buy);
        buy.SetLocalScale(kSmall);
        tween::Scale(buy, 1, kBuySeconds).SetEase(m_BuyButtonAdButtonCurve);
    });
}

void RushHourWorldPanel::DisablePanel() {
    if (!m_Activated) return;
    // Cleared before the shrink has finished, so the popup can be reopened during it.
    m_Activated = false;
    Transform& panel = *m_Panel;
    tween::Kill(panel);
    tween::Scale(panel, kClosedScale, kStepSeconds).SetEase(Ease::InBack).OnComplete([this] {
        m_Panel->SetActive(false);
    });
}

void RushHourWorldPanel::Close() {
    tween::Kill(*m_Panel);
    m_Panel->SetActive(false);
    m_Activated = false;
}

void RushHourWorldPanel::WatchAddForGettingRushHourBuff() {
    // Checked before the ad, because the buff cannot start without a known time.
    if (!ServerTime::IsFresh()) return;
    WatchRewardedAd(AdPlacements::AD_REWARDED_RUSH_HOUR_BUFF, *this, [this] {
        Close();
        m_SirenaManager->WatchAddBuffActivation();
    });
}

void RushHourWorldPanel::OpenRushHourOfferPanel() {
    m_SirenaManager->ActivateRushHourOffer();
}

}  // namespace velmora
