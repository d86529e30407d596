/*
 * Keeps which patient holds a spot, and passes triggers and effects on to whatever optional parts
 * the spot has.
 */
#include "patients/agent/AiPatientActivitie.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientController.h"

namespace velmora {

void AiPatientActivitie::OnFirstFrame() {
    // Announced on the first frame, since AiPatientActivitiesManager subscribes in its OnEnable.
    if (m_EnvironmentType == EnvironmentType::AdditionalActivities) OnAdditionalAcitivitieActive.Raise(*this);
}

void AiPatientActivitie::EnvironmentUsingStarts(AiPatientController& patient) {
    m_Aicontroller = patient;
}

void AiPatientActivitie::Trigger(std::string_view trigger) const {
    if (m_Animator) m_Animator->SetTrigger(trigger);
}

void AiPatientActivitie::ShowHardCaseEffect(bool shown) const {
    if (m_HardPacientParticals) m_HardPacientParticals->SetActive(shown);
}

AiPatientActivitie* FirstFreeSpot(const SpotList& spots) {
    for (AiPatientActivitie* spot : spots) {
        // Unlike ReturnInteractiveObject, this does not ask IsItemUnusable, so a spot out of use
        // can be the answer.
        if (spot->gameObject().activeInHierarchy() && !spot->IsUsed()) return spot;
    }
    return nullptr;
}

}  // namespace velmora
