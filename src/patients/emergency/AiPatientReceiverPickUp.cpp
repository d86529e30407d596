/*
 * Gives a crew member control of a stretcher by passing each request to the stretcher's own
 * controller, agent and health stage. A push starts with PickUp, repeats
 * AiMedicalStretcherController until it returns true, and ends with Drop.
 */
#include "patients/emergency/AiPatientReceiverPickUp.h"

#include "engine/Gameplay.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "liveops/rush/SirenaManager.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"

namespace velmora {
namespace {

constexpr float kPushSpeed = 3;
constexpr float kRushHourPushSpeed = 4.5f;
constexpr float kArrivalRadius = 1;
/// A pushed stretcher is up to speed and turned at once.
constexpr float kPushAcceleration = 1000;
constexpr float kPushTurningSpeed = 1000;

}  // namespace

void AiPatientReceiverPickUp::OnCreate() {
    m_SirenaManager = FindObject<SirenaManager>();
}

// Offering the stretcher again also clears the earlier crew member's claim.
void AiPatientReceiverPickUp::CanComePickUpPacient(ActivitiesObjectEnum destination) {
    m_ActivitieObjectEnum = destination;
    m_IsComingPickUPPatient = false;
}

void AiPatientReceiverPickUp::PickUp(Transform& pusher) {
    m_PatientReceiver = pusher;
    stretcher->Attach(pusher);
}

bool AiPatientReceiverPickUp::AiMedicalStretcherController(const Transform& point) {
    NavAgent& agent = *stretcher->m_NavMeshAgent;
    // Chosen anew at each step, so a siren that starts during a push raises the speed from 3 to
    // 4.5 at the next one. Without a siren manager the normal speed applies.
    agent.speed = m_SirenaManager && m_SirenaManager->GetIsSirenaActive() ? kRushHourPushSpeed : kPushSpeed;
    agent.acceleration = kPushAcceleration;
    agent.angularSpeed = kPushTurningSpeed;
    // A new path is requested only when there is none or the target has moved, not at every step.
    if (!agent.hasPath() || agent.destination() != point.position()) agent.SetDestination(point.position());
    return Distance(transform().position(), point.position()) < kArrivalRadius;
}

void AiPatientReceiverPickUp::Drop() {
    // Forgets the pusher and detaches it in one go, so IsAiPickedPacient turns false.
    stretcher->Detach(std::exchange(m_PatientReceiver, nullptr));
}

void AiPatientReceiverPickUp::ResetMedicalStretcherAI() {
    stretcher->ResetMedicalStretcher();
}

void AiPatientReceiverPickUp::ResetDiagnozeZone() {
    stretcher->m_HealthStage->LeaveArea();
}

bool AiPatientReceiverPickUp::IsPacientPicked() const {
    return !stretcher->m_PickUpSprite->activeInHierarchy();
}

Transform& AiPatientReceiverPickUp::ReturnPickUpPosition() const {
    return stretcher->m_DoctorPosition->transform();
}

MedicalStretcherType AiPatientReceiverPickUp::ReturnMedicalStretcherType() const {
    return stretcher->m_HealthStage->m_MedicalStretcherType;
}

Vec3 AiPatientReceiverPickUp::ReturnNavMeshVelocity() const {
    return stretcher->m_NavMeshAgent->velocity();
}

}  // namespace velmora
