/*
 * Tracks whether the player holds the key and moves its model between shown, used and hidden.
 * Events hand the key over; UseKey clears the flag but leaves the model visible, and DisableKey
 * later hides it and puts it back under this object.
 */
#include "core/unlock/Key.h"

#include "core/GameManager.h"
#include "core/levelup/LevelUpPanel.h"
#include "core/progression/GameProgressionManager.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"

namespace velmora {

void Key::OnCreate() {
    if (!m_Key) return;
    m_KeyDefaultPosition = m_Key->localPosition();
    m_Rotation = m_Key->rotation();
}

void Key::OnEnable() {
    if (m_GameManager) Listen(m_GameManager->m_ActivateTutorial, &Key::ActivateKeyAtTutorial);
    Listen(GameProgressionManager::m_GiveKeyToPlayer, &Key::ActivateKey);
    Listen(LevelUpPanel::m_ActivateKey, &Key::ActivateKey);
}

void Key::ActivateKeyAtTutorial() {
    // The tutorial shows the key without the animation and particles of ActivateKey.
    if (m_Key) m_Key->SetActive(true);
    m_HaveKey = true;
}

void Key::ActivateKey() {
    if (m_Animator) m_Animator->SetEnabled(true);
    if (m_Key) {
        // A tween still running on the model would otherwise go on changing it after the handover.
        tween::Kill(*m_Key);
        m_Key->SetActive(true);
    }
    if (m_Animator) m_Animator->SetTrigger("Key");
    if (m_ParticalSystem) m_ParticalSystem->Play();
    m_HaveKey = true;
}

void Key::UseKey() {
    if (m_Animator) m_Animator->SetEnabled(false);
    m_HaveKey = false;
}

void Key::DisableKey() {
    if (m_Animator) m_Animator->SetEnabled(true);
    if (!m_Key) return;
    m_Key->SetActive(false);
    // The parent comes first, since the local values below are relative to it.
    m_Key->SetParent(transform());
    m_Key->SetLocalPosition(m_KeyDefaultPosition);
    m_Key->SetLocalScale(1);
    m_Key->SetLocalRotation(m_Rotation);
}

}  // namespace velmora
