/*
 * Answers the tutorial's questions from live state: the medicine holder's contents and whether the
 * navigation agent is switched off.
 */
#include "production/player/PlayerTutorial.h"

#include "engine/navigation/NavAgent.h"
#include "production/items/MedicineHolder.h"

namespace velmora {

bool PlayerTutorial::PlayerHaveThisMedicine(MedicineType kind) const {
    return m_MedicineHolder->IsHolderHaveThisMedicine(kind);
}

bool PlayerTutorial::IsNavMeshDisable() const {
    return !m_NavMeshAgent->enabled();
}

}  // namespace velmora
