/*
 * Stacks items by their summed heights and hands them back from the top.
 */
#include "production/pickup/TableMedicineHolder.h"

#include "engine/Gameplay.h"

namespace velmora {

void TableMedicineHolder::AddMedicine(Medicine& item) {
    constexpr float kSeconds = 0.5f;

    float height = 0;
    // Summed before the new item joins the list: items 0.2 and 0.3 high put the next one at 0.5.
    for (const Medicine* below : m_MedicineList) height += below->m_High;
    m_MedicineList.emplace_back(item);

    Transform& body = item.transform();
    // An older tween would pull the item away from its new place.
    tween::Kill(body);
    body.SetParent(transform());
    tween::Rotate(body, transform().rotation(), kSeconds);
    tween::Move(body, transform().position() + kUp * height, kSeconds).SetEase(Ease::OutBack);
}

Medicine* TableMedicineHolder::ReturnMedicine() {
    if (m_MedicineList.empty()) return nullptr;
    Medicine* top = m_MedicineList.back();
    m_MedicineList.pop_back();
    return top;
}

}  // namespace velmora
