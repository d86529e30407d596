#pragma once

#include "engine/animation/AnimatorController.h"
#include "patients/agent/ActivitiesObjectEnum.h"
#include "staff/AiWorker.h"

namespace velmora {

class AiPatientReceiverPickUp;
class DiagnozeEmptyArea;
class DiagnozeZoneManager;
class EmptyBed;
class NavAgent;
class PatientBedManager;
class PatientReceiverManager;

/// The stretcher crew: takes a stretcher that waits to be moved and pushes it to a free first-aid area of its kind,
/// or, after first aid, to a free bed, where it lays the patient in and lets go.
class AiPatientReceiverController : public AiSavingWorker {
public:
    enum class AiPatientReceiverStates {
        FindPatientEnvironment,
        GotakePacient,
        MoveInDiagnozeZone,
        Upgrade,
    };

    AiPatientReceiverController();

    AnimationSet m_DefaultOverrideController;
    AnimationSet m_PushMedicalStretcherOverrideController;
    /// Off while pushing, when the crew member rides on the stretcher's handle.
    Required<NavAgent> m_NavMeshAgent;
    /// The floor's registries; looked up when the crew member first comes on, where not set.
    Ref<PatientReceiverManager> MedicalStretcherManager;
    Ref<DiagnozeZoneManager> m_DiagnozeZoneManager;
    Ref<PatientBedManager> m_PatientBedManager;

    AiPatientReceiverStates state() const { return m_AiPacientReceiverStates; }
    AiPatientReceiverPickUp* stretcher() const { return m_PatientInMedicalStretcher; }
    EmptyBed* bed() const { return m_EmptyBed; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void EnterParkedState() override { m_AiPacientReceiverStates = AiPatientReceiverStates::Upgrade; }

private:
    /// Where a stretcher goes, by its destination kind.
    enum class Destination { None, Bed, ChildBed, Area };

    void FindPatientEnvironment();
    void GotakePacient();
    void MoveInDiagnozeZone();
    void PushToBed();
    void PushToArea();

    /// Asks for a bed of the destination's kind, giving up the one reserved before.
    void AskForBed();
    void AskForArea();
    /// One step of pushing, walking along; true on arrival.
    bool PushTo(const Transform& point);
    /// Back on its own feet once the stretcher is let go.
    void LetGo();
    Destination Kind() const;

    Ref<AiPatientReceiverPickUp> m_PatientInMedicalStretcher;
    Ref<DiagnozeEmptyArea> m_DiagnozeEmptyArea;
    Ref<EmptyBed> m_EmptyBed;
    ActivitiesObjectEnum DestinationActivities = ActivitiesObjectEnum::Spec_Doctor_Room;
    AiPatientReceiverStates m_AiPacientReceiverStates = AiPatientReceiverStates::FindPatientEnvironment;
};

}  // namespace velmora
