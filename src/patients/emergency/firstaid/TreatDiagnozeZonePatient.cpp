/*
 * Hands over a carried medicine on entering a station's trigger, provided the station still waits
 * for one and the holder has the right kind. The station's rug lights up briefly as a sign of
 * success.
 */
#include "patients/emergency/firstaid/TreatDiagnozeZonePatient.h"

#include "engine/Gameplay.h"
#include "patients/PatientTags.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "production/items/MedicineHolder.h"

namespace velmora {
namespace {

constexpr float kPadFlashSeconds = 0.2f;

}  // namespace

void TreatDiagnozeZonePatient::OnTriggerEnter(Collider& other) {
    auto* area = Tagged<DiagnozeArea>(other, tags::kDiagnozeArea);
    if (!area || area->IsMedicineUsed()) return;
    Medicine* medicine = m_MedicineHolder->ReturnMedicineByType(area->ReturnNeededMedicineType());
    if (!medicine) return;

    area->ActivateRugPlane();
    m_CheckTaskHealPatient.Raise(medicine->ReturnMedicineType());
    // The item leaves the holder before the station takes it over, since from then on the station
    // moves it and returns it to the pool.
    m_MedicineHolder->RemoveMedicineFromList(*medicine);
    area->TreatPatient(*medicine);
    tween::DelayedCall(*area, kPadFlashSeconds, [area] { area->DiActivateRugPlane(); });
}

void TreatDiagnozeZonePatient::OnTriggerExit(Collider& other) {
    // Leaving before the delayed call has run switches the rug off early.
    if (auto* area = Tagged<DiagnozeArea>(other, tags::kDiagnozeArea)) area->DiActivateRugPlane();
}

}  // namespace velmora
