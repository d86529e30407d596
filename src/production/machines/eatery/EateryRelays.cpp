#include "production/machines/eatery/EateryRelays.h"

#include "production/machines/eatery/EateryMachines.h"

namespace velmora {

void CoffeMachineAnimationEvents::OnCreate() {
    On("SpawnMedicine", [this] { m_CoffeMachine->StartSpawnMedicine(); });
}

void DonutMachineAnimationEvents::OnCreate() {
    On("SpawnDonut", [this] { m_DonutMachine->StartSpawnMedicine(); });
    On("ActivateObjects", [this] { m_DonutMachine->ActivateAniamtionObjects(); });
    On("DiActivateObjects", [this] { m_DonutMachine->DiActivateAniamtionObjects(); });
}

}  // namespace velmora
