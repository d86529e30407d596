/*
 * Runs the upgrade pick from the wait for the level-up panel to the closing of the view. The
 * opening is a chain: ShowGambleView draws the upgrades and brings in the backdrop and title,
 * ShowCards fills and pops the cards, and ShowHint follows if nothing is picked yet. A collected
 * card calls back into IncreaseUpgradeLevel, which locks the other cards, sets their ad buttons
 * and brings up the close text. Cards are kept between openings and reused. Player movement is off
 * from the opening until HideGambleView.
 */
#include "liveops/gamble/GambleController.h"

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/gamble/UpgradeCard.h"
#include "presentation/audio/SoundEffect.h"
#include "production/player/PlayerController.h"

namespace velmora {
namespace {

constexpr float kCardInterval = 0.1f;
constexpr float kHintSeconds = 0.3f;
constexpr float kCloseButtonAfter = 0.25f;
constexpr float kCloseButtonSeconds = 0.3f;
/// The ad buttons of the cards left over beat one after another.
constexpr float kAdPulseInterval = 1;
constexpr float kAdShowInterval = 0.1f;
/// In the two-card mode the free card and one ad card are all a pick gives.
constexpr int kTwoCardPick = 2;

}  // namespace

void GambleController::OnCreate() {
    upgradeController = UpgradeController::Instance();
    playerController = FindObject<PlayerController>();
    gameManager = FindObject<GameManager>();
}

void GambleController::ActivateGamblePopUp() {
    StartRoutine(OpenAfterLevelUpPanel());
}

Routine GambleController::OpenAfterLevelUpPanel() {
    // A missing panel counts as closed, and so does one whose parent is hidden, since the check is
    // on the whole hierarchy.
    co_await Until([this] { return !levelUpPanel || !levelUpPanel->activeInHierarchy(); });
    m_OpenGamblePopUp.Raise();
    ShowGambleView();
}

void GambleController::ShowGambleView() {
    m_UpgradeIndex = 0;
    if (!gambleBlock) return;
    if (!upgradeController) upgradeController = UpgradeController::Instance();
    upgradeData = upgradeController ? upgradeController->GetRandomUpgrades() : decltype(upgradeData){};
    // Leaves before movement is disabled or anything is shown, so a short draw can't hold the
    // player in place. It also guarantees that ShowCards can index upgradeData up to
    // UPGRADES_COUNT.
    if (std::ssize(upgradeData) < UPGRADES_COUNT) return;

    if (!playerController) playerController = FindObject<PlayerController>();
    if (PlayerController* player = playerController) player->DisableMovement();
    if (ui::CanvasGroup* backdrop = backgroundGroup) {
        tween::Kill(*backdrop);
        backdrop->alpha = 0;
        backdrop->gameObject().SetActive(true);
        tween::Fade(*backdrop, BG_GOAL_TRANSPARENCY, showAnimDuration);
    }
    if (SoundEffect* sound = gambleAppear) sound->Play();
    for (const Ref<UpgradeCard>& card : upgradeItems) {
        if (!card) continue;
        card->UnselectCard();
        tween::Kill(card->transform());
        // Cards from an earlier opening shrink to nothing before the block is activated; otherwise
        // they would show at full size until ShowCards pops them in.
        card->transform().SetLocalScale(0);
    }
    gambleBlock->SetActive(true);
    // Without a title there is no tween whose end could start the cards, so they start at once.
    if (!upgradeTitle) return ShowCards();
    tween::Kill(*upgradeTitle);
    upgradeTitle->SetLocalScale(0);
    tween::Scale(*upgradeTitle, 1, showAnimDuration).SetEase(Ease::OutBack).OnComplete([this] { ShowCards(); });
}

void GambleController::ShowCards() {
    m_IsCardSelected = false;
    if (closeButtonText) closeButtonText->gameObject().SetActive(false);
    if (buttonDescription) buttonDescription->SetLocalScale(0);
    // Makes just the cards that are lacking: three on a first opening with an empty list, none on
    // the next.
    while (std::ssize(upgradeItems) < UPGRADES_COUNT && upgradeItemTemplate) {
        GameObject& made = Instantiate("UpgradeCard", upgradeItemTemplate, upgradeItemsHolder.get());
        upgradeItems.push_back(made.GetComponent<UpgradeCard>());
    }
    for (int i = 0; i < std::ssize(upgradeItems) && i < UPGRADES_COUNT; ++i) {
        UpgradeCard* card = upgradeItems[i];
        if (!card) continue;
        card->CanPlayerSelectCard(true);
        if (!upgradeData[i].upgradeData.upgradeLabel.empty()) card->Init(upgradeData[i], m_LevelFloor);
        Transform& shown = card->transform();
        tween::Kill(shown);
        shown.SetLocalScale(0);
        // The cards pop one after another: with three cards the delays are 0, 0.1 and 0.2 s.
        tween::Scale(shown, 1, showUpgradeDuration)
            .SetDelay(kCardInterval * static_cast<float>(i))
            .SetEase(Ease::OutBack);
    }
    // With the default 0.5 s for a card this waits 1.5 s, well after the last card has settled at
    // 0.7 s.
    tween::DelayedCall(*this, UPGRADES_COUNT * showUpgradeDuration, [this] { ShowHint(); }).SetRealTime();
}

void GambleController::ShowHint() {
    // The player may have picked a card during the delay, and then the hint has nothing left to
    // invite.
    if (m_IsCardSelected || !buttonDescription) return;
    buttonDescription->gameObject().SetActive(true);
    tween::Kill(*buttonDescription);
    buttonDescription->SetLocalScale(0);
    tween::Scale(*buttonDescription, 1, kHintSeconds).SetEase(Ease::OutBack);
}

void GambleController::IncreaseUpgradeLevel(UpgradeCard& card) {
    if (buttonDescription) {
        tween::Kill(*buttonDescription);
        buttonDescription->gameObject().SetActive(false);
    }
    m_IsCardSelected = true;
    ++m_UpgradeIndex;
    // The index counts the cards collected since the view opened, by free press or ad, so it
    // reaches 2 here when the first ad card is collected.
    const bool lastOfTwo = Tunables().separateUpgrades() && m_UpgradeIndex == kTwoCardPick;
    int left = 0;
    for (const Ref<UpgradeCard>& other : upgradeItems) {
        // The card being collected has set its own flag before calling, so this skips it along
        // with the earlier ones.
        if (!other || other->IsCardCollected()) continue;
        if (lastOfTwo) {
            other->DisableAdButton();
        } else {
            // With two cards left, the first shows its ad button at once and the second 0.1 s
            // later, with pulse delays of 0 and 1 s. A card whose ad button is already on ignores
            // the call, so a second pick doesn't restart it.
            other->EnableAdButton(kAdPulseInterval * static_cast<float>(left),
                                  kAdShowInterval * static_cast<float>(left));
        }
        // The free pick is spent. From now on a plain press does nothing, and a card opens again
        // only through its ad button.
        other->CanPlayerSelectCard(false);
        ++left;
    }
    tween::DelayedCall(*this, kCloseButtonAfter, [this] { StartRoutine(ShowCloseButton()); }).SetRealTime();
    for (int i = 0; i < std::ssize(upgradeItems); ++i) {
        if (upgradeItems[i].get() == &card) choosenCardIdx = i;
    }
    if (UpgradeController* upgrades = upgradeController) upgrades->IncreaseUpgradeLevel(card.GetUpgradeLabel(), true);
}

Routine GambleController::ShowCloseButton() {
    if (!closeButtonText) co_return;
    // This runs after each pick, so the text may still be up from the one before; it then waits a
    // frame before popping in anew.
    if (closeButtonText->gameObject().activeSelf()) co_await NextFrame();
    ui::Text& close = *closeButtonText;
    tween::Kill(close.transform());
    close.SetText("CLOSE");
    close.transform().SetLocalScale(0);
    close.color.a = 1;
    close.gameObject().SetActive(true);
    tween::Scale(close.transform(), 1, kCloseButtonSeconds);
}

void GambleController::OnCloseButton() {
    if (closeButtonText) closeButtonText->gameObject().SetActive(false);
    HideGambleView();
}

void GambleController::HideGambleView() {
    if (PlayerController* player = playerController) player->EnableMovement();
    // The three views have different types, so they are cast to their common base to end their
    // tweens in one loop. This comes before the hiding, so that no fade or pop goes on behind a
    // closed view.
    for (Object* view : {static_cast<Object*>(backgroundGroup.get()), static_cast<Object*>(gambleBlock.get()),
                         static_cast<Object*>(closeButtonText.get())}) {
        if (view) tween::Kill(*view);
    }
    if (backgroundGroup) backgroundGroup->gameObject().SetActive(false);
    if (gambleBlock) gambleBlock->SetActive(false);
    if (closeButtonText) closeButtonText->gameObject().SetActive(false);
    for (const Ref<UpgradeCard>& card : upgradeItems) {
        if (!card) continue;
        card->UnselectCard();
        tween::Kill(card->transform());
        card->transform().SetLocalScale(0);
    }
}

}  // namespace velmora
