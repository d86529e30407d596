#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "patients/agent/ActivitiesObjectEnum.h"
#include "patients/emergency/MedicalStretcherType.h"

namespace velmora {

class AiPatientActivitie;
class MedicalStretcherController;
class SirenaManager;

/// The side of a stretcher that a computer-driven crew works with.
class AiPatientReceiverPickUp : public Component {
public:
    static inline Event<AiPatientReceiverPickUp&> m_AddToListPatientReceiverPickUp;

    Required<MedicalStretcherController> stretcher;
    Required<AiPatientActivitie> m_AiPatientActivitie;

    /// One crew member's claim. It lasts until the stretcher is next offered for a bed, or is emptied.
    void ComingPickUpPatient() { m_IsComingPickUPPatient = true; }
    bool IsComingSomeonePickUpPacient() const { return m_IsComingPickUPPatient; }
    void CanComePickUpPacient(ActivitiesObjectEnum destination);
    /// Spec_Doctor_Room stands for a first-aid area; any other kind for a bed.
    ActivitiesObjectEnum ReturnDestinationActivitieName() const { return m_ActivitieObjectEnum; }

    /// Draws the pusher, whose own agent must be off, onto the handle.
    void PickUp(Transform& pusher);
    /// One step of pushing; true on arrival.
    bool AiMedicalStretcherController(const Transform& point);
    void Drop();
    /// Emptied: it shrinks away and returns to its pool.
    void ResetMedicalStretcherAI();
    /// Frees the first-aid area it is parked on, if any.
    void ResetDiagnozeZone();

    /// Not on offer: held, parked, or not yet unloaded.
    bool IsPacientPicked() const;
    bool IsAiPickedPacient() const { return m_PatientReceiver.get() != nullptr; }
    Transform& ReturnPickUpPosition() const;
    AiPatientActivitie& ReturnAiPatientActivitie() const { return *m_AiPatientActivitie; }
    MedicalStretcherType ReturnMedicalStretcherType() const;
    Vec3 ReturnNavMeshVelocity() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override { m_AddToListPatientReceiverPickUp.Raise(*this); }

    /// The floor's rush hour, which the crew pushes faster in.
    Ref<SirenaManager> m_SirenaManager;
    Ref<Transform> m_PatientReceiver;
    ActivitiesObjectEnum m_ActivitieObjectEnum = ActivitiesObjectEnum::Spec_Doctor_Room;
    bool m_IsComingPickUPPatient = false;
};

}  // namespace velmora
