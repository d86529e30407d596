#pragma once

#include "production/machines/ProductionMachine.h"

// The children's pills, and the crystal pills that mothers are given after a birth: a base machine each, and a
// second machine that turns the base product into a variant with one more ingredient.
namespace velmora {

/// Mixes the children's pill syrup; it fills its tray while it works.
class KidPillMachine final : public ProductionMachine {
public:
    KidPillMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::KidPill1Ingridiant1, .spawnStart = SpawnStart::WorkStart}) {
    }
};

/// Flavours a children's pill; the pill's clip asks for the start.
class KidPillUpgradeMachine final : public ProductionMachine {
public:
    KidPillUpgradeMachine()
        : ProductionMachine(
              {.firstSpotKind = MedicineType::KidPill, .spawnStart = SpawnStart::TimerEnd, .clearsIngredients = true}) {
    }
};

/// Grows crystal pills, one for each event of its clip.
class CrystalPillMachine final : public ProductionMachine {
public:
    CrystalPillMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::CrystalPillIngridient1,
                             .arrival = arrival::kAnimate,
                             .staysShutWhileWorking = true}) {}
};

/// Cuts a crystal pill into its second form. Its clip may ask for the batch before the work is over; otherwise the
/// work's end does.
class CrystalPIllUpgradeMachine final : public ProductionMachine {
public:
    CrystalPIllUpgradeMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::CrystalPill,
                             .arrival = arrival::kAnimate,
                             .spawnStart = SpawnStart::TimerEnd}) {}
};

}  // namespace velmora
