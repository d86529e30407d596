/*
 * Binds clip events to machine calls: a subclass's OnCreate passes its machine to Bind, and each
 * handler captures its own Ref, so none depends on Bind's argument afterwards.
 */
#include "production/machines/eatery/EateryRelays.h"

#include "production/machines/eatery/EateryMachines.h"

namespace velmora {

void DrinkMachineRelay::Bind(ProductionMachine& drinks) {
    On("SpawnMedicine", [machine = Ref(drinks)] { machine->StartSpawnMedicine(); });
}

void TwoRecipeMachineRelay::Bind(TwoRecipeMachine& cook) {
    const Ref machine(cook);
    On("SpawnDonut", [machine] { machine->StartSpawnMedicine(); });
    On("ActivateObjects", [machine] { machine->ActivateAniamtionObjects(); });
    On("DiActivateObjects", [machine] { machine->DiActivateAniamtionObjects(); });
}

}  // namespace velmora
