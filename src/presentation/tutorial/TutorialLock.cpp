/*
 * Opens the tutorial's lock with the key the player carries. The taxi's drop-off event shows the
 * lock spot and disables the door collider; a player in the trigger with an active key then starts
 * the key's flight, whose end calls ActivateUnlock for the animation and sound.
 * DisableTutorialLock closes the sequence by restoring the collider and showing the boxes' labels.
 */
#include "presentation/tutorial/TutorialLock.h"

#include "core/unlock/Box.h"
#include "core/unlock/Key.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/Sounds.h"
#include "presentation/tutorial/Taxi.h"
#include "presentation/widgets/RugPlane.h"
#include "production/Tags.h"

namespace velmora {

void TutorialLock::OnEnable() {
    Listen(Taxi::m_EnableCharacterTutorial, [this](Transform&) { ShowLockSpot(); });
}

void TutorialLock::ShowLockSpot() {
    if (m_ActivateLockSpot) m_ActivateLockSpot->SetActive(true);
    if (m_DoorCollider) m_DoorCollider->SetEnabled(false);
}

void TutorialLock::OnTriggerStay(Collider& other) {
    // This runs repeatedly while the player stays: keyOnItsWay_ blocks a second flight during the
    // first, and m_Activated blocks one after unlocking.
    if (m_Activated || keyOnItsWay_ || !other.HasTag(tags::kPlayer)) return;
    Key* key = other.gameObject().GetComponentInChildren<Key>();
    if (!key || !key->IsKeyActivate() || !key->ReturnKey()) return;

    keyOnItsWay_ = true;
    if (m_RugPlane) {
        m_RugPlane->ActivateRugPlane();
        // The timer captures the rug alone and checks it on firing, as it may be gone by then.
        After(kRugLitSeconds, [rug = m_RugPlane] {
            if (rug) rug->DiActivateRugPlane();
        });
    }
    GameObject& model = *key->ReturnKey();
    // Detached first, so that the flying key no longer moves with the player.
    model.SetParent(nullptr);
    key->UseKey();
    // Ends tweens already running on the key, which would compete with the three below.
    tween::Kill(model);
    const Transform& hole = *m_KeyHolder;
    tween::Scale(model, hole.localScale(), kKeyFlightSeconds).SetEase(Ease::InOutSine);
    tween::Rotate(model, hole.rotation(), kKeyFlightSeconds).SetEase(Ease::InOutSine);
    tween::Move(model, hole.position(), kKeyFlightSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, key = Ref<Key>(*key)] {
            if (key) key->DisableKey();
            ActivateUnlock();
        });
}

void TutorialLock::ActivateUnlock() {
    if (std::exchange(m_Activated, true)) return;
    m_Animator->SetTrigger("Unlock");
    if (m_RugPlane) {
        After(kRugLitSeconds, [rug = m_RugPlane] {
            if (rug) rug->ResetRugPlane();
        });
    }
    The::Sounds().useKey.Play();
}

void TutorialLock::UnlockParticalsSpawn() {
    if (m_UnlockParticals) m_UnlockParticals->Play();
}

void TutorialLock::DisableTutorialLock() {
    if (m_DoorCollider) m_DoorCollider->SetEnabled(true);
    m_lock->SetActive(false);
    if (m_ActivateLockSpot) m_ActivateLockSpot->SetActive(false);
    for (const Ref<Box>& box : m_BoxList) {
        if (box) box->ActivateLabel();
    }
    // Comes last, as it switches off the object this component sits on.
    gameObject().SetActive(false);
}

}  // namespace velmora
