/*
 * Gathers the spots that announce themselves as additional, leaving out the room kinds, and offers
 * one at random by shuffling a copy and taking its first free entry.
 */
#include "patients/agent/AiPatientAdditionalActivities.h"

#include "engine/Gameplay.h"

namespace velmora {

void AiPatientAdditionalActivities::OnEnable() {
    Listen(AiPatientActivitie::OnAdditionalAcitivitieActive, [this](AiPatientActivitie& spot) {
        if (!IsRoomKind(spot.m_InteractiveObjectName)) m_PatientRoomActivitie.emplace_back(spot);
    });
}

AiPatientActivitie* AiPatientAdditionalActivities::ReturnAdditionalActivitie() const {
    SpotList shuffled = m_PatientRoomActivitie;
    Random::Shuffle(shuffled);
    return FirstFreeSpot(shuffled);
}

}  // namespace velmora
