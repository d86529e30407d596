/*
 * Gathers stations, dispensers and the bin as they announce themselves, and answers requests from
 * those lists in order of arrival. Asking for a station also claims it, so a caller that asks
 * twice holds two. The claim is cleared when the station is disabled.
 */
#include "patients/emergency/firstaid/DiagnozeZoneDoctorManager.h"

#include "engine/Gameplay.h"
#include "patients/amenities/Trash.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicinePickUpPositionDiagnozeZone.h"

namespace velmora {

// A station announces itself in its first frame, so this must be listening by then or the station
// stays unknown here.
void DiagnozeZoneDoctorManager::OnEnable() {
    Listen(DiagnozeArea::m_AddDiagnozeAreaToList,
           [this](DiagnozeArea& area) { m_DiagnozeAreaList.emplace_back(area); });
    Listen(MedicinePickUpPositionDiagnozeZone::m_AddToListMedicinePickUpPosition,
           [this](MedicinePickUpPosition& point) { m_MedicinePickUpPositions.emplace_back(point); });
    // One bin is kept; a later announcement replaces the earlier one.
    Listen(TrashDiagnozeZone::m_AddTrashBoxToList, [this](Trash& bin) { m_TrashBox = bin; });
}

DiagnozeArea* DiagnozeZoneDoctorManager::Claim(std::optional<MedicineType> need) {
    for (DiagnozeArea* area : m_DiagnozeAreaList) {
        if (!area->gameObject().activeInHierarchy() || area->IsAiDoctorTaked()) continue;
        // Without a need, the first free station will do, whatever it asks for.
        if (need && area->ReturnNeededMedicineType() != *need) continue;
        // Marked before it is returned, so the next doctor's search passes over it.
        area->SetIsAiDoctorTaked(true);
        return area;
    }
    return nullptr;
}

MedicinePickUpPosition* DiagnozeZoneDoctorManager::ReturnMedicinePickUpPosition(MedicineType type) const {
    for (MedicinePickUpPosition* point : m_MedicinePickUpPositions) {
        if (point->ReturnType() == type) return point;
    }
    return nullptr;
}

}  // namespace velmora
