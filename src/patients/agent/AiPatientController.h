#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "patients/agent/SkinType.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

class ActivateChildObject;
class Activities;
class AiMover;
class AiPatientActivitie;
class AiPatientAdditionalActivities;
class AiPatientSmiles;
class Animator;
class NavAgent;
class PacientRecept;
class PacientSkinChange;
class ParticleSystem;
class ToiletActivitie;

/// A patient. Rooms choose its spots and end its activities; it decides for itself only what happens on arriving,
/// and, once healed, whether it makes one more stop before it walks out and back into its pool.
class AiPatientController : public Component {
public:
    enum class AiControllerStates {
        EnterHospital,
        /// Nothing enters it.
        WaitForEmptyBed,
        StartActivitie,
        LoopActivitie,
        EndActivitie,
        LeaveHospital,
        WaitForUnusuableObject,
        Idle,
        ChildMove,
    };

    Required<AiMover> m_Mover;
    Required<NavAgent> m_NavMeshAgent;
    Required<Animator> m_Animator;
    Required<Activities> m_Activities;
    Required<ToiletActivitie> m_ToiletActivitie;
    Required<PacientRecept> m_PacientRecept;
    Required<PacientSkinChange> m_PacientSkinChange;
    Required<AiPatientSmiles> m_Smile;
    Ref<ParticleSystem> m_ParticalSystem;
    Ref<velmora::ActivateChildObject> m_ActivateChildeObject;
    AnimationSet m_DefaultAnimationOverrideController;
    /// Where an accompanying child walks, beside this patient; none has it tread on its parent's heels.
    Ref<Transform> m_ChildFollowPosition;
    bool m_Child = false;
    /// A small child, whose toilet is freed for it when its parent pays.
    bool m_ToddleChild = false;

    // Coming and going.
    void OnActivateObject(const Transform& spawn, Transform& leave);
    void OnDeseaseActivateCharacter(MedicineType need, DeseasesType severity);
    void OnChildBornDeseaseActivateCharacter(MedicineType need, DeseasesType severity, SkinType skin);
    void LeaveHospitalBool() { m_IsLeavingHospital = true; }
    /// Healed or sent home: no room sends it on any more.
    bool ReturnIsleavingGym() const { return m_IsLeavingHospital; }
    void LeaveHospital();
    void OnDisableObject();

    // Spots.
    /// Claims the spot and walks straight there; for a patient who is on its feet.
    void WalkTo(AiPatientActivitie& spot);
    /// Frees the present spot, claims the next and gets up; the end of that clip sends the patient on.
    void MoveOnTo(AiPatientActivitie& spot);
    /// Gets up healthy and frees the spot; the end of that clip ends the visit.
    void Discharge();
    /// Waits until the patient is within `radius` of its present spot, and then `seconds` more.
    Routine Settles(float radius, float seconds);
    void SetInteractiveObject(AiPatientActivitie& spot, bool start);
    void SetInteractiveWithChildObject(AiPatientActivitie& spot, AiPatientController& child, bool start);
    void SetInteractiveChildObject(AiPatientActivitie& spot);
    /// Lies down on the spot and moves with it: in the spot's own pose, or else placed at its start position.
    void SetInterenctiveEmergencyPatient(AiPatientActivitie& spot, bool useSpotAnimations);
    void ActivateEndActivitie();
    void LeaveOrStartAnotherActivitieAnimator();
    AiPatientActivitie* ReturnPacientActivitie() const { return m_PatientInteractiveActivitie; }
    AiControllerStates ReturnControllState() const { return m_AiControllerStates; }

    // Walking.
    void SetTarget(Transform* target);
    bool IsTargetNull() const { return m_Target.get() == nullptr; }
    /// False keeps the target on arrival, so that a child goes on following its parent.
    void ResetTargetState(bool canReset) { m_CanResetTarget = canReset; }
    void SetMovementSpeed(float speed);

    // Disease and prescription.
    MedicineType ReturnMedicineType() const { return m_MedicineTypeNeeded; }
    DeseasesType ReturnDeseasesType() const { return m_DeseasesType; }
    void SetRecept(const PacientTreatmentRecept& recept);
    bool IsReceptActivated() const;
    void FollowRecept(bool follow) { m_FollowRecept = follow; }
    /// The card stops following the patient and stays at its spot's label point.
    void PinReceptToSpot();
    /// The healthy look, which also marks the patient as leaving.
    void ChangeSkinHealty();
    void ChangeSkinandAnimationAfterDiagnoze();
    void ActivateSmile();

    // Children.
    AiPatientController* ReturnChildController() const { return m_ChildController; }
    /// What an accompanying child follows.
    Transform& ReturnChildFollowPosition() { return m_ChildFollowPosition ? *m_ChildFollowPosition : transform(); }
    /// From now on this child only follows its target.
    void ChildDisableUseUnusableActivites();
    /// A child that only followed takes the seat it is sent to, as at its parent's table.
    void ChildUseActivities() { m_ChildDisableUseUnusableActivities = false; }
    void ChildFollowParentAfterToilet();
    void SetChildBornMedicine(MedicineType blanket) { m_ChildBornMedicineType = blanket; }
    MedicineType ReturnChildBornMedicineType() const { return m_ChildBornMedicineType; }
    /// Shows the newborn in its mother's arms.
    void ActivateChildObject(MedicineType blanket);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Appear();
    void FallIll(MedicineType need, DeseasesType severity);
    bool MovoToTarget();
    void ApproachSpot();
    void Arrive(AiPatientActivitie& spot);
    void ShowReceptOverSpotAfter(float seconds, bool withHardCaseEffect);
    void UseToilet();
    void WaitForSpot();
    void StartAdditionalActivitie(AiPatientActivitie& spot);
    void WalkOnHealthy();
    void GetOnFeet();

    AiControllerStates m_AiControllerStates = AiControllerStates::EnterHospital;
    Ref<Transform> m_Target;
    Ref<Transform> m_leaveHospitalPosition;
    Ref<Transform> defaultExit_;
    Ref<AiPatientActivitie> m_PatientInteractiveActivitie;
    Ref<AiPatientController> m_ChildController;
    Ref<AiPatientAdditionalActivities> m_AiPatientAdditionalActivities;
    MedicineType m_MedicineTypeNeeded{};
    MedicineType m_ChildBornMedicineType{};
    DeseasesType m_DeseasesType = DeseasesType::Simple;
    bool m_IsLeavingHospital = false;
    bool m_FollowRecept = true;
    bool m_WasInAdditionalActivitie = false;
    bool m_CanResetTarget = true;
    bool m_ChildDisableUseUnusableActivities = false;
};

}  // namespace velmora
