/*
 * Carries a supply pile from its drop-in to its removal, and saves how many items were taken.
 * Enabling loads the record first: a used-up pile vanishes at once, any other waits for its shelf,
 * takes off what was taken earlier, and polls until the shelf is empty.
 */
#include "production/pickup/CheckToDestroyObject.h"

#include "engine/Gameplay.h"
#include "production/pickup/MedicineStackHolder.h"

namespace velmora {
namespace {

constexpr float kPollInterval = 0.1f;
constexpr float kLingerSeconds = 0.6f;
constexpr PopOptions kDropIn{.from = 0.4f, .lift = 1.35f};

}  // namespace

void CheckToDestroyObject::OnEnable() {
    Load();
    if (m_IsUnlocked) return Vanish();
    StartRoutine(WatchShelf());
}

void CheckToDestroyObject::OnPause(bool paused) {
    if (paused) SaveCount();
}

void CheckToDestroyObject::ActivateObject() {
    // This may run before the pile was ever enabled, so the record is read here too, or a used-up
    // pile would drop in again.
    Load();
    if (!m_IsUnlocked && !std::exchange(m_IsActivate, true)) PopIn(transform(), kDropIn);
}

SaveState CheckToDestroyObject::CaptureState() const {
    return {{"IsPurchare", m_IsUnlocked}, {"MedicineCount", m_HowMuchUsedMedicine}};
}

void CheckToDestroyObject::RestoreState(const SaveState& state) {
    const bool usedUp = state.GetBool("IsPurchare");
    m_HowMuchUsedMedicine = state.GetInt("MedicineCount", 0);
    m_IsUnlocked = usedUp;
}

Routine CheckToDestroyObject::WatchShelf() {
    // The shelf offers nothing until it is ready, and an empty one never will, hence the second
    // condition.
    co_await Until([this] { return m_MedicineStackHolder->MedicinePickUp() || m_MedicineStackHolder->IsEmpty(); });
    TakeOffUsedItems();
    while (!m_MedicineStackHolder->IsEmpty()) co_await Seconds(kPollInterval);
    UseUp(kLingerSeconds);
}

void CheckToDestroyObject::TakeOffUsedItems() {
    // Enabling again restarts the routine, and the same items must not come off twice.
    if (std::exchange(restored_, true)) return;
    for (int taken = 0; taken < m_HowMuchUsedMedicine && m_MedicineStackHolder->IsMedicine(); ++taken) {
        Medicine& item = *m_MedicineStackHolder->MedicinePickUp();
        m_MedicineStackHolder->TakeMedicine(item);
        item.gameObject().SetActive(false);
    }
}

void CheckToDestroyObject::SaveCount() {
    if (!restored_) return;
    // Nothing is restocked, so empty slots are items taken: 4 filled of 6 saves 2.
    const int used = m_MedicineStackHolder->ReturnHowMuchNeedMedicine();
    if (std::exchange(m_HowMuchUsedMedicine, used) != used) Save();
}

void CheckToDestroyObject::UseUp(float delay) {
    // Saved before the animation, so quitting during the delay still leaves the pile used up.
    m_IsUnlocked = true;
    Save();
    PopOut(transform()).SetDelay(delay).OnComplete([this] { Vanish(); });
}

void CheckToDestroyObject::Vanish() {
    m_MedicineStackHolder->DisableLabelCount();
    gameObject().SetActive(false);
}

}  // namespace velmora
