#pragma once

#include <vector>

#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The second floor's machines that mix and fill: ointments, the surgical dressing and the drip bottles.
namespace velmora {

/// The ointment machines' batch: it rides out and jumps into its slots, and a batch that ends full offers itself
/// afresh even while the pick-up point is open.
class OintmentMachineMedicineSpawn final : public OutputHolder {
public:
    OintmentMachineMedicineSpawn() : OutputHolder({.jumpsAtUnitPower = true, .reoffers = true}) {}
};

/// Mixes two ingredients into the plain ointment. Its clip asks for the start, and the batch fills while it works.
class OintmentMachine final : public ProductionMachine {
public:
    OintmentMachine() : ProductionMachine({.spawnStart = SpawnStart::WorkStart}) {}
};

/// Colours a plain ointment with a paint. The plain ointment comes from another machine, not from a dispenser.
class OintmentColorMachine final : public ProductionMachine {
public:
    OintmentColorMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::Ointment, .spawnStart = SpawnStart::WorkStart}) {}
};

/// Makes drip bottles from two bottles of liquid; each bottle kind has its own machine.
class DropperMachine final : public ProductionMachine {
public:
    DropperMachine()
        : ProductionMachine(
              {.firstSpotKind = MedicineType::Dropper1_Ingridiant_1, .spawnStart = SpawnStart::WorkStart}) {}
};

/// Dyes rolls of bandage into the surgical dressing. A roll that arrives tips the tool box out, and its rolls jump
/// into the machine one after the other before the work may start.
class OperationBandageMachine final : public ProductionMachine {
public:
    /// One roll model standing inside the machine.
    struct BandageIngridientAnimation {
        Ref<Transform> m_BandageIngridientAnimation;
        /// A roll of this batch is on its way to it.
        bool m_IsPicked = false;
    };

    /// At least as many as there are rolls.
    std::vector<BandageIngridientAnimation> m_BandageAnimation;
    /// The rolls shown falling out of the tool box.
    std::vector<Ref<GameObject>> m_BandageIngridients;
    Ref<GameObject> m_ToolBox;

    OperationBandageMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::OperationBandage_Ingridient_Bandage,
                             .arrival = {.setsTrigger = false},
                             .spawnStart = SpawnStart::TimerEnd}) {}

private:
    void OnArrived(MedicineType kind) override;
    void Reopen() override;

    void ShowRolls();
};

}  // namespace velmora
