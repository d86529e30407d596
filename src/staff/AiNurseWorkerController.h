#pragma once

#include <vector>

#include "production/items/MedicineType.h"
#include "production/machines/IMachine.h"
#include "staff/AiWorker.h"

namespace velmora {

class IPatientTreatment;
class MedicinePickUpPosition;
class MedicineStackHolder;
class NurseTreatment;
class Trash;
class WareHouseNeedMedicineLabels;
struct MedicineRequirement;
struct PacientTreatmentRecept;

/// Brings patients at treatment spots the items of their prescriptions, from the shelves or from the pick-up
/// points of upgraded medicines, and feeds upgrade machines when an upgraded medicine is nowhere to be had.
class AiNurseWorkerController : public AiLabelledWorker {
public:
    enum class AiNurseStates {
        FindDiagnozeZone,
        MedicineNeeded,
        TakeMedicine,
        GiveMedicineToPatient,
        Upgrade,
        DropMedicine,
        WhereToPutMedicine,
        PutMedicineBackIntoStack,
        WichIngridientToTake,
        PutIngridiant,
        TakeIngridient,
    };

    AiNurseWorkerController();

    /// The icon part of the label; taken from the label when not set.
    Ref<WareHouseNeedMedicineLabels> m_NeedMedicineLabel;
    /// Objects that carry an upgrade machine.
    std::vector<Ref<GameObject>> m_MachineList;
    std::vector<Ref<MedicinePickUpPosition>> m_SpetcialMedicinePickUpPositions;
    Ref<Trash> m_TrashBox;
    /// In search order.
    std::vector<Ref<MedicineStackHolder>> m_MedicineStackHolderList;
    std::vector<Ref<NurseTreatment>> m_NurseTreatment;

    AiNurseStates state() const { return m_AiNurseStates; }
    /// The spot this nurse holds a claim on, if any.
    IPatientTreatment* claimed() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiNurseStates = AiNurseStates::Upgrade; }

private:
    /// A spot, and the component that keeps it alive.
    struct SpotLink {
        Ref<Component> owner;
        IPatientTreatment* spot = nullptr;

        IPatientTreatment* get() const { return owner ? spot : nullptr; }
        bool operator==(const SpotLink& other) const { return get() == other.get(); }
    };
    /// Where the item being fetched comes from: one source at a time.
    enum class Source { None, Shelf, SpecialPoint };

    void FindDiagnozeZone();
    void MedicineNeeded();
    void TakeMedicine();
    void AfterTake();
    void GiveMedicineToPatient();
    void DropMedicine();
    void WhereToPutMedicine();
    void PutMedicineBackIntoStack();
    void WichIngridientToTake();
    void TakeIngridient();
    void PutIngridiant();

    /// Sends the nurse with what it carries to a patient that still needs one of the items; true if found.
    bool CheckPatientsForLeftovers();

    void Claim(const SpotLink& spot);
    /// Gives up this nurse's own claim; a claim the spot has since handed to someone else is left alone.
    void ReleaseClaim();
    /// Serves another spot without a claim; the nurse's own claim is given up.
    void Redirect(const SpotLink& spot);
    void Forget();

    IPatientTreatment* Remembered() const { return m_PacientTreatment.get(); }
    PacientTreatmentRecept* Recept() const;
    MedicineRequirement* Line() const;
    MedicineStackHolder* StockedShelf(MedicineType type) const;
    /// The first shelf of the kind, stocked or not.
    MedicineStackHolder* ShelfOf(MedicineType type) const;
    /// The first entry of a recipe that the batch does not have exactly one of; none when there is none.
    static const IgridiantNeeded* NextIngredient(const Recipe& recipe);
    /// The first active spot with a line of the kind that nobody has handed over or fetched in full.
    SpotLink SpotLacking(MedicineType type) const;
    void Target(Transform& point) { m_Target = point; }
    void TargetSpot();
    void TargetBin();
    std::vector<Ref<Medicine>> Carried() const;
    bool Carrying() const;
    IMachine* Machine() const;

    bool m_IsSpetcialIngridiantAdd = false;
    Recipe m_IngridientMachine;
    Ref<GameObject> m_Machine;
    Ref<MedicinePickUpPosition> m_MedicinePickUpPosition;
    MedicineType m_IngridiantType{};
    std::vector<SpotLink> m_PacientTreatmentList;
    std::vector<Ref<Medicine>> m_MedicineList;
    SpotLink m_PacientTreatment;
    Ref<MedicineStackHolder> m_MedicineStackHolder;
    /// The prescription line being fetched, by its place in the remembered spot's prescription.
    int m_MedicineRequirement = -1;
    AiNurseStates m_AiNurseStates = AiNurseStates::FindDiagnozeZone;

    Source source_ = Source::None;
    SpotLink claimed_;
    const PacientTreatmentRecept* claimedRecept_ = nullptr;
    /// Counts of the fetched line when the take began.
    int neededAtTake_ = 0;
    int givenAtTake_ = 0;
};

}  // namespace velmora
