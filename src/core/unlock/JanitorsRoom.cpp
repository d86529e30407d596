/*
 * Hides the lock when a bought room is applied without ceremony.
 */
#include "core/unlock/JanitorsRoom.h"

#include "engine/core/GameObject.h"

namespace velmora {

void JanitorsRoom::ActivateOnStart() {
    if (m_LockObject) m_LockObject->SetActive(false);
}

}  // namespace velmora
