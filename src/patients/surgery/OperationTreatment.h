#pragma once

#include <vector>

#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class OperatingStation;

/// The pre-op spot: what the operation needs is handed over here and laid out beside the bed, each kind on its own
/// stack, until the operation takes it. Once all has come, the operating station opens.
class OperationTreatment : public TreatmentSpot {
public:
    struct MedicineMovingPositions {
        Ref<Transform> m_MedicineMovingPosition;
        MedicineType m_MedicineType{};
        int index = 0;
    };

    std::vector<MedicineMovingPositions> m_MedicineMovingPositions;
    Required<OperatingStation> m_PatientOperation;

    void ResetMedicineMovePositionsIndex();

protected:
    /// Items of one kind land on top of each other, or else all in one place.
    bool m_StackItems = true;

    Pose LandingPlace(const Medicine& medicine) override;
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;
};

}  // namespace velmora
