#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "patients/stations/ServiceStation.h"
#include "patients/stations/WaitingRoom.h"

namespace velmora {

class Animator;
class PacientTreatment;
class Recept;

/// The X-ray room, whose manager is its station. Patients walk in at the room's door, wait on its chairs, are
/// X-rayed one at a time, and then wait on a medicine chair, in pain, for what was prescribed. Its diseases are
/// simple ones: the first unlocked of `m_DeseasesTypes` in random order, else Ointment.
class XrayDiagnozeManager : public WorkStation, public WaitingRoom {
public:
    XrayDiagnozeManager() : WaitingRoom(static_cast<Component&>(*this)) {}

    /// Where patients appear; they leave by the elevator.
    Required<Transform> m_ClientSpawnPosition;
    Required<AiPatientActivitie> m_PacientDiagnozeZone;
    /// Each carries the relay of its treatment chair.
    SpotList m_WaitingMedicinePositions;
    std::vector<Ref<PacientTreatment>> m_PacientTreamentList;
    Required<Recept> m_Recep;
    Required<Animator> m_XrayAnimator;
    /// The walk of one whose hand hurts (an Ointment case), and of any other.
    AnimationSet m_XrayHandPainOverride;
    AnimationSet m_XrayLegPainOverride;

    /// Both start the arrivals, unless they are running.
    void SpawnCLients() { ActivateSpawn(); }

    void EnableCostumerServiceTimerImage() override;
    void DisableCostumerServiceTimerImage() override { HideLabel(); }

    /// The patient at the X-ray spot, walking in or seated; none when the station is idle.
    AiPatientController* current() const { return m_PacientDiagnozeZone->occupant(); }

private:
    void OnEnable() override;
    void OnFirstFrame() override { ActivateSpawn(); }

    Routine ActivateClients() override;
    PatientType ReturnDeseasesType() override;
    Transform& Entrance() const override { return *m_ClientSpawnPosition; }
    /// They leave by the elevator's arrival point.
    Transform& Exit() const override;

    bool CanServe() override;
    void OnServiceComplete() override;

    /// A newcomer from the pool, who claims the spot and stands a moment at the door before it walks there.
    Routine ComeIn(Ref<AiPatientActivitie> spot, Ref<AiPatientController>& patient);
    Routine ActivateDiagnozeLabel();
    Routine CheckFreeBad(Ref<AiPatientController> patient);
    Routine MoveIntoDiagnoze();
    void ActivateSpawnAfterHealhyPacient(AiPatientController& patient);
};

/// On the device: shows the X-rayed patient's skeleton for as long as the device's clip says.
class XrayDeviceAnimationEvents : public Component {
public:
    Required<AiPatientActivitie> m_AiPatientActivitie;
    Required<GameObject> m_Skeleton;
    /// The picture on the screen, which grows in with the skeleton and shrinks away after.
    Required<GameObject> m_EnterRoom;
    Ref<Animator> m_SkeletonAnimator;

    void EnableSkeleton();
    void DisableSkeleton();
};

}  // namespace velmora
