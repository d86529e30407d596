/*
 * Fills one upgrade card and handles its two ways of being collected. The free press goes straight
 * to SetCardCollected; the ad button goes there from the rewarded ad's callback. Either way the
 * card marks itself, tells the GambleController, which raises the level and sets up the other
 * cards, and then plays its pop. Init must run before each new pick, because it clears the
 * collected and ad states.
 */
#include "liveops/gamble/UpgradeCard.h"

#include <cctype>
#include <cmath>

#include "core/ads/RewardedAd.h"
#include "engine/Gameplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/gamble/GambleController.h"
#include "presentation/cosmetic/Pulses.h"
#include "presentation/cosmetic/UIButtonScaleAnim.h"

namespace velmora {
namespace {

constexpr float kAdButtonSeconds = 0.3f;
constexpr float kShownDecimals = 100;

std::string UpperCase(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values,
    // which non-ASCII bytes can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string ShownValue(const UpgradeData& upgrade, int level) {
    // Rounds to two decimals: 1.256 becomes 126 / 100 and reads "1.26", or "+1.26%" for a
    // percentage.
    const float value = std::round(upgrade.GetValueForLevel(level) * kShownDecimals) / kShownDecimals;
    return upgrade.percentage() ? fmt::format("+{}%", value) : fmt::format("{}", value);
}

}  // namespace

void UpgradeCard::OnCreate() {
    gambleController = GambleController::Instance();
}

void UpgradeCard::Init(const UpgradeController::UpgradeInfo& info, int floorNumber) {
    data = info;
    canSelectPlayer = true;
    isCollected = false;
    adButtonActivated = false;
    selectOutline->SetActive(false);
    cardCollectedMask->SetActive(false);
    buttonAd->SetActive(false);
    if (UIButtonScaleAnim* press = uiButtonScaleAnim) press->SetEnabled(true);

    const UpgradeData& upgrade = info.upgradeData;
    // Stored levels count from 0 and the label from 1. At stored level 2 the label reads 3, and
    // the two values below are those of levels 2 and 3.
    upgradeLevelLabel->SetText(fmt::to_string(info.upgradeLevel + 1));
    upgradeNameLabel->SetText(UpperCase(upgrade.upgradeDescription));
    upgradeIcon->sprite = upgrade.upgradeIcon;

    const bool playerWide = upgrade.upgradeScopeType == UpgradeScopeType::GLOBAL;
    const Look& look = playerWide ? global : floor;
    upgradeScopeLabel->SetText(playerWide ? std::string("GLOBAL") : fmt::format("FLOOR {0}", floorNumber));
    upgradeScopeLabel->color = look.textColor;
    upgradeArrowIcon->sprite = look.arrowIcon;
    cardBackground->sprite = look.cardBg;
    SetOutlinesAndShadows(look.outlineColor);

    currentValLabel->SetText(ShownValue(upgrade, info.upgradeLevel));
    nextValLabel->SetText(ShownValue(upgrade, info.upgradeLevel + 1));
}

void UpgradeCard::SetCardCollected() {
    if (isCollected || !canSelectPlayer) return;
    // Set before the controller is told, since its loop over the cards skips collected ones; set
    // later, this card would get an ad button too.
    isCollected = true;
    if (GambleController* pick = gambleController) pick->IncreaseUpgradeLevel(*this);
    // Ends an entrance still running, which would otherwise fight the pop over the same scale.
    tween::Kill(transform());
    cardCollectedMask->SetActive(true);
    tween::Sequence(*this)
        .Append(tween::Scale(transform(), CARD_POP_SCALE, CARD_POP_DURATION).SetEase(Ease::OutCubic))
        .Append(tween::Scale(transform(), 1, CARD_POP_DURATION).SetEase(Ease::OutCubic));
}

void UpgradeCard::EnableAdButton(float pulseDelay, float showDelay) {
    if (adButtonActivated) return;
    // The flag is set at once though the button appears after showDelay, so a second call in
    // between can't schedule it twice.
    adButtonActivated = true;
    tween::DelayedCall(*this, showDelay, [this, pulseDelay] {
        // Things may have changed during the delay: a collected card, or one whose ad button was
        // disabled meanwhile, must not show it.
        if (isCollected || !adButtonActivated) return;
        if (UIButtonScaleAnim* press = uiButtonScaleAnim) press->SetEnabled(false);
        Transform& button = *buttonAd;
        tween::Kill(button);
        button.SetLocalScale(0);
        if (PressMeAnimationAD* pulse = pressMeAnimation) pulse->SetDelay(pulseDelay);
        buttonAd->SetActive(true);
        tween::Scale(button, 1, kAdButtonSeconds).SetEase(Ease::OutBack);
    }).SetRealTime();
}

void UpgradeCard::DisableAdButton() {
    adButtonActivated = false;
    buttonAd->SetActive(false);
}

void UpgradeCard::CollectAdButton() {
    // A hidden ad button collects nothing: in the two-card mode the last card stays.
    if (isCollected || !buttonAd->activeSelf()) return;
    WatchRewardedAd(GambleController::kAdPlacement, *this, [this] {
        DisableAdButton();
        // The pick locked this card when another was taken, and SetCardCollected refuses a locked
        // card, so the lock is lifted first.
        canSelectPlayer = true;
        SetCardCollected();
    });
}

void UpgradeCard::UnselectCard() {
    // Clears the outline alone; the collected and selectable flags are reset by Init.
    selectOutline->SetActive(false);
}

void UpgradeCard::SetOutlinesAndShadows(Color colour) {
    for (const Ref<ui::Graphic>& effect : textShadows) {
        if (effect) effect->color = colour;
    }
    for (const Ref<ui::Graphic>& effect : textOutlines) {
        if (effect) effect->color = colour;
    }
}

void UpgradeCard::SetButtonAnimationIndex(int i) {
    if (PressMeAnimationAD* pulse = pressMeAnimation) pulse->SetIndex(i);
}

void UpgradeCard::SetButtonAnimationDelayTime(float d) {
    if (PressMeAnimationAD* pulse = pressMeAnimation) pulse->SetDelay(d);
}

}  // namespace velmora
