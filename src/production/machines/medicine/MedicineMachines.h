/*
 * Sets up three upgradeable machines that differ in their upgrade scope and in the MachineCycle
 * handed to the base class, which holds all the behaviour. A setting that is not named keeps
 * MachineCycle's default.
 */
#pragma once

#include "production/machines/medicine/UpgradeableMachine.h"

namespace velmora {

/// Boils two bottles down to syrup.
class SyrupMachine final : public UpgradeableMachine {
public:
    // C++ requires designated initializers to follow the order in which MachineCycle declares its
    // fields, so a new setting has to go in at its place.
    SyrupMachine()
        : UpgradeableMachine(Scope::SYRUP_MACHINE, {.firstSpotKind = MedicineType::SimpleSyrup_Pink_Bottle_Igridiant,
                                                    .spawnStart = SpawnStart::TimerEnd,
                                                    .endTrigger = trigger::kNone,
                                                    .idleTrigger = trigger::kEndWorking}) {}
};

/// Weaves two threads into bandages.
class BandageMachine final : public UpgradeableMachine {
public:
    BandageMachine()
        : UpgradeableMachine(Scope::BANDAGE_MACHINE, {.firstSpotKind = MedicineType::Bandage_Thread_Ingridient1,
                                                      .arrival = arrival::kShowAndStart,
                                                      .idleTrigger = trigger::kNone}) {}
};

/// Melts crystals into a serum and fills syringes with it.
class SyringeMachine final : public UpgradeableMachine {
public:
    // Names no spawnStart; SyringeMachineAnimationEvents asks for the products from a clip event.
    SyringeMachine()
        : UpgradeableMachine(Scope::SYRINGE_MACHINE,
                             {.firstSpotKind = MedicineType::Syringe_Ingridient_1, .idleTrigger = trigger::kNone}) {}
};

}  // namespace velmora
