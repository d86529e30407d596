/*
 * Runs a bag through its cycle of showing, being taken and showing again. Unlocking calls
 * RewardActivation, which switches the object on and starts its animation and label;
 * DiActivateReward undoes this and starts a timer that leads back to RewardActivation. The label's
 * button is reached through the RewardLabel fetched in OnCreate.
 */
#include "liveops/bags/Reward.h"

#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "liveops/bags/RewardAnimation.h"
#include "liveops/bags/RewardLabel.h"
#include "presentation/labels/LabelManager.h"

namespace velmora {
namespace {

/// The HUD's cash button stands in for the world's bags.
bool BagsHidden() {
    return Tunables().ActivateUIRewardButton == 1;
}

}  // namespace

void Reward::OnCreate() {
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    m_RewardLabel = m_Label ? m_Label->gameObject().GetComponentInChildren<RewardLabel>() : nullptr;
    // The label needs to know its bag before RewardActivation brings it into view.
    if (m_RewardLabel) m_RewardLabel->SetReward(*this);
    RewardActivation();
}

void Reward::ActivatePurchare(int /*cost*/, bool /*onStart*/) {
    m_IsUnlocked = true;
    RewardActivation();
}

void Reward::UnlockObject() {
    m_IsUnlocked = true;
    RewardActivation();
}

void Reward::RewardActivation() {
    // The step still counts as unlocked, because the callers set m_IsUnlocked beforehand. The
    // timer comes through here too, so the tunable is read again at each showing.
    if (BagsHidden()) return;
    // The first showing creates the bag, which takes its label and shows itself.
    gameObject().SetActive(true);
    // On the first showing, OnCreate has already run these steps within SetActive; killing first
    // keeps the tweens from doubling.
    m_RewardAnimation->KillAnimation();
    m_RewardAnimation->AnimationReward();
    transform().SetLocalScale(1);
    m_IsSpawned = true;
    if (m_Label) m_Label->LabelActivation(*m_LabelPosition);
}

void Reward::DiActivateReward() {
    m_RewardAnimation->KillAnimation();
    if (m_Label) m_Label->DisableLabel();
    gameObject().SetActive(false);
    m_IsSpawned = false;
    ActivateReward();
}

void Reward::ActivateReward() {
    // The object is already inactive when this wait begins, and the callback is what switches it
    // on again.
    After(static_cast<float>(Tunables().VideoBagRewardShowTime), [this] { RewardActivation(); });
}

void Reward::ActivateRewardButton() {
    if (m_RewardLabel) m_RewardLabel->ActivateButton();
}

void Reward::DisableRewardButton() {
    if (m_RewardLabel) m_RewardLabel->DisableButton();
}

}  // namespace velmora
