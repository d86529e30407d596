/*
 * Finds the upgrade and buff components on the worker's own object and remembers them, searching
 * again on request while none has been found.
 */
#include "core/upgrades/local/LocalWorkerUpgrade.h"

#include "core/upgrades/ILocalUpgrade.h"
#include "engine/core/GameObject.h"
#include "liveops/ISirenaBuff.h"

namespace velmora {

void LocalWorkerUpgrade::OnCreate() {
    iLocalUpgrade = gameObject().GetComponent<ILocalUpgrade>();
    m_IsirenaBuff = gameObject().GetComponent<ISirenaBuff>();
}

ILocalUpgrade* LocalWorkerUpgrade::ReturniLocalUpgrade() {
    // Covers a call made before OnCreate, or a component added after it.
    if (!iLocalUpgrade) iLocalUpgrade = gameObject().GetComponent<ILocalUpgrade>();
    return iLocalUpgrade.get();
}

ISirenaBuff* LocalWorkerUpgrade::GetSirenaBuff() {
    if (!m_IsirenaBuff) m_IsirenaBuff = gameObject().GetComponent<ISirenaBuff>();
    return m_IsirenaBuff.get();
}

}  // namespace velmora
