#pragma once

#include <vector>

#include "staff/AiWorker.h"

namespace velmora {

class MedicinePickUpPosition;
class MedicineStackHolder;
class WareHouseNeedMedicineLabels;

/// Keeps the medicine shelves stocked from the machines' trays, serving first the shelf that lacks the most. When a
/// shelf lacks a medicine that no tray offers, it waits at its spot with that medicine in a bubble.
class AIWarehouseWorkerController : public AiLabelledWorker {
public:
    enum class AiWareHouseStates {
        FindNeededMedicineToStack,
        WichMedicineToTake,
        TakeMedicine,
        WhereToPutMedicine,
        PutMedicine,
        DropMedicine,
        Upgrade,
    };

    AIWarehouseWorkerController();

    /// Where it waits while it asks for a medicine.
    Required<Transform> m_NeedMedicineMovePosition;
    /// The machines' trays, in search order.
    std::vector<Ref<MedicinePickUpPosition>> m_MedicinePickUpPositions;
    /// In search order.
    std::vector<Ref<MedicineStackHolder>> m_MedicineStackHolders;
    Ref<Trash> m_TrashBox;

    AiWareHouseStates state() const { return m_AiWareHouseStates; }
    /// The tray of the trip under way.
    const MedicinePickUpPosition* trip() const { return m_MedicinePickUpPosition; }
    /// How many items the trip is for.
    int amount() const { return m_HowMuchTakeMedicine; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiWareHouseStates = AiWareHouseStates::Upgrade; }

private:
    void FindNeededMedicineToStack();
    /// Asks for a medicine that a shelf lacks and that no tray offers, if the machine that makes it stands.
    void AskForMissingMedicine();
    void TakeMedicine();
    void WhereToPutMedicine();
    void PutMedicine();
    void DropMedicine();

    /// The first shelf that is on and has room for the kind, or none.
    MedicineStackHolder* ShelfWithRoom(MedicineType kind) const;

    Ref<WareHouseNeedMedicineLabels> m_WareHouseNeedMedicineLabel;
    Ref<MedicinePickUpPosition> m_MedicinePickUpPosition;
    Ref<MedicinePickUpPosition> m_MedicineNeedPickUpPosition;
    Ref<MedicineStackHolder> m_MedicineStackHolder;
    int m_HowMuchTakeMedicine = 0;
    int m_MedicinePicked = 0;
    AiWareHouseStates m_AiWareHouseStates = AiWareHouseStates::FindNeededMedicineToStack;
};

}  // namespace velmora
