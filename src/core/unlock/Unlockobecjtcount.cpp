/*
 * Rewrites a debug text whenever the game manager raises its debug count event; until the first
 * one, the text stays as it was.
 */
#include "core/unlock/Unlockobecjtcount.h"

#include <string>

#include "core/GameManager.h"
#include "engine/ui/Text.h"

namespace velmora {

void Unlockobecjtcount::OnEnable() {
    if (m_GameManager) Listen(m_GameManager->m_DebugIncreaseObjectCount, &Unlockobecjtcount::ShowCount);
}

void Unlockobecjtcount::ShowCount() {
    if (m_Text && m_GameManager)
        m_Text->SetText("Unlocked Object =" + std::to_string(m_GameManager->m_HowMuchObjectUnlocked));
}

}  // namespace velmora
