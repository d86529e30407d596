/*
 * Lights the bin's pad on entry, empties the stack into the bin once the player stands still, and
 * turns the pad off afterwards or on leaving. Babies are told apart by their MedicineType.
 */
#include "production/drop/DropMedicineIntoTrashBox.h"

#include "patients/amenities/Trash.h"
#include "production/items/MedicineHolder.h"
#include "production/player/Mover.h"
#include "production/player/Triggers.h"

namespace velmora {

// An inclusive range test: it holds only while the baby kinds stay next to each other in the enum.
bool DropMedicineIntoTrashBox::IsChildInList(MedicineType kind) {
    return kind >= MedicineType::BlanketChild && kind <= MedicineType::BlanketChildD;
}

bool DropMedicineIntoTrashBox::HasLoadToBin() const {
    return !m_MedicineHolder->empty() && !IsChildInList(m_MedicineHolder->ReturnMedicineList().front()->m_MedicineType);
}

void DropMedicineIntoTrashBox::OnTriggerEnter(Collider& other) {
    if (auto* bin = Tagged<Trash>(other, tags::kTrash); bin && HasLoadToBin()) bin->ActivateRugPlane();
}

void DropMedicineIntoTrashBox::OnTriggerStay(Collider& other) {
    auto* bin = Tagged<Trash>(other, tags::kTrash);
    if (!bin || !m_Mover->IsStanding() || !HasLoadToBin()) return;

    // A copy is walked because each removal changes the holder's own list.
    for (Medicine* item : std::vector(m_MedicineHolder->ReturnMedicineList())) {
        if (IsChildInList(item->m_MedicineType)) continue;
        m_MedicineHolder->RemoveMedicineFromList(*item);
        bin->MoveMedicineToTrashBox(*item);
    }
    bin->DiActivateRugPlane();
}

void DropMedicineIntoTrashBox::OnTriggerExit(Collider& other) {
    if (auto* bin = Tagged<Trash>(other, tags::kTrash)) bin->DiActivateRugPlane();
}

}  // namespace velmora
