/*
 * Brings parents and children into a waiting room and hands them on to the stations in order of
 * arrival. Admit seats a new pair, CallPair takes the head pair off the list once both sit and
 * sends it to a station, and the freed chairs let the next pair in. The free functions at the end
 * carry a pair through the rest of its visit: MovePair changes spots, ChildHealed gets the child
 * up, and ReleasePair frees the spots and sends the parent off.
 */
#include "patients/children/ChildWaitingRoom.h"

#include "engine/Gameplay.h"
#include "engine/navigation/NavAgent.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PatientPools.h"

namespace velmora {
namespace {

constexpr float kAtSpotRadius = 0.5f;
// The largest offset on x and on z separately, so a newcomer appears at most about 0.64 from the
// entrance, at a corner of the square.
constexpr float kSpawnSpread = 0.45f;

bool Seated(const AiPatientController& patient) {
    return patient.ReturnControllState() == AiPatientController::AiControllerStates::LoopActivitie;
}

}  // namespace

// Has to run before the first Admit, which uses the spawner without a check; ChildRoomManager does
// so in OnCreate, ahead of the first spawn.
void ChildWaitingRoom::FindChildren() {
    if (!m_AiChildCharacterSpawner) m_AiChildCharacterSpawner = FindObject<AiChildPatientCharacterSpawner>();
}

PacientList ChildWaitingRoom::Admit(AiPatientActivitie& chair) {
    AiPatientController& parent = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    parent.OnActivateObject(Entrance(), Exit());
    // A little aside from the very point, where another room's newcomer may appear in the same frame: two who stand
    // on one point can wedge each other in a doorway.
    const Vec3 aside{Random::Range(-kSpawnSpread, kSpawnSpread), 0, Random::Range(-kSpawnSpread, kSpawnSpread)};
    parent.m_NavMeshAgent->Warp(Entrance().position() + aside);
    AiPatientController& child = m_AiChildCharacterSpawner->SpawnAiCharacter();
    child.OnActivateObject(parent.ReturnChildFollowPosition(), Exit());
    const PatientType disease = ReturnDeseasesType();

    // The child's chair is claimed before a second one is looked up, or the search below could
    // return the same chair for the parent.
    chair.EnvironmentUsingStarts(child);
    child.SetInteractiveChildObject(chair);
    child.OnDeseaseActivateCharacter(disease.m_MedicineType, disease.m_DeseasesType);
    child.ResetTargetState(false);

    AiPatientActivitie& beside = *Ref(FirstFreeSpot(m_WaitingPositions));
    beside.EnvironmentUsingStarts(parent);
    parent.SetInteractiveWithChildObject(beside, child, true);
    // The parent looks after the child, and shows it.
    parent.OnDeseaseActivateCharacter(MedicineType::KidPill, DeseasesType::Simple);
    return {parent, child};
}

Routine ChildWaitingRoom::CallPair(Ref<AiPatientActivitie> parentSpot, Ref<AiPatientActivitie> childSpot,
                                   float settleSeconds, std::function<void()> opened) {
    // A pair still finding its chairs would lose the child on the way.
    co_await Until([this] {
        // Only the head pair is tested: while it is still walking, a seated pair behind it waits
        // too. The check for an empty list must come first, as front() needs an element.
        return !m_SpawnedPatientList.empty() && Seated(*m_SpawnedPatientList.front().m_AiPatientController) &&
               Seated(*m_SpawnedPatientList.front().m_AiPatientChildController);
    });
    // Both are copied out before the erase, which destroys the list entry they came from.
    const Ref<AiPatientController> parent = m_SpawnedPatientList.front().m_AiPatientController;
    const Ref<AiPatientController> child = m_SpawnedPatientList.front().m_AiPatientChildController;
    m_SpawnedPatientList.erase(m_SpawnedPatientList.begin());
    MovePair(*parent, *parentSpot, *child, *childSpot);
    // Only now are both chairs free for the next pair.
    ActivateSpawn();
    co_await child->Settles(kAtSpotRadius, settleSeconds);
    opened();
}

void ChildRoomManager::StartMoveIntoChildTherapyRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                                                     float settleSeconds, std::function<void()> opened) {
    StartRoutine(CallPair(parentSpot, childSpot, settleSeconds, std::move(opened)));
}

void MovePair(AiPatientController& parent, AiPatientActivitie& parentSpot, AiPatientController& child,
              AiPatientActivitie& childSpot) {
    // The old spots are looked up through the patients, so they are freed before the calls below
    // assign new ones. Both patients must have a current spot.
    parent.ReturnPacientActivitie()->EnvironmentUsingFinish();
    child.ReturnPacientActivitie()->EnvironmentUsingFinish();
    parentSpot.EnvironmentUsingStarts(parent);
    childSpot.EnvironmentUsingStarts(child);
    child.ActivateEndActivitie();
    child.SetInteractiveChildObject(childSpot);
    child.ResetTargetState(false);
    parent.SetInteractiveWithChildObject(parentSpot, child, false);
    parent.ActivateEndActivitie();
}

void ChildHealed(AiPatientController& parent, AiPatientController& child) {
    parent.LeaveHospitalBool();
    child.ActivateEndActivitie();
    child.SetTarget(&parent.ReturnChildFollowPosition());
    child.ResetTargetState(false);
    child.ChangeSkinHealty();
}

void ReleasePair(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot) {
    // The occupant is read before the spot is freed. Without a parent, the spots are still given
    // back.
    if (AiPatientController* parent = parentSpot.occupant()) parent->ActivateEndActivitie();
    parentSpot.EnvironmentUsingFinish();
    childSpot.EnvironmentUsingFinish();
}

}  // namespace velmora
