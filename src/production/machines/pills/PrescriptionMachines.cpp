/*
 * Passes the stages of prescription work on to the animation relays, which move the liquids and
 * doors.
 */
#include "production/machines/pills/PrescriptionMachines.h"

#include "production/machines/pills/PrescriptionRelays.h"

namespace velmora {

void PrescriptionMachineManager::OnWorkStarted() {
    m_AnimationEvents->ActivateLiquidAnimation();
}

void PrescriptionMachineManager::OnBarFilled() {
    m_AnimationEvents->DiActivateLiquidAnimation();
}

void PrescritionUpgradeMachine::OnArrived(MedicineType kind) {
    Receive(kind, arrival::kShowAndAnimate);
    // A prescription only lands here; its clip's ActivateMedicineSpawn event makes this same call
    // later.
    if (kind != MedicineType::Prescription) StartMachineWorking();
}

void PrescritionUpgradeMachine::OnWorkStarted() {
    m_AnimationEvents->ActivateLiquidAnimation();
}

void PrescritionUpgradeMachine::OnWorkEnded() {
    m_AnimationEvents->OpenDoors();
}

}  // namespace velmora
