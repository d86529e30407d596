/*
 * Runs a patient's visit as a state machine that OnUpdate advances. Callers set a spot and a
 * target; in StartActivitie the patient walks there, then Arrive starts the animations and enters
 * LoopActivitie. When an end is triggered, the getting-up clip calls
 * LeaveOrStartAnotherActivitieAnimator, which either walks on to the spot already recorded or
 * sends the patient out, perhaps by way of one extra stop. The spot must be set before the state
 * becomes StartActivitie, because that state dereferences it. An accompanying child is a second
 * controller that its parent directs.
 */
#include "patients/agent/AiPatientController.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavAgent.h"
#include "patients/agent/ActivateChildObject.h"
#include "patients/agent/Activities.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientAdditionalActivities.h"
#include "patients/agent/AiPatientSmiles.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/amenities/ToiletActivitie.h"
#include "patients/cafe/CoffePatientTreatment.h"
#include "patients/cafe/JanitorPatientTreatment.h"
#include "patients/prescriptions/PacientRecept.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

constexpr float kIllSpeed = 1.5f;
constexpr float kHealthySpeed = 2;
constexpr float kArrivalRadius = 0.1f;
/// How long lying down takes, and so how long the prescription's card stays hidden.
constexpr float kLieDownSeconds = 2;
constexpr float kGoToSleepSeconds = 4;

}  // namespace

void AiPatientController::OnCreate() {
    // Either lookup may find nothing. Without the first, healed patients skip the extra stop.
    // Without an exit, a visit that names none ends where the patient stands, because MovoToTarget
    // counts a missing target as reached.
    m_AiPatientAdditionalActivities = FindObject<AiPatientAdditionalActivities>();
    if (const auto* exit = FindObject<LeaveHospitalPositions>()) defaultExit_ = exit->ReturnLeavePosition();
}

void AiPatientController::OnUpdate() {
    using enum AiControllerStates;
    switch (m_AiControllerStates) {
        case EnterHospital:
        case ChildMove:
            MovoToTarget();
            break;
        case StartActivitie:
            ApproachSpot();
            break;
        case LoopActivitie:
            // Of the looping spots only the toilet is timed here; elsewhere the patient stays in
            // this state until another call or a clip's event changes it.
            if (m_PatientInteractiveActivitie->m_InteractiveObjectName == ActivitiesObjectEnum::Toilet) UseToilet();
            break;
        case WaitForUnusuableObject:
            WaitForSpot();
            break;
        case AiControllerStates::LeaveHospital:
            if (MovoToTarget()) OnDisableObject();
            break;
        case WaitForEmptyBed:
        case EndActivitie:
        case Idle:
            break;
    }
}

void AiPatientController::OnLateUpdate() {
    if (m_FollowRecept) m_PacientRecept->FollowPatient();
}

// Call this before the disease methods: it installs the default clips, which would replace a
// disease's own set on the same Animator. The agent was switched off when the last visit ended, so
// it is enabled again before Warp.
void AiPatientController::OnActivateObject(const Transform& spawn, Transform& leave) {
    transform().PlaceAt(spawn);
    m_leaveHospitalPosition = leave;
    // Whoever switched the character off last, a visit starts afresh.
    m_FollowRecept = true;
    m_WasInAdditionalActivitie = false;
    m_ChildDisableUseUnusableActivities = false;
    Appear();
    // Moves the card at once, since it may still lie where the last visit pinned it.
    m_PacientRecept->FollowPatient();
    m_Animator->SetOverrides(m_DefaultAnimationOverrideController);
    m_NavMeshAgent->SetEnabled(true);
    m_NavMeshAgent->Warp(spawn.position());
}

void AiPatientController::OnDeseaseActivateCharacter(MedicineType need, DeseasesType severity) {
    FallIll(need, severity);
    m_PacientSkinChange->ChangeSkinDeasease(need, severity);
}

void AiPatientController::OnChildBornDeseaseActivateCharacter(MedicineType need, DeseasesType severity, SkinType skin) {
    FallIll(need, severity);
    m_PacientSkinChange->ChangeSkinDeasease(need, severity, skin);
}

// FallIll runs this too, so a patient who starts on a stretcher without OnActivateObject is still
// switched on and loses the leaving mark of its last visit.
void AiPatientController::Appear() {
    gameObject().SetActive(true);
    if (m_ParticalSystem) m_ParticalSystem->Play();
    m_IsLeavingHospital = false;
    SetMovementSpeed(kIllSpeed);
    m_Animator->SetSpeed(1);
}

void AiPatientController::FallIll(MedicineType need, DeseasesType severity) {
    Appear();
    m_MedicineTypeNeeded = need;
    m_DeseasesType = severity;
    m_PacientRecept->SetMedicineTypeWasNeeded(need);
}

void AiPatientController::LeaveHospital() {
    // The exit given to OnActivateObject wins over the default one.
    m_Target = m_leaveHospitalPosition ? m_leaveHospitalPosition : defaultExit_;
    SetMovementSpeed(kHealthySpeed);
    GetOnFeet();
    m_AiControllerStates = AiControllerStates::LeaveHospital;
}

void AiPatientController::OnDisableObject() {
    // Being switched off is what marks the character as free in its ObjectPool.
    gameObject().SetActive(false);
    if (m_ActivateChildeObject) m_ActivateChildeObject->DisableBornChildObject();
    m_PacientSkinChange->DiActivateAfterDiagnozeObjects();
    // Must come before m_ChildController is cleared below, or the child would stay active after
    // its parent has gone.
    if (m_ChildController) m_ChildController->OnDisableObject();
    m_NavMeshAgent->SetEnabled(false);

    // The next visit may begin on a stretcher, and must inherit nothing from this one.
    m_ChildController = nullptr;
    m_Target = nullptr;
    m_leaveHospitalPosition = nullptr;
    m_PatientInteractiveActivitie = nullptr;
    m_FollowRecept = true;
    m_WasInAdditionalActivitie = false;
    m_ChildDisableUseUnusableActivities = false;
    m_AiControllerStates = AiControllerStates::EnterHospital;
}

void AiPatientController::WalkTo(AiPatientActivitie& spot) {
    spot.EnvironmentUsingStarts(*this);
    SetInteractiveObject(spot, true);
}

// Needs a present spot. The patient is still getting up, so the state is left alone;
// LeaveOrStartAnotherActivitieAnimator sets StartActivitie when the clip ends, provided the next
// spot's kind passes IsChainKind. With any other kind that event takes the way out instead.
void AiPatientController::MoveOnTo(AiPatientActivitie& spot) {
    m_PatientInteractiveActivitie->EnvironmentUsingFinish();
    spot.EnvironmentUsingStarts(*this);
    SetInteractiveObject(spot, false);
    // The end reaches the spot that is current by now: the next one, whose arrival forgets it.
    ActivateEndActivitie();
}

// ChangeSkinHealty also sets m_IsLeavingHospital. Without that mark the clip's closing event could
// send the patient back to the old spot, which m_PatientInteractiveActivitie still names.
void AiPatientController::Discharge() {
    ActivateEndActivitie();
    ChangeSkinHealty();
    m_PatientInteractiveActivitie->EnvironmentUsingFinish();
}

Routine AiPatientController::Settles(float radius, float seconds) {
    // The place is fixed on entry, so a later change of spot does not alter what is measured. With
    // radius 1 and seconds 2, a patient 5 units away is awaited until it is within 1 unit, then
    // for 2 seconds, then until it has left StartActivitie.
    const Ref<Transform> place = m_PatientInteractiveActivitie->m_StartInteractivePosition.get();
    while (Distance(transform().position(), place->position()) > radius) co_await NextFrame();
    co_await Seconds(seconds);
    // One who is still turning round would not hear that its activity has ended.
    while (m_AiControllerStates == AiControllerStates::StartActivitie) co_await NextFrame();
}

void AiPatientController::SetInteractiveObject(AiPatientActivitie& spot, bool start) {
    m_PatientInteractiveActivitie = spot;
    m_Target = *spot.m_StartInteractivePosition;
    // With start false only the spot and target change, so a patient in LoopActivitie stays put
    // until something else changes the state.
    if (start) m_AiControllerStates = AiControllerStates::StartActivitie;
}

// The child only gets a target here. Its own spot has to be set through SetInteractiveChildObject
// before the parent arrives, because Arrive dereferences it.
void AiPatientController::SetInteractiveWithChildObject(AiPatientActivitie& spot, AiPatientController& child,
                                                        bool start) {
    SetInteractiveObject(spot, start);
    m_ChildController = child;
    child.SetTarget(&ReturnChildFollowPosition());
}

void AiPatientController::SetInteractiveChildObject(AiPatientActivitie& spot) {
    m_PatientInteractiveActivitie = spot;
}

void AiPatientController::SetInterenctiveEmergencyPatient(AiPatientActivitie& spot, bool useSpotAnimations) {
    // The spot carries the patient from here on, so the agent must not steer it. Entering
    // LoopActivitie directly skips Arrive, and with it the hiding and pinning of the card.
    m_NavMeshAgent->SetEnabled(false);
    m_PatientInteractiveActivitie = spot;
    transform().SetParent(spot.transform());
    if (useSpotAnimations) {
        m_Activities->OverrideAnimations(spot);
    } else {
        transform().PlaceAt(*spot.m_StartInteractivePosition);
    }
    if (!m_Child) m_Animator->SetTrigger("LoopActivitie");
    spot.Trigger("LoopActivitie");
    m_AiControllerStates = AiControllerStates::LoopActivitie;
}

void AiPatientController::ActivateEndActivitie() {
    m_Animator->SetTrigger("EndActivitie");
    if (m_PatientInteractiveActivitie) m_PatientInteractiveActivitie->Trigger("EndActivitie");
}

// True means arrived or without a target, so a target cleared on arrival still reads as reached on
// later frames. With m_CanResetTarget off the target is kept, and the mover is asked again each
// frame.
bool AiPatientController::MovoToTarget() {
    if (!m_Target) return true;
    if (!m_Mover->MovoToTarget(*m_Target, kArrivalRadius)) return false;
    if (m_CanResetTarget) m_Target = nullptr;
    return true;
}

void AiPatientController::ApproachSpot() {
    // An end triggered while the patient was already walking would stay pending and finish the
    // next activity as soon as it began.
    m_Animator->ResetTrigger("EndActivitie");
    AiPatientActivitie& spot = *m_PatientInteractiveActivitie;
    // This branch never calls Arrive: the child follows its target whatever the state of the spot.
    if (m_ChildDisableUseUnusableActivities) {
        MovoToTarget();
    } else if (spot.IsItemUnusable()) {
        // Tested on each frame of the walk, so a spot that becomes unusable halfway still diverts
        // the patient to the waiting position.
        m_Target = spot.m_WaitingPositionForUnusuableObject;
        m_AiControllerStates = AiControllerStates::WaitForUnusuableObject;
    } else if (MovoToTarget()) {
        Arrive(spot);
    }
}

void AiPatientController::WaitForSpot() {
    MovoToTarget();
    // By now m_Target is the waiting position or already cleared, so the same spot is set again to
    // restore its start position as the target. The patient need not have reached the waiting
    // position first.
    if (!m_PatientInteractiveActivitie->IsItemUnusable()) SetInteractiveObject(*m_PatientInteractiveActivitie, true);
}

void AiPatientController::Arrive(AiPatientActivitie& spot) {
    using enum ActivitiesObjectEnum;
    // The child now stops following and heads for its own spot, and its target may be cleared on
    // arrival. While m_ChildDisableUseUnusableActivities is set it walks there without starting
    // the activity.
    if (m_ChildController) {
        m_ChildController->SetInteractiveObject(*m_ChildController->m_PatientInteractiveActivitie, true);
        m_ChildController->ResetTargetState(true);
    }
    // Stays off during the stay; LeaveOrStartAnotherActivitieAnimator or GetOnFeet turns it on
    // again.
    m_NavMeshAgent->SetEnabled(false);

    const ActivitiesObjectEnum kind = spot.m_InteractiveObjectName;
    if (kind == RebilitationDevice) {
        // This kind gets no start trigger and does not enter LoopActivitie from here; the patient
        // stands in Idle until another call changes its state.
        m_Target = nullptr;
        m_AiControllerStates = AiControllerStates::Idle;
        return;
    }
    // The patient now moves with the start position, until LeaveOrStartAnotherActivitieAnimator
    // detaches it.
    if (kind == PsychoBrainScanner) transform().SetParent(*spot.m_StartInteractivePosition);
    if (kind != DiagnozeDoctorChair) m_Activities->OverrideAnimations(spot);
    // At Patient_Room_ the card is hidden for 2 seconds, and a need for Syrup adds the hard case
    // effect. At SleepingPatientBed the wait is 4 seconds, without the effect.
    if (kind == Patient_Room_) ShowReceptOverSpotAfter(kLieDownSeconds, m_MedicineTypeNeeded == MedicineType::Syrup);
    if (kind == SleepingPatientBed) ShowReceptOverSpotAfter(kGoToSleepSeconds, false);
    if (auto* table = kind == CoffeShopActivitie ? spot.GetComponent<ActivateDonutRecept>() : nullptr) {
        table->ActivatePacientTreatment();
    }
    if (auto* table = kind == EateryActivitie ? spot.GetComponent<ActivateEateryRecept>() : nullptr) {
        table->ActivatePacientTreatment();
    }

    m_Animator->SetTrigger("StartActivitie");
    // An end that was meant for an earlier patient must not cut this one's stay short.
    if (spot.m_Animator) spot.m_Animator->ResetTrigger("EndActivitie");
    spot.Trigger("StartActivitie");
    m_AiControllerStates = AiControllerStates::LoopActivitie;
}

void AiPatientController::ShowReceptOverSpotAfter(float seconds, bool withHardCaseEffect) {
    m_FollowRecept = false;
    m_PacientRecept->CanShowRecept(false);
    m_PacientRecept->DisableLabel();
    After(seconds, [this, withHardCaseEffect] {
        // Lifted before the check below, so that a patient healed during the delay does not keep a
        // card that is barred from showing.
        m_PacientRecept->CanShowRecept(true);
        // A quick hand may have healed the patient meanwhile.
        if (m_IsLeavingHospital) return;
        PinReceptToSpot();
        if (withHardCaseEffect) m_PatientInteractiveActivitie->ShowHardCaseEffect(true);
        m_PacientSkinChange->DisableObjects();
    });
}

void AiPatientController::UseToilet() {
    if (!m_ToiletActivitie->IsTimePassedInToilet()) return;
    if (!m_ToddleChild) m_PatientInteractiveActivitie->EnvironmentUsingFinish();
    ActivateEndActivitie();
    // Leaving LoopActivitie keeps OnUpdate from freeing the spot and triggering the end again on
    // the next frame.
    m_AiControllerStates = AiControllerStates::EndActivitie;
}

void AiPatientController::LeaveOrStartAnotherActivitieAnimator() {
    transform().SetParent(nullptr);
    const AiPatientActivitie* next = m_PatientInteractiveActivitie;
    // The target was set together with the spot, so the agent and the state are all that is needed
    // to set off.
    if (next && !m_IsLeavingHospital && IsChainKind(next->m_InteractiveObjectName)) {
        m_NavMeshAgent->SetEnabled(true);
        m_AiControllerStates = AiControllerStates::StartActivitie;
        return;
    }

    ActivateSmile();
    WalkOnHealthy();
    // Allows one extra stop per visit. On the first pass the flag is false and a free spot may be
    // taken; when the clip that ends that stop calls back, the flag is true and the patient
    // leaves.
    const bool mayStop = !m_WasInAdditionalActivitie && m_AiPatientAdditionalActivities;
    if (auto* stop = mayStop ? m_AiPatientAdditionalActivities->ReturnAdditionalActivitie() : nullptr) {
        StartAdditionalActivitie(*stop);
    } else {
        LeaveHospital();
    }
}

void AiPatientController::StartAdditionalActivitie(AiPatientActivitie& spot) {
    m_WasInAdditionalActivitie = true;
    const auto* companion = spot.GetComponent<ToiletParentActivitie>();
    // A patient without a child, or a spot without this component, needs no second place, so the
    // patient uses the spot itself.
    if (!m_ChildController || !companion) return WalkTo(spot);

    // The toilet is the child's, which follows its parent there.
    AiPatientActivitie& beside = *companion->m_ParentToiletActivitie;
    beside.EnvironmentUsingStarts(*this);
    SetInteractiveWithChildObject(beside, *m_ChildController, true);
    spot.EnvironmentUsingStarts(*m_ChildController);
    m_ChildController->SetInteractiveChildObject(spot);
}

void AiPatientController::WalkOnHealthy() {
    GetOnFeet();
    m_PacientSkinChange->HealthyPacientAnimations();
    SetMovementSpeed(kHealthySpeed);
    if (m_ChildController) m_ChildController->SetMovementSpeed(kHealthySpeed);
}

void AiPatientController::GetOnFeet() {
    m_Animator->SetSpeed(1);
    m_NavMeshAgent->SetEnabled(true);
}

void AiPatientController::SetTarget(Transform* target) {
    m_Target = target;
}

void AiPatientController::SetMovementSpeed(float speed) {
    m_NavMeshAgent->speed = speed;
}

void AiPatientController::SetRecept(const PacientTreatmentRecept& recept) {
    m_PacientRecept->ActivateRecept(recept);
    m_PacientRecept->ActivateLabelUI();
}

bool AiPatientController::IsReceptActivated() const {
    return m_PacientRecept->IsReceptActivated();
}

void AiPatientController::PinReceptToSpot() {
    // While this is on, OnLateUpdate would pull the card back to the patient.
    m_FollowRecept = false;
    m_PacientRecept->PlaceLabelAt(*m_PatientInteractiveActivitie->m_ReceptSpotLabel);
}

void AiPatientController::ChangeSkinHealty() {
    m_PacientSkinChange->SkinChangeHealty();
    m_IsLeavingHospital = true;
}

void AiPatientController::ChangeSkinandAnimationAfterDiagnoze() {
    m_PacientSkinChange->ChangeSkinAfterDiagnoze();
    m_PacientSkinChange->OverrideAnimationsAfterDiagnoze();
}

void AiPatientController::ActivateSmile() {
    m_Smile->ActivateSmile();
}

void AiPatientController::ChildDisableUseUnusableActivites() {
    m_ChildDisableUseUnusableActivities = true;
    m_AiControllerStates = AiControllerStates::ChildMove;
}

// Arrive switched the agent off, so it is enabled before following resumes. ChildMove only pursues
// m_Target, which is left as it is; without one the child stands still.
void AiPatientController::ChildFollowParentAfterToilet() {
    GetOnFeet();
    m_AiControllerStates = AiControllerStates::ChildMove;
}

void AiPatientController::ActivateChildObject(MedicineType blanket) {
    if (m_ActivateChildeObject)
        m_ActivateChildeObject->ActivateBornChildObject(blanket, m_PacientSkinChange->ReturnSkinType());
}

}  // namespace velmora
