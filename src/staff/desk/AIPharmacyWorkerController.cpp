/*
 * Fills the desk piles in rounds of two halves. The first half visits each source whose pile has
 * room and marks its pair with m_Taked; the second walks the marked pairs and unloads.
 * m_TakedMedicine links the halves: it is set by the first item taken and lets CheckIsNeedMedicine
 * switch to delivery once no further source is worth a visit. The current pair is kept as an
 * index, with -1 for none.
 */
#include "staff/desk/AIPharmacyWorkerController.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/TableMedicineHolder.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using States = AIPharmacyWorkerController::PharmacyStates;

}  // namespace

AIPharmacyWorkerController::AIPharmacyWorkerController()
    : AiWorker(WorkerFrame{.unlockBurst = false, .rushHourWalk = false, .arrivalRadius = 0.1f}) {}

void AIPharmacyWorkerController::OnUpdate() {
    switch (m_PharmacyStates) {
        case States::CheckIsNeedMedicine:
            CheckIsNeedMedicine();
            break;
        case States::GoToTakeMedicine:
            GoToTakeMedicine();
            break;
        case States::CheckToPlaceMedicineIntoTable:
            CheckToPlaceMedicineIntoTable();
            break;
        case States::GoToPlaceMedicine:
            GoToPlaceMedicine();
            break;
    }
}

// Empty entries in the stack are skipped, so only items really present count against a pile's
// room.
int AIPharmacyWorkerController::CarriedOf(MedicineType kind) const {
    return static_cast<int>(std::ranges::count_if(m_MedicineHolder->ReturnMedicineList(), [kind](const auto& item) {
        return item && item->m_MedicineType == kind;
    }));
}

bool AIPharmacyWorkerController::WantsMore(const MedicinePickUpHold& pair) const {
    const MedicinePickUpPosition* source = pair.m_MedicinePickUpPosition;
    const TableMedicineHolder* pile = pair.m_TableMedicineHolder;
    if (!source || !pile || !source->gameObject().activeInHierarchy() || !m_MedicineHolder->IsEmptySlot()) return false;
    // Items in hand count as if already on the pile, which stops the worker from fetching more
    // than fits. With 10 places, 7 items on the pile and 2 carried, room is 1; after one more take
    // it is 0.
    const int room = pile->m_MaxmimumMedicinePlace - pile->count() - CarriedOf(pile->ReturnMedicineType());
    return room > 0 && source->MedicinePickUp();
}

void AIPharmacyWorkerController::CheckIsNeedMedicine() {
    for (std::size_t index = 0; index < m_MedicinePickUpHold.size(); ++index) {
        MedicinePickUpHold& pair = m_MedicinePickUpHold[index];
        // A source with nothing to take now would keep the worker from every other one.
        if (pair.m_Taked || !WantsMore(pair)) continue;
        m_Target = pair.m_MedicinePickUpPosition->ReturnAiMovePosition();
        m_TargetMedicinePickUpHold = static_cast<int>(index);
        m_HowMuchTakedMedicineOneIndex = 0;
        pair.m_Taked = true;
        m_PharmacyStates = States::GoToTakeMedicine;
        return;
    }
    // Reached when no unmarked pair wants anything. With nothing taken this round the worker goes
    // home; otherwise the flag is cleared for the next round and delivery starts.
    if (!m_TakedMedicine) return WalkHomeWhenIdle();
    m_TakedMedicine = false;
    m_PharmacyStates = States::CheckToPlaceMedicineIntoTable;
}

void AIPharmacyWorkerController::GoToTakeMedicine() {
    MedicinePickUpHold* pair = Pair();
    if (!pair || !MovoToTarget()) return;
    if (IsTaking()) return;
    TakeEnded();
    // The count starts at 0 for each source, so a capacity of 2 allows takes at 0 and 1 and stops
    // at 2. WantsMore is asked again before every take, because the source or the pile may have
    // changed meanwhile.
    const bool more = m_HowMuchTakedMedicineOneIndex < m_OneMedicinePickUpCapacity && WantsMore(*pair);
    if (!more) {
        // Nothing was had here after all: the pair is free for the next round.
        if (m_HowMuchTakedMedicineOneIndex == 0) pair->m_Taked = false;
        m_PharmacyStates = States::CheckIsNeedMedicine;
        return;
    }
    MedicinePickUpPosition& source = *pair->m_MedicinePickUpPosition;
    // Not null here: WantsMore has just returned true, which includes an item on offer.
    Medicine& item = *source.MedicinePickUp();
    source.TakeMedicine();
    Carry(item);
    ++m_HowMuchTakedMedicineOneIndex;
    m_TakedMedicine = true;
}

void AIPharmacyWorkerController::CheckToPlaceMedicineIntoTable() {
    for (int index = static_cast<int>(m_MedicinePickUpHold.size()) - 1; index >= 0; --index) {
        MedicinePickUpHold& pair = m_MedicinePickUpHold[index];
        if (!pair.m_Taked) continue;
        // Clearing the mark as the pair is chosen makes the next call move on. With pairs 0 and 2
        // marked, 2 is served, then 0, and the third call finds none and starts a new round.
        pair.m_Taked = false;
        if (!pair.m_TableMedicineHolder) continue;
        m_Target = pair.m_TableMedicineHolder->ReturnMovePosition();
        m_TargetMedicinePickUpHold = index;
        m_PharmacyStates = States::GoToPlaceMedicine;
        return;
    }
    m_TargetMedicinePickUpHold = -1;
    m_PharmacyStates = States::CheckIsNeedMedicine;
}

void AIPharmacyWorkerController::GoToPlaceMedicine() {
    MedicinePickUpHold* pair = Pair();
    if (!pair || !MovoToTarget()) return;
    TableMedicineHolder& pile = *pair->m_TableMedicineHolder;
    // Everything that fits is put down in one frame. The loop ends when the pile is full or no
    // item of its kind is left in the stack.
    while (pile.IsEmptyMedicinePlaceSlot()) {
        Medicine* item = m_MedicineHolder->ReturnMedicineByType(pile.ReturnMedicineType());
        if (!item) break;
        m_MedicineHolder->RemoveMedicineFromList(*item);
        pile.AddMedicine(*item);
    }
    m_PharmacyStates = States::CheckToPlaceMedicineIntoTable;
}

}  // namespace velmora
