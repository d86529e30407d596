#pragma once

#include <vector>

#include "production/items/MedicineType.h"
#include "staff/AiNurseWorkerController.h"

namespace velmora {

class IPatientTreatment;
class MedicinePickUpPosition;
class NurseTreatment;
struct MedicineRequirement;
struct PacientTreatmentRecept;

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
    IPatientTreatment* claimed() const { return claimed_.get(); }
    const Label* label() const { return m_Label; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiNurseStates = AiNurseStates::Upgrade; }

private:
    /// A table, and the component that keeps it alive.
    struct SpotLink {
        Ref<Component> owner;
        IPatientTreatment* spot = nullptr;

        IPatientTreatment* get() const { return owner ? spot : nullptr; }
    };

    void FindDiagnozeZone();
    void MedicineNeeded();
    void TakeMedicine();
    void AfterTake();
    void GiveMedicineToPatient();
    void DropMedicine();

    /// Sends her with what she carries to a guest who still lacks one of the items; true if found.
    bool CheckPatientsForLeftovers();
    /// The first active table, unclaimed if asked, with a line of a carried kind that nobody serves yet.
    SpotLink SpotForCarried(bool unclaimedOnly) const;
    void Claim(const SpotLink& spot);
    void ReleaseClaim();
    PacientTreatmentRecept* Recept() const;
    MedicineRequirement* Line() const;
    MedicinePickUpPosition* StockedCounter(MedicineType type) const;
    void TargetSpot();
    void TargetBin();
    /// Drops the target and goes on from the state.
    void Then(AiNurseStates next);

    std::vector<SpotLink> m_PacientTreatmentList;
    SpotLink m_PacientTreatment;
    SpotLink claimed_;
    const PacientTreatmentRecept* claimedRecept_ = nullptr;
    Ref<MedicinePickUpPosition> m_MedicineStackHolder;
    int m_MedicineRequirement = -1;
    int neededAtTake_ = 0;
    int givenAtTake_ = 0;
    Ref<Label> m_Label;
    AiNurseStates m_AiNurseStates = AiNurseStates::FindDiagnozeZone;
};

}  // namespace velmora
