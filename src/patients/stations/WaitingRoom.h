#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "patients/agent/AiPatientActivitie.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

/// A room's record of one visit.
struct PacientList {
    Ref<AiPatientController> m_AiPatientController;
    Ref<AiPatientController> m_AiPatientChildController = nullptr;
    bool m_HaveDiagnoze = false;
    /// Sent to a room's own hard-case spot.
    bool m_HardPatient = false;
};

/// The waiting chairs of a room, and the one routine that keeps them filled. A room's manager derives from this
/// beside its component class. Left as it is, adults come up in the elevator, one for each chair.
class WaitingRoom {
public:
    SpotList m_WaitingPositions;
    /// Real seconds between two arrivals.
    float m_ClientSpawnTime = 3;
    std::vector<PatientType> m_DeseasesTypes;

    /// Starts the arrivals, unless they are running.
    void ActivateSpawn();
    /// Waits for someone to be queued, takes that visit off the list and lets the next arrive.
    Routine CallNext(PacientList& called);
    const std::vector<PacientList>& waiting() const { return m_SpawnedPatientList; }

protected:
    explicit WaitingRoom(Component& manager) : manager_(manager) {}
    virtual ~WaitingRoom() = default;

    /// The arrivals; an override does its own opening and then awaits this one.
    virtual Routine ActivateClients();
    /// How many visits may be listed. Asked once for each run of the arrivals.
    virtual std::size_t ReturnSpawnPatientCount() const { return m_WaitingPositions.size(); }
    /// Sends a newcomer to a free chair.
    virtual PacientList Admit(AiPatientActivitie& chair);
    virtual PatientType ReturnDeseasesType();
    virtual Transform& Entrance() const;
    virtual Transform& Exit() const;

    /// An adult who appears at `from` with that disease and walks to the spot.
    AiPatientController& SendPatient(const Transform& from, AiPatientActivitie& spot, PatientType disease) const;
    void RemoveFromList(const AiPatientController& patient);

    std::vector<PacientList> m_SpawnedPatientList;

private:
    Component& manager_;
    RoutineHandle arrivals_;
};

/// A room's manager that is nothing but its waiting room: its arrivals start on its first frame, and it calls its
/// waiters one at a time to the places that ask for them.
class CallingRoom : public Component, public WaitingRoom {
public:
    CallingRoom() : WaitingRoom(static_cast<Component&>(*this)) {}

    /// Both start the arrivals, unless they are running.
    void SpawnCLients() { ActivateSpawn(); }

protected:
    void OnFirstFrame() override { ActivateSpawn(); }
    /// Calls the next waiter, once there is one, from its chair to the spot, and then tells `called` who came.
    void CallTo(AiPatientActivitie& spot, std::function<void(AiPatientController&)> called);

private:
    Routine Calling(Ref<AiPatientActivitie> spot, std::function<void(AiPatientController&)> called);
};

}  // namespace velmora
