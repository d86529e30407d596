/*
 * Fills a holder's slots with pooled products and keeps a pick-up point open until the last one is
 * taken. StartSpawnMedicine leads through PlaceOne and Fly to Offer; a taker calls ReturnMedicine
 * and then TakeMedicine, which runs Withdraw once the holder is empty. Two marks on each slot
 * carry the state: m_IsFreeSlot falls as soon as a product is placed, while m_SpawnedMedicine is
 * set when it can be taken, which in some flights is later.
 */
#include "production/machines/holders/OutputHolder.h"

#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/Sounds.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/MedicinePooler.h"

namespace velmora {

using Filling = HolderStyle::Filling;
using Flight = HolderStyle::Flight;

void OutputHolder::StartSpawnMedicine() {
    if (!m_MedicinePooler) m_MedicinePooler = FindObject<MedicinePooler>();
    if (style_.filling != Filling::OneItem) {
        StartRoutine(FillSlots());
    } else if (!PlaceOne()) {
        PlacedNothing();
    } else if (ReturnSpawnedMedicineCount() == style_.offersAt || !ReturnIsFreeSpace()) {
        // With offersAt 3, five slots and nothing taken, the third product asks for the point, the
        // fourth does not, and the fifth does because no slot is left.
        ActivatePickUpPosition();
    }
}

Routine OutputHolder::FillSlots() {
    bool placed = false;
    while (PlaceOne()) {
        placed = true;
        // The wait follows the last product too: three slots at one second each reach the offer
        // after three seconds. A slot emptied during a wait is filled again.
        if (style_.filling == Filling::Batch) co_await Seconds(m_SpawnTime);
    }
    if (!ReturnIsFreeSpace()) {
        ActivatePickUpPosition();
    } else if (!placed) {
        PlacedNothing();
    }
}

// A holder with nowhere to put a product, or nothing to put there, would leave its machine waiting for a taker who
// never comes: an empty one lets the machine take its next batch.
void OutputHolder::PlacedNothing() {
    if (!empty()) return;
    // The count is checked again because a product may be placed before the deferred call runs.
    After(0, [this] {
        if (empty()) m_ActivateIngridiantSpot.Raise();
    });
}

// The slot is found first, so that a full holder takes nothing from the pool.
bool OutputHolder::PlaceOne() {
    const auto slot = std::ranges::find(m_SpawnMedicine, true, &SpawnLocation::m_IsFreeSlot);
    if (slot == m_SpawnMedicine.end() || !m_MedicinePooler) return false;
    const Transform& start = style_.flight == Flight::None ? *slot->m_SpawnLocation : NextSpawnPoint();
    Medicine* item = m_MedicinePooler->PlaceMedicine(m_MedicineType, start);
    if (!item) return false;

    // Marked only once the pool has delivered, so a failed request leaves the slot free, and
    // before the flight, so the next call picks another slot.
    slot->m_IsFreeSlot = false;
    Fly(*item, *slot);
    The::Sounds().SpawnMedicineSound(slot->m_SpawnLocation->position(), spawnSound);
    OnPlaced();
    return true;
}

// The callbacks keep references to the slot, so m_SpawnMedicine must not be resized while a
// product is on its way.
void OutputHolder::Fly(Medicine& item, SpawnLocation& slot) {
    const auto moveTo = [&](const Transform& point, Ease ease) {
        return tween::Move(item.transform(), point.position(), m_MoveTime).SetEase(ease);
    };
    switch (style_.flight) {
        case Flight::None:
            slot.m_SpawnedMedicine = item;
            break;
        case Flight::MoveThenJump:
            moveTo(NextMovePoint(), Ease::Linear).OnComplete([this, &item, &slot] { JumpToSlot(item, slot); });
            break;
        case Flight::Jump:
            JumpToSlot(item, slot);
            break;
        case Flight::Slide:
            moveTo(*slot.m_SpawnLocation, Ease::Linear).OnComplete([&item, &slot] { slot.m_SpawnedMedicine = item; });
            break;
        case Flight::Drop:
            // Unlike a slide, a drop can be taken from the start of its fall.
            moveTo(*slot.m_SpawnLocation, Ease::OutBounce);
            slot.m_SpawnedMedicine = item;
            break;
    }
}

void OutputHolder::JumpToSlot(Medicine& item, SpawnLocation& slot) {
    const Transform& place = *slot.m_SpawnLocation;
    tween::Jump(item.transform(), place.position(), style_.jumpsAtUnitPower ? 1 : m_JumpPower, 1, m_MoveTime);
    if (style_.turnsToSlot) tween::Rotate(item.transform(), place.rotation(), m_MoveTime).SetEase(Ease::Linear);
    slot.m_SpawnedMedicine = item;
}

void OutputHolder::ActivatePickUpPosition() {
    if (style_.immediate) return Offer();
    After(m_MoveTime, [this] { Offer(); });
}

// A second start for one batch asks twice, and a quick taker may have emptied the holder meanwhile.
void OutputHolder::Offer() {
    // An empty holder returns before the exchange, so a vain request does not mark an offer as
    // open.
    if (empty() || (std::exchange(offering_, true) && !style_.reoffers)) return;
    m_EndSpawnMedicine.Raise();
    m_Rugplane->ResetRugPlane();
    SwitchVolume(false);
    PopIn(*m_MedicinePickUp).OnComplete([this] { SwitchVolume(true); });
}

// Remembers the slot for TakeMedicine, which must follow. With slots 0 and 1 ready and 2 still
// sliding, it gives the product of slot 1.
Medicine* OutputHolder::ReturnMedicine() {
    m_TakedMedicine = nullptr;
    for (SpawnLocation& slot : m_SpawnMedicine) {
        if (slot.m_SpawnedMedicine) m_TakedMedicine = &slot;
    }
    return m_TakedMedicine ? m_TakedMedicine->m_SpawnedMedicine.get() : nullptr;
}

void OutputHolder::TakeMedicine() {
    // Clearing the choice makes a second take without a new ReturnMedicine do nothing.
    SpawnLocation* slot = std::exchange(m_TakedMedicine, nullptr);
    if (!slot) return;
    slot->m_SpawnedMedicine = nullptr;
    slot->m_IsFreeSlot = true;
    // Products in flight count, so the point stays open for them.
    if (empty()) Withdraw();
}

void OutputHolder::Withdraw() {
    offering_ = false;
    SwitchVolume(false);
    const Tween shrink = PopOut(*m_MedicinePickUp);
    if (style_.immediate) return m_ActivateIngridiantSpot.Raise();
    shrink.OnComplete([this] { m_ActivateIngridiantSpot.Raise(); });
}

void OutputHolder::SwitchVolume(bool on) {
    if (style_.guardsPickUp) m_MedicinePickUp->GetComponent<Collider>()->SetEnabled(on);
}

int OutputHolder::ReturnSpawnedMedicineCount() const {
    return static_cast<int>(std::ranges::count(m_SpawnMedicine, false, &SpawnLocation::m_IsFreeSlot));
}

}  // namespace velmora
