/*
 * Shows each item handed over at a plaster bed, takes the payment once the plaster is off, and
 * passes the patient on through an event instead of discharging it.
 */
#include "patients/rehab/RebilitationTreatment.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/PacientRecept.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr float kHealSeconds = 0.5f;

}  // namespace

void RebilitationTreatment::OnItemLanded(Medicine& medicine) {
    // Read before the base class handles the medicine, so nothing below relies on the item
    // afterwards.
    const MedicineType kind = medicine.ReturnMedicineType();
    TreatmentSpot::OnItemLanded(medicine);
    const auto shown = std::ranges::find(m_MedicineAnimationList, kind, &MedicineAnimationList::m_MedicineType);
    // An item without an entry in the list is still delivered, just with nothing shown.
    if (shown == m_MedicineAnimationList.end()) return;
    shown->m_MedicineObject->SetActive(true);
    if (m_Animator) m_Animator->SetTrigger(shown->m_AnimationName);
}

Routine RebilitationTreatment::LastHealhPacient() {
    const Ref<AiPatientController> healed = patient();
    // Nobody is healed yet: the training is still to come.
    co_await PaidHeal(healed, kHealSeconds, false);
    // Listeners receive the patient before the treatment closes.
    m_HealthyPacient.Raise(*healed);
    Close();
}

}  // namespace velmora
