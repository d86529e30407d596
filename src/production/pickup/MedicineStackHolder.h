#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"
#include "production/items/Medicine.h"
#include "production/pickup/TakeRhythm.h"

namespace velmora {

class Label;
class RugPlane;

struct MedicineStack {
    Ref<Transform> m_SpawnLocation;
    Ref<Medicine> m_SpawnedMedicine;
};

/// A shelf: a fixed set of slots for one kind of item, under a label that counts them.
class MedicineStackHolder : public Component, public TakeRhythm {
public:
    /// A supply pile is authored with items in them.
    std::vector<MedicineStack> m_MedicineStackHolder;
    MedicineType m_MedicineType = MedicineType::Pill;
    /// Where workers stand to stock the shelf.
    Required<Transform> m_AiMovePosition;
    /// Where nurses stand to take from it.
    Required<Transform> m_AiNursesMovePosition;
    Required<RugPlane> m_RugPlane;
    LabelEnum m_LabelMedicineCountEnum = LabelEnum::WareHouseMedicineCountLabel;
    Required<Transform> m_LabelMedicineCountEnumPosition;

    /// The item of the last filled slot; none when empty, and for a moment after the shelf has appeared.
    Medicine* MedicinePickUp() const;
    void TakeMedicine(Medicine& item);
    /// Flies the item to the first empty slot; ask ReturnIsNeededMedicine() first.
    void AddMedicine(Medicine& item);

    int count() const;
    bool IsMedicine() const { return count() > 0; }
    bool IsEmpty() const { return count() == 0; }
    int ReturnHowMuchNeedMedicine() const { return static_cast<int>(m_MedicineStackHolder.size()) - count(); }
    bool ReturnIsNeededMedicine() const { return ReturnHowMuchNeedMedicine() > 0; }

    MedicineType ReturnMedicineType() const { return m_MedicineType; }
    Transform& ReturnAiMovePosition() const { return *m_AiMovePosition; }
    Transform& ReturnAiNurseMovePosition() const { return *m_AiNursesMovePosition; }

    void ActivateRugPlane();
    void DiActivateRugPlane();
    /// Hides the count for good, also if the label is yet to appear.
    void DisableLabelCount();

private:
    void OnCreate() override;

    void MedicineCountText();

    Ref<Label> m_LabelMedicineCount;
    bool m_StackIsReady = false;
    bool countHidden_ = false;
    bool padLit_ = false;
};

}  // namespace velmora
