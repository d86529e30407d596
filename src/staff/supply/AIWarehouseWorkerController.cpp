/*
 * Moves medicine from trays to shelves in a per-frame state machine: choose a tray, collect up to
 * the trip's amount, then unload shelf by shelf. WhereToPutMedicine is the hub of the unloading;
 * PutMedicine and DropMedicine come back to it when their destination no longer serves. The
 * medicine holder is the shared truth, since its contents decide whether a new trip may start.
 * When no tray can help, the search turns to asking for a medicine, and
 * m_MedicineNeedPickUpPosition remembers what is being asked for.
 */
#include "staff/supply/AIWarehouseWorkerController.h"

#include "engine/Gameplay.h"
#include "patients/amenities/Trash.h"
#include "presentation/labels/Label.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/pickup/WareHouseNeedMedicineLabels.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AIWarehouseWorkerController::AiWareHouseStates;

/// A tray is there to be asked for once its machine stands, whether or not it offers anything now.
bool MachineStands(const MedicinePickUpPosition& output) {
    // The parent is tested, not the tray itself, which may be off while its machine is there. A
    // tray without a parent does not count.
    const GameObject* machine = output.transform().parent();
    return machine && machine->activeInHierarchy();
}

}  // namespace

AIWarehouseWorkerController::AIWarehouseWorkerController()
    : AiLabelledWorker(WorkerFrame{.scope = UpgradeScopeType::STORAGE_WORKER,
                                   .globalTypes = {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED},
                                   .localTypes = {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED}},
                       LabelEnum::WareHouseWorkerNeedMedicineLabel) {}

void AIWarehouseWorkerController::OnCreate() {
    AiLabelledWorker::OnCreate();
    if (m_Label) m_WareHouseNeedMedicineLabel = m_Label->GetComponent<WareHouseNeedMedicineLabels>();
}

void AIWarehouseWorkerController::OnUpdate() {
    KeepLabelOver();
    switch (m_AiWareHouseStates) {
        case States::FindNeededMedicineToStack:
            FindNeededMedicineToStack();
            break;
        case States::WichMedicineToTake:
            break;
        case States::TakeMedicine:
            TakeMedicine();
            break;
        case States::WhereToPutMedicine:
            WhereToPutMedicine();
            break;
        case States::PutMedicine:
            PutMedicine();
            break;
        case States::DropMedicine:
            DropMedicine();
            break;
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            break;
    }
}

void AIWarehouseWorkerController::FindNeededMedicineToStack() {
    // Whatever is still carried is put away before a new trip.
    if (Carrying()) {
        m_AiWareHouseStates = States::WhereToPutMedicine;
        return;
    }
    // While a medicine is being asked for, the worker belongs at the asking spot, so it is not
    // sent home.
    if (!m_MedicineNeedPickUpPosition) WalkHomeWhenIdle();

    MedicinePickUpPosition* chosen = nullptr;
    int most = 0;
    for (const Ref<MedicinePickUpPosition>& output : m_MedicinePickUpPositions) {
        if (!Active(output)) continue;
        for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolders) {
            if (!Active(shelf) || shelf->ReturnMedicineType() != output->ReturnType()) continue;
            // Starting from 0 and comparing strictly passes over full shelves, and on a tie the
            // pair found first stays chosen.
            if (shelf->ReturnHowMuchNeedMedicine() > most) {
                most = shelf->ReturnHowMuchNeedMedicine();
                chosen = output;
            }
        }
    }
    if (!chosen) {
        // A walk under way is finished first; asking begins once there is no target.
        if (m_Target) {
            MovoToTarget();
        } else {
            AskForMissingMedicine();
        }
        return;
    }

    // A trip is for what the type's first shelf lacks; when that one is full, for what the chosen shelf lacks.
    m_HowMuchTakeMedicine = 0;
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolders) {
        if (shelf && shelf->ReturnMedicineType() == chosen->ReturnType()) {
            m_HowMuchTakeMedicine = shelf->ReturnHowMuchNeedMedicine();
            break;
        }
    }
    // Shelves of one type lacking 2 and 5 make a trip for 2, which ShelfWithRoom sends to the
    // first. Once that one is full its need is 0, and the next trip is for 5. Since a chosen tray
    // implies most above 0, the amount is at least 1.
    if (m_HowMuchTakeMedicine <= 0) m_HowMuchTakeMedicine = most;
    if (m_Label) m_Label->DisableLabel();
    m_MedicineNeedPickUpPosition = nullptr;
    m_MedicinePicked = 0;
    m_MedicinePickUpPosition = chosen;
    m_Target = chosen->ReturnAiMovePosition();
    m_AiWareHouseStates = States::TakeMedicine;
}

void AIWarehouseWorkerController::AskForMissingMedicine() {
    MedicinePickUpPosition* wanted = nullptr;
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolders) {
        // A lacking shelf whose machine does not stand is passed over, and the next lacking shelf
        // is tried.
        if (!Active(shelf) || !shelf->ReturnIsNeededMedicine()) continue;
        for (const Ref<MedicinePickUpPosition>& output : m_MedicinePickUpPositions) {
            if (output && MachineStands(*output) && output->ReturnType() == shelf->ReturnMedicineType()) {
                wanted = output;
                break;
            }
        }
        if (wanted) break;
    }
    if (!wanted) {
        m_MedicineNeedPickUpPosition = nullptr;
        return;
    }
    // This runs again on later frames while the need lasts; the early return keeps the label and
    // the target from being set anew for the same tray.
    if (wanted == m_MedicineNeedPickUpPosition.get()) return;
    m_MedicineNeedPickUpPosition = wanted;
    if (m_Label) m_Label->LabelActivation(*m_LabelPosition);
    if (m_WareHouseNeedMedicineLabel) m_WareHouseNeedMedicineLabel->ActivateIconSprite(wanted->ReturnType());
    m_Target = m_NeedMedicineMovePosition;
}

void AIWarehouseWorkerController::TakeMedicine() {
    MedicinePickUpPosition* output = m_MedicinePickUpPosition;
    if (TakeEnded()) {
        ++m_MedicinePicked;
        // Another item needs a free slot, a tray still on with something to give, and an amount
        // not yet reached. The count rises by one from 0, so the inequality is enough: on a trip
        // for 3 it stops after the third item.
        const bool more = m_MedicineHolder->IsEmptySlot() && Active(output) && output->MedicinePickUp() &&
                          m_MedicinePicked != m_HowMuchTakeMedicine;
        if (!more) m_AiWareHouseStates = States::WhereToPutMedicine;
        return;
    }
    if (IsTaking()) return;
    // Without a tray there is nowhere to walk, so the step falls through to the branch for a
    // missing item.
    if (output && !MovoToTarget()) return;
    Medicine* item = Active(output) ? output->MedicinePickUp() : nullptr;
    if (!item) {
        // Run dry: what was taken so far is put away.
        m_Target = nullptr;
        m_AiWareHouseStates = Carrying() ? States::WhereToPutMedicine : States::FindNeededMedicineToStack;
        return;
    }
    output->TakeMedicine();
    Carry(*item);
}

void AIWarehouseWorkerController::WhereToPutMedicine() {
    for (const Ref<Medicine>& item : m_MedicineHolder->ReturnMedicineList()) {
        if (!item) continue;
        // Items are tried in the order they are held, and one that fits no shelf does not hold
        // back those behind it. The bin comes into question after the whole load has failed.
        if (MedicineStackHolder* shelf = ShelfWithRoom(item->m_MedicineType)) {
            m_MedicineStackHolder = shelf;
            m_Target = shelf->ReturnAiMovePosition();
            m_AiWareHouseStates = States::PutMedicine;
            return;
        }
    }
    if (!Carrying()) {
        m_AiWareHouseStates = States::FindNeededMedicineToStack;
        return;
    }
    // Nothing carried fits a shelf. Without a bin it waits for room.
    if (!Active(m_TrashBox)) return;
    m_Target = m_TrashBox->ReturnAiMovePosition();
    m_AiWareHouseStates = States::DropMedicine;
}

void AIWarehouseWorkerController::PutMedicine() {
    MedicineStackHolder* shelf = m_MedicineStackHolder;
    // Tested before walking on, as the shelf may be switched off during the walk; another place is
    // then sought for the load.
    if (!Active(shelf)) {
        m_AiWareHouseStates = States::WhereToPutMedicine;
        return;
    }
    if (!MovoToTarget()) return;
    Medicine* item = m_MedicineHolder->ReturnMedicineByType(shelf->ReturnMedicineType());
    // One item is shelved per pass. With 3 carried and room for 2, two passes fill the shelf and
    // the third finds it full, so a new place is sought for the last item.
    if (!item || !shelf->ReturnIsNeededMedicine()) {
        m_AiWareHouseStates = States::WhereToPutMedicine;
        return;
    }
    m_MedicineHolder->RemoveMedicineFromList(*item);
    shelf->AddMedicine(*item);
    if (!Carrying()) m_AiWareHouseStates = States::FindNeededMedicineToStack;
}

void AIWarehouseWorkerController::DropMedicine() {
    if (!Active(m_TrashBox)) {
        m_AiWareHouseStates = States::WhereToPutMedicine;
        return;
    }
    if (!MovoToTarget()) return;
    // The load is binned one item per pass, and shelves are not consulted again unless the bin
    // goes off, so room that opens up meanwhile does not save the rest.
    BinFirst(*m_TrashBox);
    if (!Carrying()) m_AiWareHouseStates = States::FindNeededMedicineToStack;
}

MedicineStackHolder* AIWarehouseWorkerController::ShelfWithRoom(MedicineType kind) const {
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolders) {
        // The first match wins, not the emptiest shelf, so goods may end up on another shelf than
        // the one that prompted the trip.
        if (Active(shelf) && shelf->ReturnIsNeededMedicine() && shelf->ReturnMedicineType() == kind) return shelf;
    }
    return nullptr;
}

}  // namespace velmora
