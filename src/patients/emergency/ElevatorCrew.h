#pragma once

#include "engine/animation/AnimatorController.h"
#include "patients/agent/ObjectPool.h"

namespace velmora {

class AiMover;
class AiPatientReceiverPickUp;
class Animator;
class NavAgent;
class StretcherBed;

/// A porter who comes up with one stretcher, pushes it to a bed, and goes back down.
class ElevatorCrew : public Component {
public:
    Required<NavAgent> m_NavMeshAgent;
    Required<Animator> m_Animator;
    Required<AiMover> m_AiMover;
    AnimationSet m_DefaultOverrideController;
    AnimationSet m_PushMedicalStretcherOverrideController;

    /// The caller has placed the porter at the stretcher.
    void ActivatePatientReceiver(AiPatientReceiverPickUp& stretcher, StretcherBed& bed);

private:
    Routine Deliver(Ref<AiPatientReceiverPickUp> stretcher, Ref<StretcherBed> bed);
};

/// The porters of the operating room, and of the birth ward.
class AiOperatintPatientReceiver final : public ElevatorCrew {};
class AiChildPatientReceiver final : public ElevatorCrew {};

/// A pool of porters.
class ElevatorCrewPool : public Component {
public:
    Prefab m_AiOperatingPatientReceiver;

    ElevatorCrew& SpawnAiOperatingPatientCharacter();

private:
    ObjectPool<ElevatorCrew> m_AiOperatingControllerList;
};

class AiPatientReceiverSpawner final : public ElevatorCrewPool {};
class AiPatientChildReceiverSpawner final : public ElevatorCrewPool {};

}  // namespace velmora
