#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class MedicineStackHolder;

/// The shelves of one room, which it announces to the storage.
class RoomMedicineStackHolder : public Component {
public:
    static inline Event<RoomMedicineStackHolder&> m_MedicineRoomHolderAddToList;

    std::vector<Ref<MedicineStackHolder>> m_MedicineStackHolder;

    const std::vector<Ref<MedicineStackHolder>>& ReturnMedicineStackHolder() const { return m_MedicineStackHolder; }

private:
    void OnFirstFrame() override { m_MedicineRoomHolderAddToList.Raise(*this); }
};

}  // namespace velmora
