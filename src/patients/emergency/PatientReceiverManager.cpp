#include "patients/emergency/PatientReceiverManager.h"

#include "engine/Gameplay.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"

namespace velmora {

void PatientReceiverManager::OnEnable() {
    Listen(AiPatientReceiverPickUp::m_AddToListPatientReceiverPickUp,
           [this](AiPatientReceiverPickUp& stretcher) { m_PatientReceiverPickUp.emplace_back(stretcher); });
}

AiPatientReceiverPickUp* PatientReceiverManager::ReturnAiPatientReceiver() {
    for (AiPatientReceiverPickUp* stretcher : m_PatientReceiverPickUp) {
        // One that is claimed before it is on offer would be given up at once, and never be claimed again.
        if (stretcher->IsPacientPicked() || stretcher->IsComingSomeonePickUpPacient()) continue;
        stretcher->ComingPickUpPatient();
        return stretcher;
    }
    return nullptr;
}

}  // namespace velmora
