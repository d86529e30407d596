#include "patients/beds/CleanBed.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/PatientTags.h"
#include "patients/beds/CleaningBed.h"
#include "production/items/MedicineHolder.h"
#include "production/player/Mover.h"

namespace velmora {

void CleanBed::OnTriggerStay(Collider& other) {
    auto* bed = Tagged<CleaningBed>(other, tags::kBedCleaning);
    if (!bed) return;
    // A bed switched off under the mop fires no leave, yet it is no longer the one being touched.
    if (m_CleaningBed && !m_CleaningBed->gameObject().activeInHierarchy()) PutMopAway();
    // While two beds overlap, the one begun goes on until it is done or left.
    if (m_CleaningBed && m_CleaningBed.get() != bed) return;
    if (bed->IsBedClean() || !m_Mover->IsAtRest()) return PutMopAway();

    m_CleaningBed = bed;
    ShowMop(true);
    bed->StartCleaning();
    if (bed->CleanBed(Time::delta() * m_CleaningSpeed)) PutMopAway();
}

void CleanBed::OnTriggerExit(Collider& other) {
    if (m_CleaningBed.get() == Tagged<CleaningBed>(other, tags::kBedCleaning)) PutMopAway();
}

void CleanBed::PutMopAway() {
    if (!m_CleaningBed) return;
    m_CleaningBed->StopCleaning();
    m_CleaningBed = nullptr;
    ShowMop(false);
}

void CleanBed::ShowMop(bool shown) {
    m_CleaningObject->SetActive(shown);
    m_Animator->SetBool("Clean", shown);
    m_MedicineHolder->EnableDisableMedicineVisuals(!shown);
}

}  // namespace velmora
