/*
 * Collects drop points as they announce themselves and, on each refresh, switches every one on or
 * off by whether the player's stack holds its shelf's kind.
 */
#include "production/drop/MedicineDropPositionsManager.h"

#include "production/drop/MedicineDropIntoTable.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicineStackHolder.h"

namespace velmora {

void MedicineDropPositionsManager::OnEnable() {
    Listen(MedicineDropIntoTable::m_AddToMedicineDropManager, &MedicineDropPositionsManager::AddToList);
}

void MedicineDropPositionsManager::AddToList(MedicineDropIntoTable& point) {
    m_MedicineDropIntoTableList.emplace_back(point);
    // Gives the new point its state at once; the older ones ignore a call that changes nothing.
    ActivateMedicineDropPosition();
}

void MedicineDropPositionsManager::ActivateMedicineDropPosition() {
    for (MedicineDropIntoTable* point : m_MedicineDropIntoTableList) {
        if (m_MedicineHolder->IsHolderHaveThisMedicine(point->ReturnMedicineStackHolder().ReturnMedicineType())) {
            point->ActivateMedicineDropIntoTable();
        } else {
            point->DisableMedicineDropIntoTable();
        }
    }
}

}  // namespace velmora
