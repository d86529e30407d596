#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class MedicinePickUpPosition;
class RoomMedicineStackHolder;

/// Announces a machine's output to the warehouse.
class MedicinePickUpWareHouse : public Component {
public:
    static inline Event<MedicinePickUpPosition&> m_AddMedicinePickUpPositionToList;

    Required<MedicinePickUpPosition> m_MedicinePickUpPosition;

private:
    void OnFirstFrame() override { m_AddMedicinePickUpPositionToList.Raise(*m_MedicinePickUpPosition); }
};

/// Knows where on the floor each medicine is made, and which rooms' shelves want it.
class WareHouseManager : public Component {
public:
    /// The first point that produces the kind, or none.
    MedicinePickUpPosition* ReturnMedicinePickUpPosition(MedicineType kind) const;
    /// The first room with a shelf that needs items, or none.
    RoomMedicineStackHolder* ReturnRoomMedicineStackHolder() const;

private:
    void OnEnable() override;

    std::vector<Ref<MedicinePickUpPosition>> m_MedicinePickUpList;
    std::vector<Ref<RoomMedicineStackHolder>> m_MedicineStackHolderList;
};

}  // namespace velmora
