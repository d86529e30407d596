/*
 * Feeds machines by running one state handler per physics step. A trip begins with a search that
 * picks a machine with an unmet recipe entry, then chooses that entry's dispenser, collects items
 * there and hands them to the machine one by one. Items that cannot be placed go to the bin, and
 * the trip starts again from the choice of ingredient. The handlers pass work to each other only
 * through fields: the state, the walking target, the chosen machine with its recipe, and the
 * current ingredient type. Whoever changes the state to a walking one must also set the target.
 */
#include "staff/supply/AiMiniLabWorkerController.h"

#include <algorithm>
#include <utility>

#include "engine/Gameplay.h"
#include "patients/amenities/Trash.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AiMiniLabWorkerController::AiMiniLabWorker;

bool Unmet(const IgridiantNeeded& entry) {
    return !entry.IsComplete();
}

}  // namespace

AiMiniLabWorkerController::AiMiniLabWorkerController()
    : AiWorker(WorkerFrame{.scope = UpgradeScopeType::LAB_WORKER,
                           .globalTypes = {INCREASE_WALKSPEED},
                           .localTypes = {INCREASE_WALKSPEED}}) {}

void AiMiniLabWorkerController::OnPhysicsStep() {
    switch (m_AiWareHouseStates) {
        case States::FindMachineNeededToStackIngridient:
            FindMachineNeededToStackIngridient();
            break;
        case States::WichIngridientToTake:
            WichIngridientToTake();
            break;
        case States::TakeIngridient:
            TakeIngridient();
            break;
        case States::PutIngridiant:
            PutIngridiant();
            break;
        case States::DropMedicine:
            DropMedicine();
            break;
        // A parked worker only has its movement animation cancelled, again on each step; no trip
        // logic runs.
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            break;
    }
}

// Looked up afresh on each call, so a machine that is destroyed or switched off in the middle of a
// trip reads as none. The stored recipe pointer belongs to that machine, so check this for null
// before following it.
IMachine* AiMiniLabWorkerController::machine() const {
    return m_Machine && m_Machine->activeInHierarchy() ? m_Machine->GetComponent<IMachine>() : nullptr;
}

void AiMiniLabWorkerController::FindMachineNeededToStackIngridient() {
    WalkHomeWhenIdle();
    // Gives the recipe only if the object is on, carries a machine and has at least one unmet
    // entry. The same test serves the early exit and the final choice, so the two cannot disagree.
    const auto wanting = [](const Ref<GameObject>& object) -> const Recipe* {
        if (!object || !object->activeInHierarchy()) return nullptr;
        IMachine* candidate = object->GetComponent<IMachine>();
        const Recipe* recipe = candidate ? candidate->ReturnIngridientList() : nullptr;
        return recipe && std::ranges::any_of(*recipe, Unmet) ? recipe : nullptr;
    };
    if (std::ranges::none_of(m_MachineList, wanting)) {
        // No machine takes anything now: what is still carried goes to the bin.
        if (Carrying()) {
            TargetBin();
            m_AiWareHouseStates = States::DropMedicine;
        }
        return;
    }

    // Of those that want something, one at random; an idle worker draws nothing.
    m_ShuffledMachines.clear();
    for (const Ref<GameObject>& object : m_MachineList) m_ShuffledMachines.emplace_back(Random::Value(), object);
    std::ranges::stable_sort(m_ShuffledMachines, {}, &std::pair<float, Ref<GameObject>>::first);
    for (std::size_t index = 0; index < m_ShuffledMachines.size(); ++index) {
        // The shuffled order is written back into the public list. The sizes match because the
        // working list was just filled from it.
        m_MachineList[index] = m_ShuffledMachines[index].second;
    }
    for (const Ref<GameObject>& object : m_MachineList) {
        const Recipe* recipe = wanting(object);
        if (!recipe) continue;
        // The machine and its recipe are stored together; a recipe left over from another machine
        // would send the worker for the wrong ingredient.
        m_Machine = object;
        m_IngridientMachine = recipe;
        m_AiWareHouseStates = States::WichIngridientToTake;
        return;
    }
}

void AiMiniLabWorkerController::WichIngridientToTake() {
    // The count covers one trip only. Left over from the last trip, it would make the next one
    // stop collecting too early.
    m_IngridiantTaked = 0;
    // Anything still carried is handed in, or thrown away, before the next trip.
    if (Carrying()) {
        TargetMachine();
        m_AiWareHouseStates = States::PutIngridiant;
        return;
    }
    const Recipe* recipe = machine() ? m_IngridientMachine : nullptr;
    const auto entry = recipe ? std::ranges::find_if(*recipe, Unmet) : Recipe::const_iterator{};
    // The null test comes first, so the empty iterator made for a missing recipe is never
    // compared.
    if (!recipe || entry == recipe->end()) {
        m_AiWareHouseStates = States::FindMachineNeededToStackIngridient;
        return;
    }
    // Only the first unmet entry is tried: a later one waits until it is met.
    m_IngridiantType = entry->m_IngridiantType;
    for (const Ref<MedicinePickUpPosition>& point : m_MedicinePickUpPositions) {
        if (!Active(point) || point->ReturnType() != m_IngridiantType) continue;
        m_MedicinePickUpPosition = point;
        m_Target = point->ReturnAiMovePosition();
        m_AiWareHouseStates = States::TakeIngridient;
        return;
    }
    // No active dispenser offers this type. Going back to the search reshuffles the machines, so
    // another one may get its turn.
    m_AiWareHouseStates = States::FindMachineNeededToStackIngridient;
}

void AiMiniLabWorkerController::TakeIngridient() {
    if (TakeEnded()) {
        ++m_IngridiantTaked;
        const IgridiantNeeded* entry = Ingridiant();
        // The entry is read live, so deliveries by others shorten the trip. With a need of 5, a
        // sum of 2 and 2 taken, 5 - 2 - 2 = 1 and the worker collects another; after the third the
        // result is 0 and it leaves. A full holder ends the collecting too.
        const bool more = entry && entry->m_IngridiantNeed - entry->m_IngridiantSum - m_IngridiantTaked > 0 &&
                          m_MedicineHolder->ReturnEmptySpaceCount() > 0;
        if (!more) {
            TargetMachine();
            m_AiWareHouseStates = States::PutIngridiant;
        }
        return;
    }
    // While a take is under way nothing new starts; otherwise one item would be requested again on
    // each step.
    if (IsTaking() || !MovoToTarget()) return;
    MedicinePickUpPosition* point = m_MedicinePickUpPosition;
    // The dispenser may have been switched off during the walk or between two items. What was
    // already collected is still delivered.
    if (!Active(point)) {
        if (Carrying()) {
            TargetMachine();
            m_AiWareHouseStates = States::PutIngridiant;
        } else {
            m_AiWareHouseStates = States::FindMachineNeededToStackIngridient;
        }
        return;
    }
    // An empty dispenser is waited at.
    Medicine* item = point->MedicinePickUp();
    if (!item) return;
    point->TakeMedicine();
    Carry(*item);
}

void AiMiniLabWorkerController::PutIngridiant() {
    IMachine* served = machine();
    if (!served) {
        // The old target belonged to the lost machine, so it is dropped before the bin, if needed,
        // becomes the new one.
        m_Target = nullptr;
        if (Carrying()) {
            TargetBin();
            m_AiWareHouseStates = States::DropMedicine;
        } else {
            m_AiWareHouseStates = States::FindMachineNeededToStackIngridient;
        }
        return;
    }
    if (!MovoToTarget()) return;
    // The type this trip was made for goes first; other kinds are looked at only when none of it
    // is left.
    Medicine* item = m_MedicineHolder->ReturnMedicineByType(m_IngridiantType);
    if (!item) {
        // Items of another kind: those the machine takes go in, the rest to the bin.
        for (Medicine* carried : m_MedicineHolder->ReturnMedicineList()) {
            if (!carried) continue;
            if (served->IsNeededIngridiant(carried->m_MedicineType) ||
                served->IsGivingIngridient(carried->m_MedicineType)) {
                item = carried;
                break;
            }
        }
    }
    if (!item) {
        if (Carrying()) {
            TargetBin();
            m_AiWareHouseStates = States::DropMedicine;
        } else {
            m_AiWareHouseStates = States::WichIngridientToTake;
        }
        return;
    }
    const MedicineType kind = item->m_MedicineType;
    if (served->IsNeededIngridiant(kind)) {
        m_MedicineHolder->RemoveMedicineFromList(*item);
        served->GiveIngridiant(*item);
        // With items left the state stays the same, and the next step hands over the next one.
        if (!Carrying()) m_AiWareHouseStates = States::WichIngridientToTake;
    } else if (!served->IsGivingIngridient(kind)) {
        // The bin state lasts until nothing at all is carried, so one refused item ends the
        // delivery for the whole load.
        TargetBin();
        m_AiWareHouseStates = States::DropMedicine;
    }
    // Otherwise the machine is taking in another of the kind: wait.
}

void AiMiniLabWorkerController::DropMedicine() {
    // Without a bin it holds on to what it has.
    if (!Active(m_TrashBox) || !MovoToTarget()) return;
    BinFirst(*m_TrashBox);
    if (!Carrying()) m_AiWareHouseStates = States::WichIngridientToTake;
}

// Searches the live recipe for the current type on each call instead of keeping a pointer to the
// entry, and gives null once the machine is gone or the type is not listed.
const IgridiantNeeded* AiMiniLabWorkerController::Ingridiant() const {
    if (!machine() || !m_IngridientMachine) return nullptr;
    const auto entry = std::ranges::find(*m_IngridientMachine, m_IngridiantType, &IgridiantNeeded::m_IngridiantType);
    return entry == m_IngridientMachine->end() ? nullptr : &*entry;
}

void AiMiniLabWorkerController::TargetMachine() {
    IMachine* served = machine();
    m_Target = served ? &served->ReturnAiMovePosition() : nullptr;
}

void AiMiniLabWorkerController::TargetBin() {
    m_Target = m_TrashBox ? &m_TrashBox->ReturnAiMovePosition() : nullptr;
}

}  // namespace velmora
