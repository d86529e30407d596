#pragma once

#include <vector>

#include "staff/AiWorker.h"

namespace velmora {

class MedicinePickUpPosition;
class TableMedicineHolder;

/// A source and the desk pile that the pharmacy worker fills from it.
struct MedicinePickUpHold {
    Ref<MedicinePickUpPosition> m_MedicinePickUpPosition;
    Ref<TableMedicineHolder> m_TableMedicineHolder;
    /// Claimed by the pharmacy worker, from the take until the put-down.
    bool m_Taked = false;
};

/// Keeps the pharmacy desk's piles filled: collects a few items from each source whose pile has room, then puts them
/// on their piles, last claimed first. It is hired on its pad like a piece of furniture, and takes no upgrades and no
/// rush hour.
class AIPharmacyWorkerController : public AiWorker {
public:
    enum class PharmacyStates {
        CheckIsNeedMedicine,
        GoToTakeMedicine,
        CheckToPlaceMedicineIntoTable,
        GoToPlaceMedicine,
    };

    AIPharmacyWorkerController();

    /// In search order.
    std::vector<MedicinePickUpHold> m_MedicinePickUpHold;
    /// Items taken at one source on one round.
    int m_OneMedicinePickUpCapacity = 2;

    PharmacyStates state() const { return m_PharmacyStates; }

protected:
    void OnUpdate() override;
    void EnterParkedState() override {}

private:
    void CheckIsNeedMedicine();
    void GoToTakeMedicine();
    void CheckToPlaceMedicineIntoTable();
    void GoToPlaceMedicine();

    /// Items that the stack holds of the kind.
    int CarriedOf(MedicineType kind) const;
    /// A pile that can still take what is carried for it and one more, from a source that offers one now.
    bool WantsMore(const MedicinePickUpHold& pair) const;

    MedicinePickUpHold* Pair() {
        return m_TargetMedicinePickUpHold < 0 ? nullptr : &m_MedicinePickUpHold[m_TargetMedicinePickUpHold];
    }

    /// The pair of the current step, by its place in the list.
    int m_TargetMedicinePickUpHold = -1;
    int m_HowMuchTakedMedicineOneIndex = 0;
    bool m_TakedMedicine = false;
    PharmacyStates m_PharmacyStates = PharmacyStates::CheckIsNeedMedicine;
};

}  // namespace velmora
