/*
 * Stands in for the player at the reception desk by passing it a service time every frame; the
 * desk does the actual serving.
 */
#include "staff/desk/Receptionist.h"

#include "core/saving/SavingWrapper.h"
#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "patients/stations/ReceptionDeskManager.h"

namespace velmora {

void Receptionist::TakeOverDesk() {
    if (!m_ReceptionDesk) m_ReceptionDesk = FindObject<ReceptionDeskManager>();
    if (!m_ReceptionDesk) return;
    if (auto* collider = m_ReceptionDesk->GetComponent<Collider>()) collider->SetEnabled(false);
    m_ReceptionDesk->EnableCostumerServiceTimerImage();
}

void Receptionist::OnUpdate() {
    if (m_ReceptionDesk) m_ReceptionDesk->ClientService(m_ClientServiceWaitTime);
}

void Receptionist::Upgrade() {
    // The desk is taken over only on the hiring that switches the object on; later calls just
    // raise the level and save.
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
        TakeOverDesk();
        if (m_UnlockParticals) m_UnlockParticals->SetActive(true);
    }
    ++m_LevelWorker;
    m_IsPurcharedWorker = true;
    if (m_Saveable) SavingWrapper::SaveOne(*m_Saveable);
}

}  // namespace velmora
