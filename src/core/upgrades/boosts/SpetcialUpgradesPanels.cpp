/*
 * Turns a boost's data into an offer, on a full-screen panel or on a sign in the world, and turns
 * the button pressed into a stage number for the manager. Both offers keep a pointer to the data
 * passed to ActivatePanel, and its activation index picks the free or the paid layout. The free
 * take, the watched ad and the purchase meet in Take, which hides the offer and then raises the
 * manager's event. The screen offer stops the player while it is up; the sign leaves movement
 * alone.
 */
#include "core/upgrades/boosts/SpetcialUpgradesPanels.h"

#include "core/ads/RewardedAd.h"
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"
#include "engine/Gameplay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/purchases/Purchaser.h"
#include "liveops/purchases/Purchases.h"
#include "production/player/PlayerController.h"
#include "services/Tessark.h"

namespace velmora {
namespace {

// Stands in when the boost has no product, Tessark is not initialized or the store returns an
// empty price.
constexpr const char* kUsualPrice = "$0.99";
constexpr int kSecondsPerMinute = 60;
constexpr float kPopUpSeconds = 0.5f;
constexpr Easing kPopUpEase{Ease::OutElastic, 1, 0.65f};
constexpr float kBackgroundSeconds = 0.25f;
// Counted from the opening: the offer's own buttons are full size after 0.2 + 0.4 = 0.6 s, well
// before the close button starts to grow.
constexpr float kCloseButtonDelay = 1.5f;
constexpr float kButtonSeconds = 0.4f;
constexpr float kButtonDelay = 0.2f;

/// The sign's own scale fits it to the world; it shrinks to a quarter as it goes.
constexpr float kWorldScale = 1;
constexpr float kWorldHiddenScale = 0.25f;
constexpr float kWorldButtonFrom = 0.2f;
constexpr float kWorldFreeFrom = 0.5f;
constexpr Vec2 kWatchAdStart{0, 0.681f};
constexpr Vec2 kWatchAdEnd{113, 0.681f};
constexpr float kWorldButtonSeconds = 0.3f;
// The watch button grows for 0.3 s and then slides for 0.3 s, so the buy button appears at 0.4 s,
// during the slide, and is full size at 0.8 s.
constexpr float kBuyButtonDelay = 0.4f;

// Does nothing in a scene without a player, so the panels can open there too.
void SetMovement(bool enabled) {
    PlayerController* player = FindObject<PlayerController>();
    if (!player) return;
    if (enabled) {
        player->EnableMovement();
    } else {
        player->DisableMovement();
    }
}

/// A button that grows in after a moment.
void GrowIn(Transform& button, float seconds, float delay) {
    // A tween left from an earlier opening would fight the new one. The scale is zeroed before the
    // object is activated, or the button would stand at its old size during the delay.
    tween::Kill(button);
    button.SetLocalScale(0);
    button.gameObject().SetActive(true);
    tween::Scale(button, 1, seconds).SetDelay(delay).SetEase(Ease::OutBack);
}

// Integer division drops the odd seconds: 300 gives 5, and 150 gives 2.
std::string Minutes(int seconds, const char* unit) {
    return fmt::format("{}{}", seconds / kSecondsPerMinute, unit);
}

}  // namespace

// Needed before a take: without a manager, Take hides the offer and raises nothing.
void SpetcialOfferPanel::Init(SpetcialUpgradesManager& manager) {
    m_Manager = manager;
}

std::string SpetcialOfferPanel::ReturnADWatchString(SpetcialUpgradeType type) {
    switch (type) {
        case SpetcialUpgradeType::Scooter:
        case SpetcialUpgradeType::RollerSkates:
            return "ad_spetcial_upgrade_speed_boost";
        case SpetcialUpgradeType::Magnet:
            return "ad_spetcial_upgrade_magnet";
        default:
            return {};
    }
}

std::string SpetcialOfferPanel::ReturnPurchasesString(SpetcialUpgradeType type) {
    switch (type) {
        case SpetcialUpgradeType::Scooter:
            return Purchases::SPEED_BOOST_OFFER;
        case SpetcialUpgradeType::Magnet:
            return Purchases::MAGNET_OFFER;
        default:
            return {};
    }
}

// The order of the tests matters: the store is asked only for a real product and only once Tessark
// is initialized.
std::string SpetcialOfferPanel::PriceText(SpetcialUpgradeType type) {
    const std::string product = ReturnPurchasesString(type);
    std::string price = product.empty() || !Tessark::Initialized() ? std::string{} : Tessark::IAP().GetPrice(product);
    return price.empty() ? kUsualPrice : price;
}

// The offer comes down before the event is raised, so listeners run with the screen panel closed
// and movement given back.
void SpetcialOfferPanel::Take(int stage) {
    HideAfterTake();
    if (SpetcialUpgradesManager* manager = m_Manager) manager->m_ActivateSpetcialUpgrade.Raise(stage);
}

// Reports the same stage as a watched ad, so a listener cannot tell the two takes apart by the
// number.
void SpetcialOfferPanel::FreeSpetcialUpgrade() {
    Take(SpetcialUpgradeDatabase::kAdStage);
}

void SpetcialOfferPanel::WatchAdForSpetcialUpgrade() {
    if (!m_Data) return;
    WatchRewardedAd(ReturnADWatchString(m_Data->m_SpetcialUpgradeType), *this,
                    [this] { Take(SpetcialUpgradeDatabase::kAdStage); });
}

// The store may answer after this panel is gone, so the callback holds a Ref and tests it. A
// failed purchase leaves the offer up, and a boost without a product never reaches the store.
void SpetcialOfferPanel::BuySpetcialUpgrade() {
    if (!m_Data) return;
    const std::string product = ReturnPurchasesString(m_Data->m_SpetcialUpgradeType);
    if (product.empty()) return;
    Purchaser::Instance()->BuyProduct(product, [self = Ref<SpetcialOfferPanel>(this)](bool success) {
        if (success && self) self->Take(SpetcialUpgradeDatabase::kBoughtStage);
    });
}

// IsShown reads the panels' active flags, so both must start inactive or the offer would count as
// open.
void SpetcialUpgradesPanels::OnCreate() {
    m_Free.m_Panel->SetActive(false);
    m_Reward.m_Panel->SetActive(false);
    m_Background->gameObject().SetActive(false);
}

bool SpetcialUpgradesPanels::IsShown() const {
    return m_Free.m_Panel->activeSelf() || m_Reward.m_Panel->activeSelf();
}

// Every stage other than kFreeStage gets the paid offer. Only the address of the data is kept, so
// it must outlive the panel's use of it.
void SpetcialUpgradesPanels::ActivatePanel(SpetcialUpgradeData& data) {
    m_Data = &data;
    if (data.m_ActivationIndex == SpetcialUpgradeDatabase::kFreeStage) {
        FreePanel();
    } else {
        RewardPanel();
    }
}

// Shared opening of both layouts. It reads m_Data without a test, so callers check it first.
void SpetcialUpgradesPanels::Present(View& view) {
    SetMovement(false);
    Transform& card = *view.m_Card;
    tween::Kill(card);
    card.SetLocalScale(0);
    view.m_Panel->SetActive(true);
    tween::Scale(card, 1, kPopUpSeconds).SetEase(kPopUpEase);
    m_Background->gameObject().SetActive(true);
    m_Background->alpha = 0;
    tween::Kill(*m_Background);
    tween::Fade(*m_Background, 1, kBackgroundSeconds);
    GrowIn(*view.m_CloseButton, kPopSeconds, kCloseButtonDelay);
    view.m_Header->SetText(m_Data->m_SpetcialUpgradeHeaderName);
    view.m_Description->SetText(m_Data->m_SpetcialUpgradeDescription);
}

void SpetcialUpgradesPanels::FreePanel() {
    if (!m_Data) return;
    Present(m_Free);
    m_Free.m_Icon->sprite = m_Data->m_SpetcialUpgradeFreeSprite;
    // The free take is written in seconds, unlike the paid one: 90 reads "90 sec".
    m_Free.m_TimeText->SetText(fmt::format("{} sec", m_Data->m_SpetcialUpgradeActivationTime));
    GrowIn(*m_FreeButton, kButtonSeconds, kButtonDelay);
}

void SpetcialUpgradesPanels::RewardPanel() {
    if (!m_Data) return;
    Present(m_Reward);
    m_Reward.m_Icon->sprite = m_Data->m_SpetcialUpgradeSprite;
    m_Reward.m_TimeText->SetText(Minutes(m_Data->m_SpetcialUpgradeAfterAdsActivationTime, " min"));
    m_PriceText->SetText(PriceText(m_Data->m_SpetcialUpgradeType));
    // A boost that cannot be bought shows no price.
    if (ReturnPurchasesString(m_Data->m_SpetcialUpgradeType).empty()) {
        m_BuyButton->gameObject().SetActive(false);
    } else {
        GrowIn(*m_BuyButton, kButtonSeconds, kButtonDelay);
    }
    // While the boost runs, the ad is withdrawn but a purchase stays on offer, since buying still
    // changes a timed boost into a lasting one.
    m_WatchAdHolder->SetActive(!m_Data->m_IsActive);
    if (!m_Data->m_IsActive) GrowIn(*m_WatchAdButton, kButtonSeconds, kButtonDelay);
}

void SpetcialUpgradesPanels::Hide() {
    m_Free.m_Panel->SetActive(false);
    m_Reward.m_Panel->SetActive(false);
    m_Background->gameObject().SetActive(false);
    SetMovement(true);
}

// Does not raise m_ClosePanel: a take is reported through m_ActivateSpetcialUpgrade alone.
void SpetcialUpgradesPanels::HideAfterTake() {
    Hide();
}

// The guard keeps a second press from raising the close event again or from giving back movement
// that something else has stopped since.
void SpetcialUpgradesPanels::DiActivatePanel() {
    if (!IsShown()) return;
    Hide();
    if (SpetcialUpgradesManager* manager = SpetcialUpgradesManager::Instance()) manager->m_ClosePanel.Raise();
}

void SpetcialUpgradeWorldPanel::OnCreate() {
    m_Panel->SetActive(false);
}

// A call while the sign is up is ignored, so the first boost stays on it until DisablePanel.
void SpetcialUpgradeWorldPanel::ActivatePanel(SpetcialUpgradeData& data, const Transform& position) {
    if (m_Shown) return;
    m_Shown = true;
    m_Data = &data;
    Transform& sign = *m_Panel;
    // The sign may still be shrinking from the last DisablePanel; that tween is stopped and the
    // full scale put back before it shows.
    tween::Kill(sign);
    sign.SetPosition(position.position());
    sign.SetLocalScale(kWorldScale);
    m_Panel->SetActive(true);
    m_Header->SetText(data.m_SpetcialUpgradeWorldHeaderName);
    m_Image->sprite = data.m_SpetcialUpgradeWorldPanelSprite;

    const bool free = data.m_ActivationIndex == SpetcialUpgradeDatabase::kFreeStage;
    m_FreeButton->SetActive(free);
    m_WatchAdButton->SetActive(!free);
    // Stays off until the delayed call below, and for good when the offer is free or the boost has
    // no product.
    m_BuyButton->SetActive(false);
    if (free) {
        m_TimerText->SetText(Minutes(data.m_SpetcialUpgradeActivationTime, " MIN"));
        Transform& button = *m_FreeButton;
        tween::Kill(button);
        button.SetLocalScale(kWorldFreeFrom);
        tween::Scale(button, 1, kWorldButtonSeconds).SetEase(Ease::OutBack);
        return;
    }
    m_TimerText->SetText(Minutes(data.m_SpetcialUpgradeAfterAdsActivationTime, " MIN"));
    m_PriceText->SetText(PriceText(data.m_SpetcialUpgradeType));
    ui::Rect& watch = ui::Rect::Of(*m_WatchAdButton);
    tween::Kill(watch.transform());
    watch.SetAnchoredPosition(kWatchAdStart);
    watch.transform().SetLocalScale(kWorldButtonFrom);
    tween::Sequence(*this)
        .Append(tween::Scale(watch.transform(), 1, kWorldButtonSeconds).SetEase(Ease::OutCubic))
        .Append(tween::MoveAnchored(watch, kWatchAdEnd, kWorldButtonSeconds));
    if (ReturnPurchasesString(data.m_SpetcialUpgradeType).empty()) return;
    Transform& buy = *m_BuyButton;
    buy.SetLocalScale(kWorldButtonFrom);
    // The call belongs to the panel, not to the sign, so killing the sign's tweens does not stop
    // it; the m_Shown test keeps a sign closed within 0.4 s from gaining a button.
    tween::DelayedCall(*this, kBuyButtonDelay, [this] {
        if (!m_Shown) return;
        m_BuyButton->SetActive(true);
        tween::Scale(*m_BuyButton, 1, kButtonSeconds).SetEase(Ease::OutBack);
    }).SetRealTime();
}

// The flag drops at once while the object stays active until the shrink ends, so a new offer can
// open in between.
void SpetcialUpgradeWorldPanel::DisablePanel() {
    if (!m_Shown) return;
    m_Shown = false;
    Transform& sign = *m_Panel;
    tween::Kill(sign);
    tween::Scale(sign, kWorldHiddenScale, kPopSeconds).SetEase(Ease::InBack).OnComplete([this] {
        // Tested again at the end, or a sign reopened during the shrink could be switched off.
        if (!m_Shown) m_Panel->SetActive(false);
    });
}

void SpetcialUpgradeWorldPanel::HideAfterTake() {
    DisablePanel();
}

}  // namespace velmora
