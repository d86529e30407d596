/*
 * Moves items between the player's stack and the spots the player stands in, driven by trigger
 * callbacks. Entering a pick-up point or shelf goes through Arrive(), each step inside it through
 * Reach(), which answers an item only when stack, stance, timer and space all allow it, and
 * leaving resets the timer and the pad. Drop points go to Shelve() instead, which empties matching
 * items onto their shelf in one step.
 */
#include "production/pickup/MedicinePickUp.h"

#include <type_traits>

#include "engine/Gameplay.h"
#include "production/drop/MedicineDropIntoTable.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"
#include "production/player/PlayerHints.h"
#include "production/player/Triggers.h"

namespace velmora {
namespace {

constexpr const char* kNoSpace = "NO SPACE";
/// How long a player who has just filled their stack may linger before being told.
constexpr float kHintGrace = 1;
constexpr float kPadFlash = 0.2f;

template <class Source>
void Leave(Source& source) {
    source.ResetMedicinePickTime();
    source.DiActivateRugPlane();
}

}  // namespace

template <class Source>
void MedicinePickUp::Arrive(Source& source, Ref<Source>& current) {
    m_HintActivated = m_MedicineTaked = false;
    m_HintShowTime = kHintGrace;
    // With a full stack the spot is not made current and its pad stays dark, but the hint state
    // above is already reset for it.
    if (!m_MedicineHolder->IsEmptySlot()) return;

    // Volumes can overlap, so the earlier spot may not have seen an exit yet. Its timer and pad
    // are reset before the new one takes its place.
    if (current) Leave(*current);
    current = source;
    if (source.MedicinePickUp()) source.ActivateRugPlane();
}

// Answers the item that the player may take from the source in this step.
template <class Source>
Medicine* MedicinePickUp::Reach(Source& source) {
    if (!m_MedicineHolder->IsEmptySlot()) {
        RemindOfFullStack();
        source.DiActivateRugPlane();
        return nullptr;
    }
    if (!HandsAreFree()) return nullptr;

    // This is only a peek: the item stays with its source until the caller takes it. The timer is
    // not advanced while there is no item, or while the player moves or pushes a stretcher.
    Medicine* item = source.MedicinePickUp();
    if (!item) source.DiActivateRugPlane();
    if (!item || !source.PickUpMedicineTimer(Time::delta())) return nullptr;
    // Only a pick-up point keeps an ingredient to an empty stack; a shelf asks for room alone.
    if (Fits(*item, std::is_same_v<Source, MedicinePickUpPosition>)) return item;

    if (!m_HintActivated) m_PlayerHints->LabelActivationWithDisapear(kNoSpace);
    return nullptr;
}

void MedicinePickUp::OnTriggerEnter(Collider& other) {
    if (auto* point = Tagged<MedicinePickUpPosition>(other, tags::kMedicinePickUp)) {
        Arrive(*point, m_MedicinePickUpPosition);
    } else if (auto* shelf = Tagged<MedicineStackHolder>(other, tags::kMedicinePickUpFromTable)) {
        Arrive(*shelf, m_MedicineStackHolder);
    }
}

void MedicinePickUp::OnTriggerStay(Collider& other) {
    if (auto* point = Tagged<MedicinePickUpPosition>(other, tags::kMedicinePickUp)) {
        if (Medicine* item = Reach(*point)) {
            Carry(*item);
            point->TakeMedicine();
        }
    } else if (auto* shelf = Tagged<MedicineStackHolder>(other, tags::kMedicinePickUpFromTable)) {
        // Set on each step inside, even with a full stack, so Shelve() knows of the shelf whether
        // or not anything can be taken.
        m_MedicinePick = shelf;
        if (Medicine* item = Reach(*shelf)) {
            Carry(*item);
            shelf->TakeMedicine(*item);
        }
    } else if (auto* dropPoint = Tagged<MedicineDropIntoTable>(other, tags::kMedicineDropIntoTable)) {
        Shelve(*dropPoint);
    }
}

void MedicinePickUp::OnTriggerExit(Collider& other) {
    if (auto* point = Tagged<MedicinePickUpPosition>(other, tags::kMedicinePickUp)) {
        m_PlayerHints->DisableLabel();
        Leave(*point);
    } else if (auto* shelf = Tagged<MedicineStackHolder>(other, tags::kMedicinePickUpFromTable)) {
        m_PlayerHints->DisableLabel();
        Leave(*shelf);
        m_MedicinePick = nullptr;
    }
}

bool MedicinePickUp::HandsAreFree() const {
    return !playerController->IsPushingStretcher() && m_Mover->IsStanding();
}

bool MedicinePickUp::Fits(const Medicine& item, bool ingredientAlone) const {
    if (ingredientAlone && item.IsIngredient()) return m_MedicineHolder->empty();
    // An item needing 2 slots does not fit with 1 left, even though IsEmptySlot() let the player
    // get this far.
    return m_MedicineHolder->ReturnEmptySpaceCount() >= item.SlotSpaceRequirement;
}

void MedicinePickUp::RemindOfFullStack() {
    // A player who has taken nothing since arriving is told at once. One who filled the stack here
    // is told once, after the 1 second of grace has run down.
    if (!m_MedicineTaked || (!m_HintActivated && m_HintShowTime <= 0)) {
        m_HintActivated = true;
        m_PlayerHints->LabelActivationWithDisapear(kNoSpace);
    }
    m_HintShowTime -= Time::delta();
}

void MedicinePickUp::Carry(Medicine& item) {
    m_MedicineTaked = true;
    m_MedicineHolder->AddMedicine(item);
}

void MedicinePickUp::Shelve(MedicineDropIntoTable& point) {
    // A supply pile vanishes from under the player without an exit, so being at a shelf ends with the shelf.
    const bool atShelf = m_MedicinePick && m_MedicinePick->activeAndEnabled();
    if (atShelf || !m_MedicineHolder->IsAnimationEnded() || !HandsAreFree()) return;

    MedicineStackHolder& shelf = point.ReturnMedicineStackHolder();
    const MedicineType kind = shelf.ReturnMedicineType();
    // Asked afresh for each item, as every move changes both sides: with 3 empty slots and 5
    // matching items, 3 are shelved and 2 stay in the stack.
    const auto nextItem = [&] {
        return shelf.ReturnIsNeededMedicine() ? m_MedicineHolder->ReturnMedicineByType(kind) : nullptr;
    };
    // Without this the pad would flash on every step that has nothing to shelve.
    if (!nextItem()) return;

    point.ActivateRugPlane();
    while (Medicine* item = nextItem()) {
        m_CheckDropIntoTableTask.Raise(kind);
        // Taken out of the stack before the shelf gets it, so the item never belongs to both. The
        // loop ends only because each pass shrinks the stack and fills a slot.
        m_MedicineHolder->RemoveMedicineFromList(*item);
        shelf.AddMedicine(*item);
    }
    tween::DelayedCall(point, kPadFlash, [&point] { point.DiActivateRugPlane(); });
}

}  // namespace velmora
