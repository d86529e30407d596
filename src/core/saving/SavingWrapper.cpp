/*
 * Records the running version, then restores the entities of the ready scene.
 */
#include "core/saving/SavingWrapper.h"

#include "core/saving/Version.h"

namespace velmora {

void SavingWrapper::OnSceneReady() {
    if (m_Version) m_Version->Record(VELMORA_VERSION);
    SavingSystem::RestoreState();
}

}  // namespace velmora
