#pragma once

#include <vector>

#include "production/items/MedicineType.h"
#include "staff/AiWorker.h"

namespace velmora {

class IPatientTreatment;
class MedicinePickUpPosition;
class NurseTreatment;

/// Supplies the birth ward's cribs, beds and waiting mothers: for the first spot that waits for an item, she fetches
/// what its first line still short asks for, one item a trip, unless she carries one already. She claims nothing.
class AiChildBornNurseController final : public AiWorker {
public:
    enum class AiOperationDoctorStates { FindPatientTreatment, GoTakeMedicine, GiveMedicine, Upgrade, idle };

    AiChildBornNurseController();

    std::vector<Ref<NurseTreatment>> m_AiPatientTreatmentList;
    std::vector<Ref<MedicinePickUpPosition>> m_MedicinePickUpPosition;

    AiOperationDoctorStates state() const { return m_AiWareHouseStates; }
    /// The kind the present trip is for.
    MedicineType wanted() const { return wanted_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiWareHouseStates = AiOperationDoctorStates::Upgrade; }

private:
    struct Spot {
        Ref<Component> owner;
        IPatientTreatment* spot;
    };

    void FindPatientTreatment();
    void GoTakeMedicine();
    void GiveMedicine();
    IPatientTreatment* Selected() const;

    std::vector<Spot> m_PatientTreatment;
    Spot m_SelectedPatientDiagnozeTreatment{};
    Ref<MedicinePickUpPosition> m_SelectedMedicinePickUp;
    MedicineType wanted_{};
    AiOperationDoctorStates m_AiWareHouseStates = AiOperationDoctorStates::FindPatientTreatment;
};

}  // namespace velmora
