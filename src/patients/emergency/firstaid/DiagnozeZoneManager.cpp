/*
 * Searches the slots in list order, so earlier slots fill first. The ambulance lookup skips
 * promised slots and the other accepts them; neither changes the slot it returns.
 */
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"

#include "engine/Gameplay.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"

namespace velmora {

DiagnozeEmptyArea* DiagnozeZoneManager::ReturnActivateEmptyDiagnozeZoneForAmbulance(
    std::optional<MedicalStretcherType> kind) const {
    for (DiagnozeEmptyArea* slot : m_DiagnozeListArea) {
        if (slot->ReturnIsEmptyZone() && (!kind || slot->m_MedicalStretcherType == *kind)) return slot;
    }
    return nullptr;
}

DiagnozeEmptyArea* DiagnozeZoneManager::ReturnActivateEmptyDiagnozeZone(MedicalStretcherType kind) const {
    for (DiagnozeEmptyArea* slot : m_DiagnozeListArea) {
        if (slot->IsVacant() && slot->m_MedicalStretcherType == kind) return slot;
    }
    return nullptr;
}

void DiagnozeZoneManager::ReleasePromise(MedicalStretcherType kind) {
    for (DiagnozeEmptyArea* slot : m_DiagnozeListArea) {
        // Vacant but not reported empty can only mean promised. Returning at the first such slot
        // gives back one promise for one arrival; if there is none, nothing changes.
        if (slot->m_MedicalStretcherType == kind && slot->IsVacant() && !slot->ReturnIsEmptyZone()) {
            return slot->SetZoneState(true);
        }
    }
}

}  // namespace velmora
