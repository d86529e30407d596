#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "production/items/Medicine.h"

namespace velmora {

/// A pile of one medicine on the pharmacy desk: last in, first out.
class TableMedicineHolder : public Component {
public:
    MedicineType m_MedicineType = MedicineType::Pill;
    /// Where the pharmacy worker stands to stock it.
    Required<Transform> m_MovePosition;
    int m_MaxmimumMedicinePlace = 15;

    bool IsEmptyMedicinePlaceSlot() const { return std::ssize(m_MedicineList) < m_MaxmimumMedicinePlace; }
    /// Despite its name: the pile holds items.
    bool IsEmptyList() const { return !m_MedicineList.empty(); }
    int count() const { return static_cast<int>(m_MedicineList.size()); }
    void AddMedicine(Medicine& item);
    /// Removes the top item; none from an empty pile.
    Medicine* ReturnMedicine();

    MedicineType ReturnMedicineType() const { return m_MedicineType; }
    Transform& ReturnMovePosition() const { return *m_MovePosition; }

private:
    std::vector<Ref<Medicine>> m_MedicineList;
};

}  // namespace velmora
