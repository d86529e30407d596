#pragma once

#include <vector>

#include "patients/agent/AiPatientActivitie.h"

namespace velmora {

class SeatStation;

/// The waiting chairs of a music or art therapy room. The therapy and sleep rooms send it patients whom their beds
/// have examined; its therapy chairs call them in arrival order.
class TherapyQueue : public Component {
public:
    SpotList m_WaitingPositions;

    /// The first free chair, claimed for the patient, who is queued; none when every chair is taken.
    AiPatientActivitie* ReturnChairFreeAcitivieWaiting(AiPatientController& patient);
    /// Sends the next in the queue to the therapy chair, as soon as there is one.
    void MoveInMusicTherapyRoom(AiPatientActivitie& chair, SeatStation& station);
    void AddToList(AiPatientController& patient) { m_SpawnedPatientList.emplace_back(patient); }
    void RemoveFromList(const AiPatientController& patient);
    const std::vector<Ref<AiPatientController>>& waiting() const { return m_SpawnedPatientList; }

private:
    Routine StartMoveIntoMusicTherapyRoom(Ref<AiPatientActivitie> chair, Ref<SeatStation> station);

    std::vector<Ref<AiPatientController>> m_SpawnedPatientList;
};

class MusicTherapyManager final : public TherapyQueue {};
class ArtTherapyManager final : public TherapyQueue {};

}  // namespace velmora
