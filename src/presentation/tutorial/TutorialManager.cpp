#include "presentation/tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "presentation/tutorial/Taxi.h"

namespace velmora {

void TutorialManager::OnEnable() {
    Listen(GameManager::Instance()->m_ActivateTutorial, &TutorialManager::TutorialActivation);
}

void TutorialManager::TutorialActivation() {
    m_Taxi->TaxiMovementActivation();
    m_DoorLock->SetActive(true);
    m_MapLock->SetActive(true);
}

}  // namespace velmora
