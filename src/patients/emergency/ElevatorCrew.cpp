/*
 * Sends a porter from the elevator to a bed with a stretcher and back. The stretcher's agent leads
 * on the way out with the porter attached; after the patient is handed to the bed, the porter
 * walks back on its own agent and is switched off.
 */
#include "patients/emergency/ElevatorCrew.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/HospitalExits.h"
#include "patients/beds/StretcherBed.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

constexpr float kArrivalRadius = 0.5f;

}  // namespace

void ElevatorCrew::ActivatePatientReceiver(AiPatientReceiverPickUp& stretcher, StretcherBed& bed) {
    // The porter is carried along by the stretcher, so its own agent must not steer it as well.
    m_NavMeshAgent->SetEnabled(false);
    m_Animator->SetOverrides(m_PushMedicalStretcherOverrideController);
    stretcher.PickUp(transform());
    gameObject().SetActive(true);
    StartRoutine(Deliver(stretcher, bed));
}

Routine ElevatorCrew::Deliver(Ref<AiPatientReceiverPickUp> stretcher, Ref<StretcherBed> bed) {
    while (!stretcher->AiMedicalStretcherController(*bed->m_AiMovePosition)) {
        // The porter's agent is off here, so its walk is animated from the stretcher's velocity.
        m_AiMover->UpdateAnimator(stretcher->ReturnNavMeshVelocity());
        co_await NextFrame();
    }
    stretcher->Drop();
    stretcher->ResetMedicalStretcherAI();
    bed->SetBedActivitieToAiCharacter(*stretcher->ReturnAiPatientActivitie().occupant());

    m_NavMeshAgent->SetEnabled(true);
    m_Animator->SetOverrides(m_DefaultOverrideController);
    const Transform& elevator = ElevatorOutInPositions::Instance()->ReturnInMovePosition();
    while (!m_AiMover->MovoToTarget(elevator, kArrivalRadius)) co_await NextFrame();
    m_NavMeshAgent->SetEnabled(false);
    gameObject().SetActive(false);
}

ElevatorCrew& ElevatorCrewPool::SpawnAiOperatingPatientCharacter() {
    ElevatorCrew* free = m_AiOperatingControllerList.FirstFree();
    return free ? *free : m_AiOperatingControllerList.Add("Porter", m_AiOperatingPatientReceiver);
}

}  // namespace velmora
