/*
 * Awaits the lessons one by one and completes the step after the last. Completion reaches PackUp()
 * through UnlockObject(), which packs every lesson up again; that does no harm to those that have
 * finished and hides those that never ran.
 */
#include "presentation/tutorial/emergency/EmergencyTutorialManager.h"

#include "engine/core/GameObject.h"

namespace velmora {

Routine EmergencyTutorialManager::Teach() {
    for (TutorialSubStep* lesson : subSteps()) co_await lesson->Run();
    Complete();
}

void EmergencyTutorialManager::PackUp() {
    for (TutorialSubStep* lesson : subSteps()) lesson->PackUp();
    if (m_UnlockObject) m_UnlockObject->SetActive(true);
    TutorialStep::PackUp();
}

std::vector<TutorialSubStep*> EmergencyTutorialManager::subSteps() const {
    // The order here is the order of teaching.
    return {&*m_TutorialArrowEmergencyPick, &*m_TutorialPatientMoveToSpot, &*m_PurhcareAdrenalineTutorial,
            &*m_TutorialArrowPickPatientArrow, &*m_TutorialEmergencyPatientMoveToBed};
}

}  // namespace velmora
