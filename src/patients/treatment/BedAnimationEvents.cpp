/*
 * Connects named animation events to treatment, cleaning and hand-over code; the names must match
 * those in the clips exactly.
 */
#include "patients/treatment/BedAnimationEvents.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/beds/CleaningBed.h"
#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

void BedAnimationEvents::OnCreate() {
    m_Animator->Bind("ActivatePacientRecept", *m_PacientTreatment, &TreatmentSpot::ActivatePacientTreatment);
    m_Animator->Bind("ActivateCleaningArea", *m_CleaningBed, &CleaningBed::ActivateCleaningArea);
}

void MedicineMoveBedAnimationEvent::OnCreate() {
    // Only raises the event; a listening treatment spot then ends its hand-over and checks whether
    // the prescription is complete.
    m_Animator->Bind("ActivateMedicineGive", *this, [this] { m_ActivatePacientMedicineGive.Raise(); });
}

}  // namespace velmora
