#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "production/items/Medicine.h"

namespace velmora {

/// The floor's supply of items. Items are never destroyed: switching one off frees it for the next take of its kind.
class MedicinePooler : public Component {
public:
    /// Each template builds an object that carries a Medicine of its kind.
    std::map<MedicineType, Prefab> m_Medicine;

    /// A free item, switched off and at unit scale, or none for a kind without a template.
    /// The caller places it and switches it on before anything else can ask.
    Medicine* ReturnMedicine(MedicineType kind);
    /// The same take, under the name that some holders call.
    Medicine* CreateMedicine(MedicineType kind) { return ReturnMedicine(kind); }
    /// ReturnMedicine(), with the item put at `place` and switched on.
    Medicine* PlaceMedicine(MedicineType kind, const Transform& place);
    void OnMedicineReturnToPool(Medicine& item);
    /// Part of a take: back to unit scale.
    static void OnLabelTakeFromPool(Medicine& item);

private:
    Medicine* FindFree(MedicineType kind) const;
    Medicine* MakeCopy(MedicineType kind);

    std::vector<Ref<Medicine>> m_MedicineSpawnedList;
};

}  // namespace velmora
