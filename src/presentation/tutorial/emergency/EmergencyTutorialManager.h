#pragma once

#include "presentation/tutorial/TutorialStep.h"
#include "presentation/tutorial/emergency/EmergencySubSteps.h"

namespace velmora {

/// The step that walks the player through the first ambulance patient: stretcher, first aid, bed.
class EmergencyTutorialManager : public TutorialStep {
public:
    Required<TutorialArrowEmergencyPick> m_TutorialArrowEmergencyPick;
    Required<TutorialEmeregencyMoveToSpotPatient> m_TutorialPatientMoveToSpot;
    Required<TutorialEmeregencyMoveToSpotPatient> m_PurhcareAdrenalineTutorial;
    Required<TutorialArrowPickPatientArrow> m_TutorialArrowPickPatientArrow;
    Required<TutorialArrowEmergencyPatientRoom> m_TutorialEmergencyPatientMoveToBed;
    /// What the lessons bring into being, and so has to be there when they are restored as done; may be none.
    Ref<GameObject> m_UnlockObject;

private:
    Routine Teach() override;
    void PackUp() override;

    std::vector<TutorialSubStep*> subSteps() const;
};

}  // namespace velmora
