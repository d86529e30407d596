/*
 * Moves patients on stretchers from the pick-up to a bed or a diagnosis area, as a state machine
 * on the physics step. The crew member walks to a waiting stretcher with his own agent; once he
 * has hold of it the agent is off and the stretcher does the navigating. The stretcher's
 * destination decides between PushToBed and PushToArea, which look for a place again whenever
 * theirs is lost. LetGo ends each delivery and restores the walking state.
 */
#include "staff/medical/AiPatientReceiverController.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/PatientReceiverManager.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AiPatientReceiverController::AiPatientReceiverStates;

/// A stretcher is a long thing to stand at the end of.
constexpr float kArrivalRadius = 1;

// A reference that is already set is kept; the search through the scene only fills a gap.
template <class T>
void FindIfUnset(Ref<T>& reference) {
    if (!reference) reference = FindObject<T>();
}

}  // namespace

AiPatientReceiverController::AiPatientReceiverController()
    : AiSavingWorker(WorkerFrame{.scope = UpgradeScopeType::EMERGENCY_WORKER,
                                 .globalTypes = {INCREASE_WALKSPEED},
                                 .localTypes = {INCREASE_WALKSPEED},
                                 .arrivalRadius = kArrivalRadius}) {}

void AiPatientReceiverController::OnCreate() {
    AiSavingWorker::OnCreate();
    FindIfUnset(MedicalStretcherManager);
    FindIfUnset(m_DiagnozeZoneManager);
    FindIfUnset(m_PatientBedManager);
}

void AiPatientReceiverController::OnPhysicsStep() {
    switch (m_AiPacientReceiverStates) {
        case States::FindPatientEnvironment:
            FindPatientEnvironment();
            break;
        case States::GotakePacient:
            GotakePacient();
            break;
        case States::MoveInDiagnozeZone:
            MoveInDiagnozeZone();
            break;
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            break;
    }
}

// Folds the many destinations into the few ways of delivering. BornChildBed becomes ChildBed,
// which shares PushToBed with the other beds but makes AskForBed ask for a child's bed; a
// destination not listed becomes None.
AiPatientReceiverController::Destination AiPatientReceiverController::Kind() const {
    switch (DestinationActivities) {
        case ActivitiesObjectEnum::Patient_Room_:
        case ActivitiesObjectEnum::AfterLegOperationBed:
        case ActivitiesObjectEnum::WomenPatientRoomActivitie:
            return Destination::Bed;
        case ActivitiesObjectEnum::BornChildBed:
            return Destination::ChildBed;
        case ActivitiesObjectEnum::Spec_Doctor_Room:
            return Destination::Area;
        default:
            return Destination::None;
    }
}

void AiPatientReceiverController::FindPatientEnvironment() {
    WalkHomeWhenIdle();
    AiPatientReceiverPickUp* waiting =
        MedicalStretcherManager ? MedicalStretcherManager->ReturnAiPatientReceiver() : nullptr;
    if (!waiting) return;
    m_PatientInMedicalStretcher = waiting;
    m_Target = waiting->ReturnPickUpPosition();
    m_AiPacientReceiverStates = States::GotakePacient;
}

void AiPatientReceiverController::GotakePacient() {
    AiPatientReceiverPickUp* held = m_PatientInMedicalStretcher;
    // Checked on every step of the walk, as the stretcher may be switched off or picked up by
    // someone else before the crew member gets there.
    if (!held || !held->gameObject().activeInHierarchy() || held->IsPacientPicked()) {
        m_Target = nullptr;
        m_AiPacientReceiverStates = States::FindPatientEnvironment;
        return;
    }
    if (!m_Target) m_Target = held->ReturnPickUpPosition();
    if (!MovoToTarget()) return;
    // Read only on arrival, and kept because Kind() is asked again on each step of the push.
    DestinationActivities = held->ReturnDestinationActivitieName();
    const Destination kind = Kind();
    // A stretcher bound for nowhere known is left alone, with the crew member beside it.
    if (kind == Destination::None) return;

    if (m_Animator && m_PushMedicalStretcherOverrideController) {
        m_Animator->SetOverrides(m_PushMedicalStretcherOverrideController);
    }
    // The stretcher steers from here on, and two agents must not drive the same pair. LetGo
    // switches this one back on.
    m_NavMeshAgent->SetEnabled(false);
    held->PickUp(transform());
    if (kind == Destination::Area) {
        AskForArea();
    } else {
        held->ResetDiagnozeZone();
        // Emptied first, so that AskForBed has no earlier bed to give back for this new patient.
        // If no bed is free now, PushToBed asks again on later steps.
        m_EmptyBed = nullptr;
        AskForBed();
    }
    m_AiPacientReceiverStates = States::MoveInDiagnozeZone;
}

void AiPatientReceiverController::MoveInDiagnozeZone() {
    // The stretcher itself has gone, so there is nothing to deliver; LetGo still has to run, or
    // the agent would stay off.
    if (!m_PatientInMedicalStretcher) {
        LetGo();
        return;
    }
    switch (Kind()) {
        case Destination::Bed:
        case Destination::ChildBed:
            PushToBed();
            break;
        case Destination::Area:
            PushToArea();
            break;
        case Destination::None:
            break;
    }
}

void AiPatientReceiverController::PushToBed() {
    EmptyBed* target = m_EmptyBed;
    // The bed can be lost during the push, to the player or by being switched off. Asking takes
    // the whole step, and the push goes on in the next one if a bed was found.
    if (!target || target->IsPlayerUsingBed() || !target->gameObject().activeInHierarchy()) {
        AskForBed();
        return;
    }
    if (!PushTo(*target->m_AiMovePosition)) return;
    AiPatientReceiverPickUp& held = *m_PatientInMedicalStretcher;
    // Fetched before Drop and the reset, so that the handover to the bed does not depend on what
    // those leave on the stretcher.
    AiPatientController* patient = held.ReturnAiPatientActivitie().occupant();
    held.Drop();
    held.ResetMedicalStretcherAI();
    if (patient) target->SetBedActivitieToAiCharacter(*patient);
    // Forgotten without being given back, since the bed now belongs to the patient; a later
    // AskForBed would otherwise return it as unused.
    m_EmptyBed = nullptr;
    LetGo();
}

void AiPatientReceiverController::PushToArea() {
    DiagnozeEmptyArea* area = m_DiagnozeEmptyArea;
    // Vacancy is tested on each step until arrival, so an area filled by someone else on the way
    // is exchanged for another.
    if (!area || !area->IsVacant()) {
        AskForArea();
        return;
    }
    if (!PushTo(area->ReturnAiMovingPoint())) return;
    AiPatientReceiverPickUp& held = *m_PatientInMedicalStretcher;
    held.Drop();
    area->ActivateDiagnozeZone(held.ReturnAiPatientActivitie());
    LetGo();
}

void AiPatientReceiverController::AskForBed() {
    if (!m_PatientBedManager) return;
    // The bed held before, if any, is given back, or nobody else could ever have it.
    EmptyBed* previous = m_EmptyBed;
    m_EmptyBed = Kind() == Destination::ChildBed ? m_PatientBedManager->ReturnChildEmptyBed(previous)
                                                 : m_PatientBedManager->ReturnEmptyBed(previous);
}

void AiPatientReceiverController::AskForArea() {
    if (!m_DiagnozeZoneManager || !m_PatientInMedicalStretcher) return;
    m_DiagnozeEmptyArea = m_DiagnozeZoneManager->ReturnActivateEmptyDiagnozeZone(
        m_PatientInMedicalStretcher->ReturnMedicalStretcherType());
}

bool AiPatientReceiverController::PushTo(const Transform& point) {
    // The crew member's own agent is off while he pushes, so his walking animation takes its speed
    // from the stretcher's agent.
    m_AiMover->UpdateAnimator(m_PatientInMedicalStretcher->ReturnNavMeshVelocity());
    return m_PatientInMedicalStretcher->AiMedicalStretcherController(point);
}

// The one way out of a push, for a finished delivery and a vanished stretcher alike. It undoes
// what GotakePacient changed, the agent and the animation set, and clears the references before
// the next search.
void AiPatientReceiverController::LetGo() {
    m_NavMeshAgent->SetEnabled(true);
    if (m_Animator && m_DefaultOverrideController) m_Animator->SetOverrides(m_DefaultOverrideController);
    m_PatientInMedicalStretcher = nullptr;
    m_Target = nullptr;
    m_AiPacientReceiverStates = States::FindPatientEnvironment;
}

}  // namespace velmora
