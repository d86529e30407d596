#pragma once

#include <vector>

#include "production/items/MedicineType.h"
#include "production/machines/IMachine.h"
#include "staff/AiWorker.h"
#include "staff/CarrierRounds.h"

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
    IPatientTreatment* claimed() const { return rounds_.claimed(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiNurseStates = AiNurseStates::Upgrade; }

private:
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

    void Forget();

    MedicineStackHolder* StockedShelf(MedicineType type) const;
    /// The first shelf of the kind, stocked or not.
    MedicineStackHolder* ShelfOf(MedicineType type) const;
    /// The first entry of a recipe that the batch does not have exactly one of; none when there is none.
    static const IgridiantNeeded* NextIngredient(const Recipe& recipe);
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
    std::vector<Ref<Medicine>> m_MedicineList;
    Ref<MedicineStackHolder> m_MedicineStackHolder;
    AiNurseStates m_AiNurseStates = AiNurseStates::FindDiagnozeZone;

    Source source_ = Source::None;
    /// The spots, the remembered one, the line being fetched and the claim.
    CarrierRounds rounds_;
};

}  // namespace velmora
