/*
 * Keeps waiting patients in arrival order and hands the front one to whichever therapy chair asks.
 * Patients join by claiming a free waiting chair; a request made while the list is empty stays
 * open and looks again every second.
 */
#include "patients/therapy/TherapyQueue.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/stations/SeatStation.h"

namespace velmora {
namespace {

constexpr float kLookAgainSeconds = 1;

}  // namespace

AiPatientActivitie* TherapyQueue::ReturnChairFreeAcitivieWaiting(AiPatientController& patient) {
    AiPatientActivitie* chair = FirstFreeSpot(m_WaitingPositions);
    if (!chair) return nullptr;
    chair->EnvironmentUsingStarts(patient);
    // Queued only after a chair was found, so a null answer leaves the list unchanged.
    AddToList(patient);
    return chair;
}

void TherapyQueue::RemoveFromList(const AiPatientController& patient) {
    // Compares addresses, not contents; a patient who is not listed is ignored.
    const auto first = std::ranges::find(m_SpawnedPatientList, &patient, &Ref<AiPatientController>::get);
    if (first != m_SpawnedPatientList.end()) m_SpawnedPatientList.erase(first);
}

void TherapyQueue::MoveInMusicTherapyRoom(AiPatientActivitie& chair, SeatStation& station) {
    StartRoutine(StartMoveIntoMusicTherapyRoom(chair, station));
}

Routine TherapyQueue::StartMoveIntoMusicTherapyRoom(Ref<AiPatientActivitie> chair, Ref<SeatStation> station) {
    while (m_SpawnedPatientList.empty()) co_await Seconds(kLookAgainSeconds);
    // There is no wait between finding the list filled and the erase, so two chairs asking at once
    // cannot get the same patient.
    const Ref<AiPatientController> patient = m_SpawnedPatientList.front();
    m_SpawnedPatientList.erase(m_SpawnedPatientList.begin());
    patient->MoveOnTo(*chair);
    station->ActivateTherapyZone(*patient);
}

}  // namespace velmora
