/*
 * Answers a tutorial step's two questions, whether it is ready and whether it is done, by asking
 * other scene objects. These classes keep no state of their own, so an answer holds only for the
 * moment it is asked.
 */
#include "presentation/tutorial/TutorialConditions.h"

#include "engine/core/GameObject.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "production/machines/medicine/PillMachine.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/player/PlayerTutorial.h"

namespace velmora {

bool SpotDiagnozeTutorial::IsActionDoneByPlayer() const {
    // Reads the component's own object, so the answer turns true when something else switches that
    // object on.
    return gameObject().activeInHierarchy();
}

bool TutorialFirstEmergencyPick::IsActionDoneByPlayer() const {
    return m_MedicinePickUpPosition->IsActionDoneByPlayer();
}

bool TutorialFirstEmergencyPick::IsReadyForTutorialActivation() const {
    return m_DiagnozeArea->gameObject().activeInHierarchy();
}

bool TutorialPlayerHaveMedicine::IsActionDoneByPlayer() const {
    return m_PillMachine->IsActionDoneByPlayer();
}

bool TutorialPlayerHaveMedicine::IsReadyForTutorialActivation() const {
    return m_PlayerTutorial->PlayerHaveThisMedicine(m_MedicineType);
}

bool TutorialPlayerMedicalStretcherAction::IsActionDoneByPlayer() const {
    return m_DiagnozeEmptyArea->IsActionDoneByPlayer();
}

bool TutorialPlayerMedicalStretcherAction::IsReadyForTutorialActivation() const {
    // The player's disabled nav mesh is taken as the sign that a stretcher is being pushed.
    return m_PlayerTutorial->IsNavMeshDisable();
}

}  // namespace velmora
