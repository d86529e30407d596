/*
 * Turns the player's presence at the desk into steps of its waiting bar, and puts the item it
 * finally answers into the player's stack.
 */
#include "production/pickup/MedicinePickUpFromTable.h"

#include "production/items/MedicineHolder.h"
#include "production/pickup/ItemPickUpPositionFromDesk.h"
#include "production/player/Mover.h"
#include "production/player/Triggers.h"

namespace velmora {
namespace {

// Shelves carry the same tag, so it is the component asked for that singles out a desk.
ItemPickUpPositionFromDesk* DeskOf(const Collider& volume) {
    return Tagged<ItemPickUpPositionFromDesk>(volume, tags::kMedicinePickUpFromTable);
}

}  // namespace

void MedicinePickUpFromTable::OnTriggerEnter(Collider& other) {
    if (auto* desk = DeskOf(other); desk && m_MedicineHolder->IsEmptySlot()) desk->ActivateLabel();
}

void MedicinePickUpFromTable::OnTriggerStay(Collider& other) {
    auto* desk = DeskOf(other);
    // Moving or having a full stack only pauses the wait. The time gathered is kept until the
    // player leaves.
    if (!desk || !m_MedicineHolder->IsEmptySlot() || !m_Mover->IsStanding()) return;
    if (Medicine* item = desk->MedicinePickUp(m_MedicinePickUpSpeed)) m_MedicineHolder->AddMedicine(*item);
}

void MedicinePickUpFromTable::OnTriggerExit(Collider& other) {
    if (auto* desk = DeskOf(other)) desk->DiActivateLabel();
}

}  // namespace velmora
