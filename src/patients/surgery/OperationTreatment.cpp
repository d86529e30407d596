/*
 * Lays the handed-over items out by kind beside the pre-op bed and passes each to the operating
 * station as it lands. When the last has come, it resets the stacks, opens the station and closes
 * itself.
 */
#include "patients/surgery/OperationTreatment.h"

#include "engine/Gameplay.h"
#include "patients/surgery/PatientOperation.h"
#include "production/items/Medicine.h"

namespace velmora {

void OperationTreatment::ResetMedicineMovePositionsIndex() {
    for (MedicineMovingPositions& place : m_MedicineMovingPositions) place.index = 0;
}

Pose OperationTreatment::LandingPlace(const Medicine& medicine) {
    for (MedicineMovingPositions& place : m_MedicineMovingPositions) {
        if (place.m_MedicineType != medicine.ReturnMedicineType()) continue;
        Pose pose = place.m_MedicineMovingPosition->worldPose();
        const float below = static_cast<float>(place.index++);
        // The count of items already placed sets the height: for items 0.2 high, the third has two
        // below it and lands 0.4 up.
        if (m_StackItems) pose.position += kUp * (medicine.ReturnObjectHigh() * below);
        return pose;
    }
    // A kind without a place of its own lands where the base class puts it.
    return TreatmentSpot::LandingPlace(medicine);
}

void OperationTreatment::OnItemLanded(Medicine& medicine) {
    // Kept for the operation, which uses it up.
    m_PatientOperation->AddTolistOperationMedicine(medicine);
}

Routine OperationTreatment::LastHealhPacient() {
    // Without this the next patient's items would be stacked on top of a pile that is no longer
    // there.
    ResetMedicineMovePositionsIndex();
    m_PatientOperation->ActivatePatientOperation();
    Close();
    co_return;
}

}  // namespace velmora
