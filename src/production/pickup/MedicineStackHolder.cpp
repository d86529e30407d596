/*
 * Keeps a shelf's items in fixed slots and its label in step with them. Items go into the first
 * empty slot and are offered from the last filled one, and each change ends in a rewrite of the
 * label. Nothing is stored as a number: count() reads the slots each time, so the slots alone
 * decide what is full, empty or needed.
 */
#include "production/pickup/MedicineStackHolder.h"

#include <fmt/core.h>

#include "engine/Gameplay.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/RugPlane.h"
#include "presentation/widgets/UIBarTimer.h"

namespace velmora {
namespace {

constexpr float kReadyDelay = 0.5f;
constexpr float kShelvingSeconds = 0.35f;

bool IsFilled(const MedicineStack& slot) {
    return slot.m_SpawnedMedicine != nullptr;
}

}  // namespace

void MedicineStackHolder::OnCreate() {
    After(kReadyDelay, [this] {
        m_StackIsReady = true;
        // Hiding may have been asked for during the delay, before there was a label to switch off.
        if (!countHidden_) m_LabelMedicineCount = LabelManager::Instance()->ReturnLabel(m_LabelMedicineCountEnum);
        MedicineCountText();
    });
}

Medicine* MedicineStackHolder::MedicinePickUp() const {
    if (!m_StackIsReady) return nullptr;
    // Searched from the back: with slots 1 to 4 filled, the item in slot 4 is offered, and
    // AddMedicine() fills that slot next once it is empty.
    const auto slot = std::find_if(m_MedicineStackHolder.rbegin(), m_MedicineStackHolder.rend(), IsFilled);
    return slot == m_MedicineStackHolder.rend() ? nullptr : slot->m_SpawnedMedicine.get();
}

void MedicineStackHolder::TakeMedicine(Medicine& item) {
    for (MedicineStack& slot : m_MedicineStackHolder) {
        if (slot.m_SpawnedMedicine == &item) slot.m_SpawnedMedicine = nullptr;
    }
    MedicineCountText();
}

void MedicineStackHolder::AddMedicine(Medicine& item) {
    const auto slot = std::ranges::find_if_not(m_MedicineStackHolder, IsFilled);
    if (slot == m_MedicineStackHolder.end()) return;
    // The slot is claimed before the flight starts, so an item still in the air counts, and the
    // next one gets another slot.
    slot->m_SpawnedMedicine = item;
    MedicineCountText();

    Transform& body = item.transform();
    // Tweens left from the item's last place would fight the new flight. The parent is set first
    // because the moves below are local: zero then means the slot itself.
    tween::Kill(body);
    body.SetParent(*slot->m_SpawnLocation);
    body.SetLocalScale(1);
    tween::LocalMove(body, kZero, kShelvingSeconds).SetEase(Ease::OutBack);
    tween::LocalRotate(body, kNoRotation, kShelvingSeconds).SetEase(Ease::OutBack);
}

int MedicineStackHolder::count() const {
    return static_cast<int>(std::ranges::count_if(m_MedicineStackHolder, IsFilled));
}

void MedicineStackHolder::ActivateRugPlane() {
    if (!std::exchange(padLit_, true)) m_RugPlane->ActivateRugPlane();
}

void MedicineStackHolder::DiActivateRugPlane() {
    if (std::exchange(padLit_, false)) m_RugPlane->DiActivateRugPlane();
}

void MedicineStackHolder::DisableLabelCount() {
    countHidden_ = true;
    if (m_LabelMedicineCount) m_LabelMedicineCount->gameObject().SetActive(false);
}

void MedicineStackHolder::MedicineCountText() {
    // There is no label before the shelf is ready or when the count was hidden early. Changes made
    // until then are caught up by the call in OnCreate().
    if (!m_LabelMedicineCount) return;
    m_LabelMedicineCount->transform().SetPosition(m_LabelMedicineCountEnumPosition->position());
    if (auto* bar = m_LabelMedicineCount->GetComponent<UIBarTimer>()) {
        bar->SetTextString(fmt::format("{}/{}", count(), m_MedicineStackHolder.size()));
    }
}

}  // namespace velmora
