/*
 * Ends an ordinary treatment: payment and heal effect, then notice to listeners, cleaning,
 * discharge and closing.
 */
#include "patients/treatment/PacientTreatment.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/PacientRecept.h"

namespace velmora {
namespace {

constexpr float kHealSeconds = 0.5f;

}  // namespace

Routine PacientTreatment::LastHealhPacient() {
    const Ref<AiPatientController> healed = patient();
    co_await PaidHeal(healed, kHealSeconds);
    m_HealthyPacient.Raise(*healed);
    if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
    healed->Discharge();
    // Comes last because closing switches off the object on which this routine runs.
    Close();
}

}  // namespace velmora
