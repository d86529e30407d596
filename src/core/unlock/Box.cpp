/*
 * Runs a crate from offer to opening: the offer may drop it in, the label then makes it ready, and
 * work advances the timer inherited from TimedStep until Open rewards, throws out the contents and
 * saves. Until the label has been shown, the unboxing calls have no effect. A crate restored as
 * open goes through Apply instead, without reward or animation.
 */
#include "core/unlock/Box.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "presentation/audio/Sounds.h"
#include "presentation/settings/HapticFeedback.h"

namespace velmora {

void Box::ActivatePurchare(int /*cost*/, bool /*onStart*/) {
    if (m_IsUnlocked) return;
    if (!m_ActivateObjectAnimation) return ActivateLabel();
    // A repeated offer ends here, even while the first drop is still running; that drop's
    // completion shows the label.
    if (std::exchange(droppedIn_, true)) return;
    PopIn(transform(), {.from = kDropFrom, .lift = kDropHeight}).OnComplete([this] { ActivateLabel(); });
}

void Box::ActivateLabel() {
    if (m_IsUnlocked || !ShowLabel()) return;
    m_CanUnbox = true;
}

void Box::ActivateUnboxing() {
    if (!m_CanUnbox) return;
    if (m_Animator) m_Animator->SetBool(m_AnimationTriggerName, true);
    StartWork();
}

bool Box::UnboxTimer(float dt) {
    return m_CanUnbox && Advance(dt);
}

void Box::ShowProgress(float fraction) {
    TimedStep::ShowProgress(fraction);
    // The shake quickens with progress, from speed 1.5 at the start to 2.5 at a full bar.
    if (m_Animator) m_Animator->SetSpeed(fraction + kShakeSpeedBase);
}

void Box::DisableUnboxing() {
    if (!m_CanUnbox) return;
    if (m_Animator) m_Animator->SetBool(m_AnimationTriggerName, false);
    StopWork();
}

void Box::ResetUnBoxing() {
    ResetWork();
    // This must follow ResetWork, whose ShowProgress(0) sets the speed to 1.5.
    if (m_Animator) m_Animator->SetSpeed(1);
}

void Box::PlayWorkSound() {
    The::Sounds().boxShake.Play3D(transform().position());
}

void Box::Open() {
    Reward();
    m_DisableObject.Raise();
    HideGuidance();
    if (!m_UnlockObject.empty()) {
        PopOutContents();
        gameObject().SetActive(false);
    }
    Save();
}

void Box::PopOutContents() {
    HapticFeedback::Emit(0);
    const Vec3 crate = transform().position();
    for (std::size_t i = 0; i < m_UnlockObject.size(); ++i) {
        GameObject* content = m_UnlockObject[i];
        if (!content) continue;
        const float delay = kContentsStagger * static_cast<float>(i);
        // The resting place is read before the content moves to the crate, because the jump has to
        // end there.
        const Vec3 place = content->position();
        content->SetLocalScale(0);
        content->SetPosition(crate + kUp * kContentsRise);
        The::Sounds().unlockItem.Play3D(crate);
        content->SetActive(true);
        tween::Scale(*content, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        tween::Jump(*content, place, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    }
}

void Box::Apply() {
    m_DisableObject.Raise();
    if (!m_DiactivateUnlockObjectAtStart) ShowContents();
    gameObject().SetActive(false);
}

}  // namespace velmora
