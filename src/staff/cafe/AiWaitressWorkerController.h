#pragma once

#include <vector>

#include "production/items/MedicineType.h"
#include "staff/AiNurseWorkerController.h"
#include "staff/CarrierRounds.h"

namespace velmora {

class IPatientTreatment;
class MedicinePickUpPosition;
class NurseTreatment;

/// Serves the cafeteria: takes food and drink from the counters and brings them to the guests at its tables.
/// Whatever nobody wants any more goes to another guest who does, or into the bin; never back on a counter.
/// Rush hour does not hurry her.
class AiWaitressWorkerController : public AiWorker {
public:
    using AiNurseStates = AiNurseWorkerController::AiNurseStates;

    AiWaitressWorkerController();

    LabelEnum m_LabelEnum = LabelEnum::WareHouseMedicineCountLabel;
    Required<Transform> m_LabelPosition;
    Ref<Trash> m_TrashBox;
    /// The counters, in search order.
    std::vector<Ref<MedicinePickUpPosition>> m_MedicineStackHolderList;
    std::vector<Ref<NurseTreatment>> m_NurseTreatment;

    AiNurseStates state() const { return m_AiNurseStates; }
    /// The table this waitress holds a claim on, if any.
    IPatientTreatment* claimed() const { return rounds_.claimed(); }
    const Label* label() const { return m_Label; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiNurseStates = AiNurseStates::Upgrade; }

private:
    void FindDiagnozeZone();
    void MedicineNeeded();
    void TakeMedicine();
    void AfterTake();
    void GiveMedicineToPatient();
    void DropMedicine();

    /// Sends her with what she carries to a guest who still lacks one of the items; true if found.
    bool CheckPatientsForLeftovers();
    MedicinePickUpPosition* StockedCounter(MedicineType type) const;
    void TargetSpot();
    void TargetBin();
    /// Drops the target and goes on from the state.
    void Then(AiNurseStates next);

    /// The tables, the remembered one, the line being fetched and the claim.
    CarrierRounds rounds_;
    Ref<MedicinePickUpPosition> m_MedicineStackHolder;
    Ref<Label> m_Label;
    AiNurseStates m_AiNurseStates = AiNurseStates::FindDiagnozeZone;
};

}  // namespace velmora
