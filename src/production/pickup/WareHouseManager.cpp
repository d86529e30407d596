/*
 * Collects pick-up points and rooms as they announce themselves through static events, and answers
 * lookups by scanning those lists in order of arrival.
 */
#include "production/pickup/WareHouseManager.h"

#include "patients/beds/RoomMedicineStackHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"

namespace velmora {

void WareHouseManager::OnEnable() {
    // Listening starts in OnEnable because MedicinePickUpWareHouse raises this from OnFirstFrame,
    // and a listener added after that would miss the point.
    Listen(MedicinePickUpWareHouse::m_AddMedicinePickUpPositionToList,
           [this](MedicinePickUpPosition& point) { m_MedicinePickUpList.emplace_back(point); });
    Listen(RoomMedicineStackHolder::m_MedicineRoomHolderAddToList,
           [this](RoomMedicineStackHolder& room) { m_MedicineStackHolderList.emplace_back(room); });
}

MedicinePickUpPosition* WareHouseManager::ReturnMedicinePickUpPosition(MedicineType kind) const {
    for (MedicinePickUpPosition* point : m_MedicinePickUpList) {
        if (point->ReturnType() == kind) return point;
    }
    return nullptr;
}

RoomMedicineStackHolder* WareHouseManager::ReturnRoomMedicineStackHolder() const {
    for (RoomMedicineStackHolder* room : m_MedicineStackHolderList) {
        for (const MedicineStackHolder* shelf : room->m_MedicineStackHolder) {
            // One needy shelf is enough to choose its room; later rooms are not compared.
            if (shelf->ReturnIsNeededMedicine()) return room;
        }
    }
    return nullptr;
}

}  // namespace velmora
