/*
 * Runs the level-up popup from the progression event to its dismissal. The event starts a routine
 * that waits for the gamble popup to close, then ShowPopup resets the views, fills in the rewards,
 * stops the player and starts the animation. Present chains the popup, medal and beam in one
 * sequence, with timers beside it for the particles, light, horns and labels, and the buttons come
 * when the sequence ends. m_IsPopupShown pairs each showing with one HidePopup, which lets the
 * player move again.
 */
#include "core/levelup/LevelUpPanel.h"

#include "core/progression/GameProgressionManager.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/RewardManager.h"
#include "presentation/guidance/ActivateElevatorUIButton.h"
#include "production/player/PlayerController.h"

namespace velmora {
namespace {

/// Levels are shown counting from 1, and the one reached is the one after the level completed.
constexpr int kShownLevelOffset = 2;
// Starting roll of the horns, negative on the left and positive on the right; they turn from it to
// no rotation.
constexpr float kHornRoll = 140;
constexpr float kPopUpSeconds = 0.5f;
constexpr Easing kPopUpEase{Ease::OutElastic, 1, 0.65f};
constexpr Easing kMedalAndLabelEase{Ease::OutBack, 1.5f};
constexpr float kBeamGrowSeconds = 0.5f;
constexpr float kMedalParticlesDelay = 0.2f;
// Counted from the start of Present, as is kMedalParticlesDelay. The popup takes 0.5 s to grow, so
// the light and horns start as it reaches full size.
constexpr float kLightDelay = 0.5f;
constexpr float kLightFadeSeconds = 0.2f;
constexpr float kHornSeconds = 0.7f;
// Counted from the end of the medal's growth, not from the start of the popup.
constexpr float kLabelsDelay = 0.5f;
constexpr float kLabelInterval = 0.1f;
// Counted from the end of the whole sequence, so the button is fully visible 1 + 1 = 2 seconds
// after it.
constexpr float kCollectButtonDelay = 1;
constexpr float kCollectButtonFadeSeconds = 1;

}  // namespace

void LevelUpPanel::OnEnable() {
    Listen(GameProgressionManager::m_ActivateLevelUpPanel, &LevelUpPanel::ActivateLevelUpPanel);
}

void LevelUpPanel::ActivateLevelUpPanel(int level, bool giveKey) {
    m_GiveKey = giveKey;
    StartRoutine(ActivatePopUp(level));
}

Routine LevelUpPanel::ActivatePopUp(int level) {
    // With no gamble popup assigned the condition holds at once, so the panel does not depend on
    // one.
    co_await Until([this] { return !m_GamblePopUp || !m_GamblePopUp->activeSelf(); });
    ShowPopup(level);
}

void LevelUpPanel::ShowPopup(int level) {
    // A request made while the panel is up is dropped, leaving the rewards on display untouched.
    if (m_IsPopupShown) return;
    ResetViews();
    const auto& rows = m_LevelUpDatabase.ReturnLevelUpData();
    // A level without a row shows no rewards but the cash.
    const LevelUpDatabase::LevelUpData row =
        level >= 0 && level < std::ssize(rows) ? rows[level] : LevelUpDatabase::LevelUpData{};
    // The row is a copy, so the empty fallback stays valid for the rest of this method.
    Fill(row, level);
    if (PlayerController* player = FindObject<PlayerController>()) player->DisableMovement();

    // The key label is left out on a last level other than level 0. A last level 3 gives false;
    // level 0 gives true whether or not it is the last.
    const bool keyLabelShown = !row.m_LastLevel || level == 0;
    if (row.m_LastLevel) {
        m_ActivateElevatorUIButton->ActivateNotificationButton();
        if (!keyLabelShown && m_KeyObject) m_KeyObject->gameObject().SetActive(false);
    }
    Present(keyLabelShown);
    m_IsPopupShown = true;
}

void LevelUpPanel::ResetViews() {
    tween::Kill(*m_Reward2XButton);
    m_Reward2XButton->SetActive(false);
    m_CollectButton->alpha = 0;
    m_Light->alpha = 0;
    // Killed before the rotation is set, or a turn still running from an earlier showing would
    // overwrite the starting pose.
    tween::Kill(*m_HornL);
    tween::Kill(*m_HornR);
    m_HornL->SetLocalRotation(Euler({0, 0, -kHornRoll}));
    m_HornR->SetLocalRotation(Euler({0, 0, kHornRoll}));
}

void LevelUpPanel::Fill(const LevelUpDatabase::LevelUpData& row, int level) {
    const auto slot = [](ui::Image& image, ui::Text& text, const ui::Sprite& icon, const std::string& caption) {
        image.sprite = icon;
        image.SetEnabled(static_cast<bool>(icon));
        text.SetText(caption);
    };
    slot(*m_FirstRewardSlot, *m_FirstRewardText, row.m_RewardSprite, row.m_TextRewardSprite);
    slot(*m_SecondRewardSlot, *m_SecondRewardText, row.m_RewardSprite1, row.m_TextRewardSprite1);
    // Completing level 0 shows 2, the level just reached.
    m_LevelText->SetText(fmt::to_string(level + kShownLevelOffset));
    const Ref<RewardManager> rewards = RewardManager::Instance();
    // Without a RewardManager the panel still opens, showing +0.
    m_MoneyCount = rewards ? rewards->m_MoneyReward : 0;
    m_MoneyRewardText->SetText("+" + fmt::to_string(m_MoneyCount));
}

void LevelUpPanel::Present(bool keyLabelShown) {
    Transform& popUp = *m_LevelUpPopUp;
    Transform& medal = *m_LevelUpMedalImage;
    // Set to zero before activation so that the popup is not seen at full size before it grows.
    popUp.SetLocalScale(0);
    m_LevelUpPopUp->SetActive(true);
    tween::Kill(*m_Background);
    tween::Kill(popUp);
    tween::Kill(medal);
    tween::Kill(*m_Beam);
    // A spin from an earlier showing may have stopped at any angle, so the beam starts again from
    // none.
    m_Beam->SetLocalRotation(kNoRotation);
    for (const Ref<Transform>& label : m_Labels) {
        if (label) label->SetLocalScale(0);
    }
    m_Background->gameObject().SetActive(true);
    m_Background->alpha = 1;
    medal.SetLocalScale(0);
    m_Beam->SetLocalScale(0);

    // The spin has no end of its own; the Kill above stops one left from an earlier showing. It
    // changes rotation alone, so the scale tweens can run on the same beam beside it.
    tween::Spin(*m_Beam, {0, 0, 360}, m_BeamRotationTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    tween::Scale(*m_Beam, 1, kBeamGrowSeconds).SetEase(Ease::OutBack);
    After(kMedalParticlesDelay, [this] { m_MedalUiParticals->Play(); });
    After(kLightDelay, [this] {
        tween::Fade(*m_Light, 1, kLightFadeSeconds).SetEase(Ease::InOutSine);
        tween::LocalRotate(*m_HornL, kNoRotation, kHornSeconds).SetEase(m_HornAnimationEase);
        tween::LocalRotate(*m_HornR, kNoRotation, kHornSeconds).SetEase(m_HornAnimationEase);
    });

    // The beam's shrink comes after the popup's 0.5 s, the same time the beam takes to grow, so
    // the two scale tweens do not overlap.
    tween::Sequence(*this)
        .Append(tween::Scale(popUp, 1, kPopUpSeconds).SetEase(kPopUpEase))
        .Append(tween::Scale(medal, 1, m_LevelUpMedalTime).SetEase(kMedalAndLabelEase))
        .AppendCallback(
            [this, keyLabelShown] { After(kLabelsDelay, [this, keyLabelShown] { ShowLabels(keyLabelShown); }); })
        .AppendInterval(m_BeamScaleStartTime)
        .Append(tween::Scale(*m_Beam, 0, m_BeamScaleTime).SetEase(Ease::InBack))
        .OnComplete([this] { ShowButtons(); });
}

void LevelUpPanel::ShowLabels(bool keyLabelShown) {
    float delay = 0;
    for (std::size_t i = 0; i < m_Labels.size(); ++i) {
        Transform* label = m_Labels[i];
        // Skipping adds no delay: with the second of three labels left out, the others appear at 0
        // and 0.1 s with no gap.
        if (!label || (!keyLabelShown && label == m_KeyObject.get())) continue;
        // Effects pair with labels by list position, so a skipped label does not shift the pairs.
        // A label beyond the effect list appears without one.
        ParticleSystem* effect = i < m_RewardParticalsSystem.size() ? m_RewardParticalsSystem[i].get() : nullptr;
        tween::DelayedCall(*this, delay, [this, label, effect] {
            tween::Scale(*label, 1, m_LabelShowTime).SetEase(kMedalAndLabelEase);
            if (effect) effect->Play();
        });
        delay += kLabelInterval;
    }
}

void LevelUpPanel::ShowButtons() {
    PopIn(*m_Reward2XButton);
    m_CollectButton->gameObject().SetActive(true);
    // Fades up from the 0 that ResetViews set, so the collect button appears later than the 2X
    // one.
    tween::Fade(*m_CollectButton, 1, kCollectButtonFadeSeconds).SetDelay(kCollectButtonDelay).SetEase(Ease::OutBack);
}

void LevelUpPanel::HidePopup() {
    // A second call does nothing, so movement is not enabled again by a popup that is already
    // closed.
    if (!m_IsPopupShown) return;
    m_LevelUpPopUp->SetActive(false);
    m_Background->gameObject().SetActive(false);
    if (PlayerController* player = FindObject<PlayerController>()) player->EnableMovement();
    // Until this is cleared, ShowPopup turns new requests away.
    m_IsPopupShown = false;
}

}  // namespace velmora
