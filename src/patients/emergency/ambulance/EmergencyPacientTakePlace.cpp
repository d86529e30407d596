/*
 * Watches the box while the road volume is on, and switches the volume off in the first frame that
 * finds the box empty.
 */
#include "patients/emergency/ambulance/EmergencyPacientTakePlace.h"

#include "engine/Gameplay.h"

namespace velmora {

void EmergencyPacientTakePlace::ActivateAmbulanceStopCollider() {
    m_AmbulanceStopCollider->SetActive(true);
}

void EmergencyPacientTakePlace::OnUpdate() {
    if (!m_AmbulanceStopCollider->activeSelf()) return;
    // Halved because the query takes half extents: a size of 1 reaches 0.5 each way.
    if (Physics::OverlapBox(transform().position(), m_CheckDistance / 2.0f, kNoRotation, m_layerMask).empty()) {
        m_AmbulanceStopCollider->SetActive(false);
    }
}

}  // namespace velmora
