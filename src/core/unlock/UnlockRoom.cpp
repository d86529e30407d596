/*
 * Opens a locked room by one of two paths. In play, UnlockArea() marks and saves the room and
 * triggers the door's animation, whose event later calls ActivateAnimation() to raise the events
 * and remove the lock. UnlockObject() reaches the same end at once, without animation or
 * particles. The applied_ flag, shared by both, keeps the second path from repeating the first.
 */
#include "core/unlock/UnlockRoom.h"

#include "core/unlock/ActivateLockUP.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/guidance/Arrow.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora {

void UnlockRoom::OnFirstFrame() {
    // A room offered before its first frame has m_PurchareObjectActivated set and stays visible.
    if (!m_PurchareObjectActivated && !m_IsAreaUnlock) gameObject().SetActive(false);
}

void UnlockRoom::ActivatePurchare(int /*cost*/, bool /*onStart*/) {
    if (m_PurchareObjectActivated || m_IsUnlocked) return;
    gameObject().SetActive(true);
    HideLockPopUp();
    if (m_TutorialArrow) m_TutorialArrow->SetActive(true);
    m_PurchareObjectActivated = true;
}

void UnlockRoom::DiActivatePurchare() {
    gameObject().SetActive(false);
    m_PurchareObjectActivated = false;
}

void UnlockRoom::HideLockPopUp() {
    if (!m_ActivateLockUp) return;
    m_ActivateLockUp->DisableLabel();
    m_ActivateLockUp->gameObject().SetActive(false);
}

void UnlockRoom::ActivateRugPlane() {
    if (m_RugPlane) m_RugPlane->ActivateRugPlane();
    if (m_TutorialArrow) Arrow::Hide(*m_TutorialArrow);
    After(kRugLitSeconds, [this] { DiActivateRugPlane(); });
}

void UnlockRoom::DiActivateRugPlane() {
    if (m_RugPlane) m_RugPlane->DiActivateRugPlane();
}

void UnlockRoom::UnlockArea() {
    if (m_IsUnlocked || !m_Unlock_Lock) return;
    // Recorded before the animation ends, so quitting midway still leaves the room unlocked, and a
    // later UnlockObject() cannot cut the animation short.
    m_IsUnlocked = applied_ = true;
    if (m_Animator) m_Animator->SetTrigger("Unlock");
    Save();
}

void UnlockRoom::ActivateAnimation() {
    if (m_UnlockParticals) {
        // Open() may switch off the parent object, so the particles are detached first to keep
        // playing.
        m_UnlockParticals->transform().SetParent(nullptr);
        m_UnlockParticals->Play();
    }
    m_DisableEvent.Raise();
    m_ActivationEvent.Raise();
    Open();
}

/// The lock goes, and the progression shows the level's area locks.
void UnlockRoom::Open() {
    if (m_Unlock_Lock) m_Unlock_Lock->SetActive(false);
    m_DisableObjectComponents.Raise();
    m_UnlockSecondPurchareAreas.Raise(true);
    if (GameObject* holder = gameObject().parent()) holder->SetActive(false);
}

void UnlockRoom::UnlockObject() {
    // The exchange sets the flag and tests its old value in one step, so a second call does
    // nothing.
    if (std::exchange(applied_, true)) return;
    m_IsUnlocked = true;
    m_DisableEvent.Raise();
    if (m_Unlock_Lock) {
        m_ActivationEvent.Raise();
        HideLockPopUp();
        Open();
    }
    gameObject().SetActive(false);
}

void UnlockRoom::DebugUnlockObject() {
    m_IsUnlocked = applied_ = true;
    gameObject().SetActive(false);
    Save();
}

}  // namespace velmora
