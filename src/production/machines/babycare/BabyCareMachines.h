#pragma once

#include <vector>

#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The machines of the birth ward: blankets, diapers and milk bottles.
namespace velmora {

class BlanketUpgradeMachineAnimationEvent;

/// Sews blankets from cloth and thread, one for each event of its clip; the last ingredient starts it on landing.
class SewingMachine final : public ProductionMachine {
public:
    SewingMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::BlanketIngridient1,
                             .arrival = arrival::kShowAndStart,
                             .staysShutWhileWorking = true}) {}
};

/// Dyes a blanket with one more ingredient, whose model changes shape while it works. The blanket's clip asks for
/// the start; the second ingredient starts it on landing.
class BlanketUpgradeMachine final : public ProductionMachine {
public:
    BlanketUpgradeMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::Blanket, .spawnStart = SpawnStart::TimerEnd}) {}

    Required<BlanketUpgradeMachineAnimationEvent> m_BlanketUpgradeMachineAnimationEvent;

private:
    void OnArrived(MedicineType kind) override;
    void OnWorkStarted() override;
    void OnWorkEnded() override;
};

/// Folds diapers, one for each event of its clip.
class DiaperMachine final : public ProductionMachine {
public:
    DiaperMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::DiaperIngridient1, .staysShutWhileWorking = true}) {}

private:
    void OnArrived(MedicineType kind) override;
};

/// Fills milk bottles, one for each event of its clip. Each unit of powder lands on a place of its own on the model;
/// the water's clip asks for the start.
class MilkBottleMachine final : public ProductionMachine {
public:
    static constexpr MedicineType kUnitKind = MedicineType::MilkBottleIngridient1;

    struct Ingridiant1MovePos {
        Ref<Transform> m_Ingridiant1MoveSpot;
        /// The unit's model on the machine.
        Ref<GameObject> m_Object;
    };

    std::vector<Ingridiant1MovePos> m_Ingridiant1MovePositions;
    /// The next place for a unit.
    int ingridiantyIndex = 0;

    MilkBottleMachine() : ProductionMachine({.staysShutWhileWorking = true}) {}

    /// The place of the next unit, or none when the row is full.
    Ingridiant1MovePos* ReturnIngridiantMovePos();

private:
    Transform& FlightTarget(MedicineType kind) override;
    void OnArrived(MedicineType kind) override;
    void Reopen() override;

    /// The places that the units in flight are headed for, oldest first.
    std::vector<Ingridiant1MovePos*> landing_;
};

/// The diaper machine's output: each diaper jumps from the machine into its slot, and can be taken in the air.
class DiaperMedicineSpawner final : public OutputHolder {
public:
    DiaperMedicineSpawner()
        : OutputHolder({.filling = HolderStyle::Filling::OneItem,
                        .flight = HolderStyle::Flight::Jump,
                        .jumpsAtUnitPower = true}) {}
};

}  // namespace velmora
