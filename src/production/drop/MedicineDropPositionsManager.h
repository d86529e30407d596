#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class MedicineDropIntoTable;
class MedicineHolder;

/// Shows the drop points of the shelves that want something the player carries.
class MedicineDropPositionsManager : public Component {
public:
    /// The player's stack.
    Required<MedicineHolder> m_MedicineHolder;

    void ActivateMedicineDropPosition();

private:
    void OnEnable() override;

    void AddToList(MedicineDropIntoTable& point);

    std::vector<Ref<MedicineDropIntoTable>> m_MedicineDropIntoTableList;
};

}  // namespace velmora
