/*
 * Gives a carried roll to a touched toilet that is asking for one. The roll leaves the holder's
 * list before the toilet takes it over, and the toilet stops asking at once, so later trigger
 * calls find nothing to do.
 */
#include "patients/amenities/ToilerPaperDrop.h"

#include "engine/Gameplay.h"
#include "patients/PatientTags.h"
#include "patients/amenities/Toilet.h"
#include "production/items/MedicineHolder.h"

namespace velmora {

void ToilerPaperDrop::OnTriggerStay(Collider& other) {
    auto* toilet = Tagged<Toilet>(other, tags::kToilet);
    if (!toilet || !toilet->IsNeededToiletPaper()) return;
    Medicine* paper = m_MedicineHolder->ReturnMedicineByType(MedicineType::Toilet_Paper);
    if (!paper) return;

    toilet->ActivateRugPlane();
    m_CheckTaskHealPatient.Raise(MedicineType::Toilet_Paper);
    m_MedicineHolder->RemoveMedicineFromList(*paper);
    toilet->GiveToiletPaper(*paper);
}

}  // namespace velmora
