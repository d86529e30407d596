#pragma once

#include <functional>

#include "patients/stations/WaitingRoom.h"

namespace velmora {

class AiChildPatientCharacterSpawner;

/// The waiting chairs of a children's room. A parent and a child come up in the elevator together and take two
/// chairs, so the room lists half as many visits as it has chairs; the parent brings the child, which follows it
/// everywhere and takes its own seat wherever the parent stops.
class ChildWaitingRoom : public WaitingRoom {
public:
    /// Found when the room is created, unless set.
    Ref<AiChildPatientCharacterSpawner> m_AiChildCharacterSpawner;

protected:
    explicit ChildWaitingRoom(Component& manager) : WaitingRoom(manager) {}

    /// Finds the pool of children.
    void FindChildren();
    std::size_t ReturnSpawnPatientCount() const override { return m_WaitingPositions.size() / 2; }
    PacientList Admit(AiPatientActivitie& chair) override;

    /// Calls the head pair, once both sit, to the two spots; once the child has been within reach of its own for
    /// `settleSeconds`, `opened` runs.
    Routine CallPair(Ref<AiPatientActivitie> parentSpot, Ref<AiPatientActivitie> childSpot, float settleSeconds,
                     std::function<void()> opened);
};

/// The manager of a children's room: its arrivals run from its first frame, and its stations call the head pair.
class ChildRoomManager : public Component, public ChildWaitingRoom {
public:
    void SpawnCLients() { ActivateSpawn(); }
    /// Calls the head pair, as soon as one sits waiting, to a station's parent and child spots; `opened` runs once
    /// the child has sat there for `settleSeconds`.
    void StartMoveIntoChildTherapyRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                                       float settleSeconds, std::function<void()> opened);
    AiPatientActivitie* ReturnChairFreeAcitivieWaiting() const { return FirstFreeSpot(m_WaitingPositions); }

protected:
    ChildRoomManager() : ChildWaitingRoom(static_cast<Component&>(*this)) {}

private:
    void OnCreate() override { FindChildren(); }
    void OnFirstFrame() override { ActivateSpawn(); }
};

/// The child diagnosis room's, the child therapy room's and the child dentist's.
class ChildDiagnozeManager final : public ChildRoomManager {};
class ChildTherapyManager final : public ChildRoomManager {};
class ChildDentistManager final : public ChildRoomManager {};

/// Moves a parent and its child on together: both get up, the parent walks to its spot and the child follows it,
/// and takes its own spot once the parent has arrived. Both spots are claimed, and both old ones freed.
void MovePair(AiPatientController& parent, AiPatientActivitie& parentSpot, AiPatientController& child,
              AiPatientActivitie& childSpot);

/// A parent and its child at the end of a visit: the child gets up healthy and follows the parent, which is
/// marked as leaving; the parent gets up later, when the visit is paid for (`ReleasePair`).
void ChildHealed(AiPatientController& parent, AiPatientController& child);
/// The parent gets up and leaves with its child; both spots are freed.
void ReleasePair(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot);

}  // namespace velmora
