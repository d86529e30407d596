/*
 * Decides what each arriving ingredient does in three machines: what it shows, and whether it asks
 * for the start itself. The blanket machine also has its relay change a model's shape between work
 * start and work end. The milk machine pairs flights with places through a queue, filled at
 * take-off and read on landing.
 */
#include "production/machines/babycare/BabyCareMachines.h"

#include "engine/core/GameObject.h"
#include "production/machines/babycare/BabyCareRelays.h"

namespace velmora {

void BlanketUpgradeMachine::OnArrived(MedicineType kind) {
    const bool blanket = kind == MedicineType::Blanket;
    Receive(kind, {.startsWork = !blanket});
}

void BlanketUpgradeMachine::OnWorkStarted() {
    m_BlanketUpgradeMachineAnimationEvent->ActivateBlenShapeKeyAnimation();
}

void BlanketUpgradeMachine::OnWorkEnded() {
    m_BlanketUpgradeMachineAnimationEvent->ResetBlendShapeKeysAnim();
    m_BlanketUpgradeMachineAnimationEvent->DiActivateIngridient2();
}

void DiaperMachine::OnArrived(MedicineType kind) {
    Receive(kind, {.showsObject = kind != MedicineType::DiaperIngridient2, .setsTrigger = false, .startsWork = true});
}

MilkBottleMachine::Ingridiant1MovePos* MilkBottleMachine::ReturnIngridiantMovePos() {
    // Landed units plus those still in the air: with one landed and one flying, the next gets
    // index 2.
    const std::size_t next = static_cast<std::size_t>(ingridiantyIndex) + landing_.size();
    return next < m_Ingridiant1MovePositions.size() ? &m_Ingridiant1MovePositions[next] : nullptr;
}

Transform& MilkBottleMachine::FlightTarget(MedicineType kind) {
    Ingridiant1MovePos* place = kind == kUnitKind ? ReturnIngridiantMovePos() : nullptr;
    // A unit with no place left is queued as null too, or later landings would take the wrong
    // entry. The queue points into the vector of places, which must not be resized meanwhile.
    if (kind == kUnitKind) landing_.push_back(place);
    return place ? *place->m_Ingridiant1MoveSpot : *m_Ingridiant2MoveSpot;
}

void MilkBottleMachine::OnArrived(MedicineType kind) {
    if (kind == MedicineType::MilkBottleIngridient2) return Receive(kind, arrival::kShowAndAnimate);
    ++ingridiantyIndex;
    if (kind == kUnitKind && !landing_.empty()) {
        Ingridiant1MovePos* place = landing_.front();
        landing_.erase(landing_.begin());
        if (place && place->m_Object) place->m_Object->SetActive(true);
    }
    StartMachineWorking();
}

void MilkBottleMachine::Reopen() {
    for (Ingridiant1MovePos& place : m_Ingridiant1MovePositions) {
        if (place.m_Object) place.m_Object->SetActive(false);
    }
    ingridiantyIndex = 0;
    ProductionMachine::Reopen();
}

}  // namespace velmora
