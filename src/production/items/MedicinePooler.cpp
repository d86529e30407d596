/*
 * Serves a take from the items spawned earlier, and builds another from the kind's template when
 * none is free. An item's own active flag is the whole record of its being free, so a taken item
 * that is still switched off would be handed out again by the next take of its kind.
 */
#include "production/items/MedicinePooler.h"

#include "engine/tween/Tween.h"

namespace velmora {

Medicine* MedicinePooler::ReturnMedicine(MedicineType kind) {
    Medicine* item = FindFree(kind);
    if (!item) item = MakeCopy(kind);
    if (!item) return nullptr;

    // Its last holder may have left it anywhere, and at any size.
    tween::Kill(item->transform());
    item->transform().SetParent(nullptr);
    OnLabelTakeFromPool(*item);
    item->SetPool(this);
    return item;
}

Medicine* MedicinePooler::PlaceMedicine(MedicineType kind, const Transform& place) {
    Medicine* item = ReturnMedicine(kind);
    if (!item) return nullptr;
    item->transform().PlaceAt(place);
    item->gameObject().SetActive(true);
    return item;
}

void MedicinePooler::OnMedicineReturnToPool(Medicine& item) {
    item.gameObject().SetActive(false);
}

void MedicinePooler::OnLabelTakeFromPool(Medicine& item) {
    item.transform().SetLocalScale(1);
}

Medicine* MedicinePooler::FindFree(MedicineType kind) const {
    for (Medicine* item : m_MedicineSpawnedList) {
        // The item's own flag decides: one in a hidden stack is still in use.
        if (item && item->m_MedicineType == kind && !item->gameObject().activeSelf()) return item;
    }
    return nullptr;
}

Medicine* MedicinePooler::MakeCopy(MedicineType kind) {
    const auto found = m_Medicine.find(kind);
    if (found == m_Medicine.end()) return nullptr;

    GameObject& object = Instantiate(std::string(NameOf(kind)), found->second);
    // Off from the start, so that a new copy reaches the caller in the same state as a reused one.
    // PlaceMedicine() can then position either before it shows.
    object.SetActive(false);
    return m_MedicineSpawnedList.emplace_back(object.GetComponent<Medicine>());
}

}  // namespace velmora
