#pragma once

#include <utility>
#include <vector>

#include "production/machines/IMachine.h"
#include "staff/AiWorker.h"

namespace velmora {

class MedicinePickUpPosition;

/// Keeps a lab's production machines fed: picks a machine whose recipe is short, fetches the missing ingredient from
/// its dispenser and hands it in, trip after trip. The machines are weighed in a new random order each time, so that
/// all of them are served.
class AiMiniLabWorkerController : public AiWorker {
public:
    enum class AiMiniLabWorker {
        FindMachineNeededToStackIngridient,
        WichIngridientToTake,
        TakeIngridient,
        PutIngridiant,
        DropMedicine,
        Upgrade,
    };

    AiMiniLabWorkerController();

    /// The ingredient dispensers, in search order.
    std::vector<Ref<MedicinePickUpPosition>> m_MedicinePickUpPositions;
    /// Objects that carry a machine.
    std::vector<Ref<GameObject>> m_MachineList;
    Ref<Trash> m_TrashBox;

    AiMiniLabWorker state() const { return m_AiWareHouseStates; }
    /// The machine being served, or none.
    IMachine* machine() const;
    MedicineType ingredient() const { return m_IngridiantType; }

protected:
    void OnPhysicsStep() override;
    void EnterParkedState() override { m_AiWareHouseStates = AiMiniLabWorker::Upgrade; }

private:
    /// The search's working list, kept to spare its allocation.
    std::vector<std::pair<float, Ref<GameObject>>> m_ShuffledMachines;

    void FindMachineNeededToStackIngridient();
    void WichIngridientToTake();
    void TakeIngridient();
    void PutIngridiant();
    void DropMedicine();

    /// The served entry of the machine's live recipe, or none.
    const IgridiantNeeded* Ingridiant() const;
    void TargetMachine();
    void TargetBin();

    int m_IngridiantTaked = 0;
    /// The chosen machine's recipe, as it reads it live.
    const Recipe* m_IngridientMachine = nullptr;
    Ref<GameObject> m_Machine;
    Ref<MedicinePickUpPosition> m_MedicinePickUpPosition;
    MedicineType m_IngridiantType{};
    AiMiniLabWorker m_AiWareHouseStates = AiMiniLabWorker::FindMachineNeededToStackIngridient;
};

}  // namespace velmora
