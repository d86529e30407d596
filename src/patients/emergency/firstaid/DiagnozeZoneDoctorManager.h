#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class DiagnozeArea;
class MedicinePickUpPosition;
class Trash;

/// What an emergency doctor works with: the first-aid stations, their dispensers and their bin.
class DiagnozeZoneDoctorManager : public Component {
public:
    /// Each claims the first occupied station that no doctor has claimed, or answers none.
    DiagnozeArea* ReturnDiagnozeArea() { return Claim({}); }
    DiagnozeArea* ReturnDiagnozeAreaWichNeedMedicine(MedicineType type) { return Claim(type); }
    MedicinePickUpPosition* ReturnMedicinePickUpPosition(MedicineType type) const;
    Trash* ReturnTrashBox() const { return m_TrashBox; }

private:
    void OnEnable() override;

    DiagnozeArea* Claim(std::optional<MedicineType> need);

    std::vector<Ref<DiagnozeArea>> m_DiagnozeAreaList;
    std::vector<Ref<MedicinePickUpPosition>> m_MedicinePickUpPositions;
    Ref<Trash> m_TrashBox;
};

}  // namespace velmora
