/*
 * Keeps a row of slots stocked from a pool. The first fill runs through without pauses; after
 * that, a take starts a routine that waits, fills one slot and repeats until no slot is free or
 * the pool gives nothing. ReturnMedicine only points at an item and remembers its slot, so
 * TakeMedicine has to follow it to empty that slot.
 */
#include "production/pickup/SpawnMedicine.h"

#include "engine/Gameplay.h"
#include "production/items/MedicinePooler.h"

namespace velmora {
namespace {

constexpr float kFirstFillDelay = 0.8f;

bool IsFilled(const SpawnMedicine::SpawnLocation& slot) {
    return slot.m_SpawnedMedicine != nullptr;
}

}  // namespace

void SpawnMedicine::OnFirstFrame() {
    m_MedicinePooler = FindObject<MedicinePooler>();
    After(kFirstFillDelay, [this] {
        while (FillOneSlot()) {
        }
    });
}

Medicine* SpawnMedicine::ReturnMedicine() {
    const auto slot = std::ranges::find_if(m_SpawnMedicine, IsFilled);
    m_TakedMedicine = slot == m_SpawnMedicine.end() ? nullptr : &*slot;
    return m_TakedMedicine ? m_TakedMedicine->m_SpawnedMedicine.get() : nullptr;
}

void SpawnMedicine::TakeMedicine() {
    if (!m_TakedMedicine) return;
    // The exchange forgets the remembered slot, so a second call without a new ReturnMedicine does
    // nothing.
    std::exchange(m_TakedMedicine, nullptr)->m_SpawnedMedicine = nullptr;
    StartSpawn();
}

void SpawnMedicine::StartSpawn() {
    if (!refill_.running()) refill_ = StartRoutine(Refill());
}

bool SpawnMedicine::ReturnIsFreeSpace() const {
    return !std::ranges::all_of(m_SpawnMedicine, IsFilled);
}

Routine SpawnMedicine::Refill() {
    do {
        // The wait also follows the last successful fill, so a take during it is served by the
        // routine already running.
        co_await Seconds(m_SpawnTime);
    } while (FillOneSlot());
}

bool SpawnMedicine::FillOneSlot() {
    const auto slot = std::ranges::find_if_not(m_SpawnMedicine, IsFilled);
    if (slot == m_SpawnMedicine.end()) return false;
    Medicine* item = m_MedicinePooler->PlaceMedicine(m_MedicineType, *slot->m_SpawnLocation);
    if (!item) return false;

    PopIn(item->transform());
    slot->m_SpawnedMedicine = item;
    return true;
}

}  // namespace velmora
