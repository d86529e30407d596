/*
 * Ties the intro to two signals: the game manager's event sends the taxi off and switches both
 * locks on, and the taxi's event later starts the game progression. Without a game manager,
 * neither has an effect.
 */
#include "presentation/tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "engine/core/World.h"
#include "presentation/tutorial/Taxi.h"

namespace velmora {

void TutorialManager::OnSceneReady() {
    gameManager = FindObject<GameManager>();
    if (gameManager) Listen(gameManager->m_ActivateTutorial, &TutorialManager::TutorialActivation);
    Listen(Taxi::m_EnableCharacterTutorial, [this](Transform&) { EndOfIntro(); });
}

void TutorialManager::TutorialActivation() {
    m_Taxi->TaxiMovementActivation();
    m_DoorLock->SetActive(true);
    m_MapLock->SetActive(true);
}

void TutorialManager::EndOfIntro() {
    if (gameManager) gameManager->ActivateGameProgression();
}

}  // namespace velmora
