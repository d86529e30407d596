/*
 * Moves the object on its first frame if the linked room is already unlocked; with no room linked
 * it stays put.
 */
#include "production/props/ChangePlayerPosition.h"

#include "core/steps/UnlockRoom.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavAgent.h"

namespace velmora {

void ChangePlayerPosition::OnFirstFrame() {
    if (!m_UnlockRoom) return;
    m_UnlockRoom->ActivateRestoreData();
    if (m_UnlockRoom->IsUnlcokedArea()) ChangePosition();
}

void ChangePlayerPosition::ChangePosition() {
    // The agent is off during the jump, so it is not driving the object meanwhile.
    m_NavMeshAgent->SetEnabled(false);
    transform().SetPosition(m_TransformPosition->position());
    m_NavMeshAgent->SetEnabled(true);
}

}  // namespace velmora
