/*
 * Gathers room spots as they announce themselves and searches that list for a free one.
 */
#include "patients/agent/AiPatientActivitiesManager.h"

#include "engine/Gameplay.h"

namespace velmora {

void AiPatientActivitiesManager::OnEnable() {
    Listen(AiPatientActivitie::OnAdditionalAcitivitieActive, [this](AiPatientActivitie& spot) {
        if (IsRoomKind(spot.m_InteractiveObjectName)) spots_.emplace_back(spot);
    });
}

AiPatientActivitie* AiPatientActivitiesManager::ReturnInteractiveObject(ActivitiesObjectEnum kind) const {
    for (AiPatientActivitie* spot : spots_) {
        // Nothing is reserved here: until EnvironmentUsingStarts is called on the spot, a second
        // query can answer the same one.
        if (spot->m_InteractiveObjectName == kind && !spot->IsUsed() && !spot->IsItemUnusable()) return spot;
    }
    return nullptr;
}

}  // namespace velmora
