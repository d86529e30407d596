/*
 * Keeps a room's waiting chairs filled and hands the waiters on one at a time. The arrivals
 * routine lists a visit for each newcomer until the list reaches its capacity, and then ends.
 * CallNext takes the front visit off and starts the routine again, so that the two work against
 * each other through the shared list.
 */
#include "patients/stations/WaitingRoom.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PatientPools.h"
#include "patients/prescriptions/MedicineManager.h"

namespace velmora {
namespace {

constexpr float kLookAgainSeconds = 1;

}  // namespace

void WaitingRoom::ActivateSpawn() {
    // A second run beside the first would bring newcomers in at twice the rate, and both would
    // fill the same list.
    if (!arrivals_.running()) arrivals_ = manager_.StartRoutine(ActivateClients());
}

Routine WaitingRoom::ActivateClients() {
    const std::size_t capacity = ReturnSpawnPatientCount();
    while (m_SpawnedPatientList.size() < capacity) {
        co_await RealSeconds(m_ClientSpawnTime);
        // A list below capacity does not promise a free chair. With none free nobody is admitted,
        // and the loop waits another interval before it looks again.
        if (auto* chair = FirstFreeSpot(m_WaitingPositions)) m_SpawnedPatientList.push_back(Admit(*chair));
    }
}

Routine WaitingRoom::CallNext(PacientList& called) {
    while (m_SpawnedPatientList.empty()) co_await Seconds(kLookAgainSeconds);
    called = m_SpawnedPatientList.front();
    // The visit has to leave the list before the arrivals restart. With four chairs and four
    // visits a run started first would find the list full and end at once; after the erase it
    // finds three and admits one more.
    m_SpawnedPatientList.erase(m_SpawnedPatientList.begin());
    ActivateSpawn();
}

void CallingRoom::CallTo(AiPatientActivitie& spot, std::function<void(AiPatientController&)> called) {
    StartRoutine(Calling(spot, std::move(called)));
}

// The spot and the callback are taken by value, because the wait for a waiter can outlast the call
// that started it.
Routine CallingRoom::Calling(Ref<AiPatientActivitie> spot, std::function<void(AiPatientController&)> called) {
    PacientList next;
    co_await CallNext(next);
    AiPatientController& patient = *next.m_AiPatientController;
    patient.MoveOnTo(*spot);
    called(patient);
}

PacientList WaitingRoom::Admit(AiPatientActivitie& chair) {
    return {SendPatient(Entrance(), chair, ReturnDeseasesType())};
}

PatientType WaitingRoom::ReturnDeseasesType() {
    return MedicineManager::Instance()->ReturnDeseasesType(m_DeseasesTypes);
}

Transform& WaitingRoom::Entrance() const {
    return ElevatorOutInPositions::Instance()->ReturnInMovePosition();
}

Transform& WaitingRoom::Exit() const {
    return ElevatorOutInPositions::Instance()->ReturnOutMovePosition();
}

AiPatientController& WaitingRoom::SendPatient(const Transform& from, AiPatientActivitie& spot,
                                              PatientType disease) const {
    AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    patient.OnActivateObject(from, Exit());
    patient.OnDeseaseActivateCharacter(disease.m_MedicineType, disease.m_DeseasesType);
    patient.WalkTo(spot);
    return patient;
}

void WaitingRoom::RemoveFromList(const AiPatientController& patient) {
    // Visits are matched by the patient object itself; a patient who is not listed changes
    // nothing.
    std::erase_if(m_SpawnedPatientList,
                  [&](const PacientList& visit) { return visit.m_AiPatientController.get() == &patient; });
}

}  // namespace velmora
