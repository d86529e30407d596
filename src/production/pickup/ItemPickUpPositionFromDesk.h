#pragma once

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class Label;
class Medicine;
class TableMedicineHolder;
class UIBarTimer;

/// The spot at the pharmacy desk where the player is handed one item for each filled bar.
class ItemPickUpPositionFromDesk : public Component {
public:
    Required<TableMedicineHolder> m_TableMedicineHolder;
    LabelEnum m_LabelEnum = LabelEnum::Medicine_PickUp_Label;
    Required<Transform> m_LabelPosition;
    float m_PickUpMedicineMaxTime = 3;

    /// Shows the bar, if there is anything to wait for.
    void ActivateLabel();
    /// Hides the bar and forgets the time waited.
    void DiActivateLabel();
    /// One step of waiting; answers the item once the bar is full.
    Medicine* MedicinePickUp(float speed);

private:
    void OnFirstFrame() override;

    void ShowProgress(float seconds);

    Ref<Label> m_Label;
    Ref<UIBarTimer> m_PickUpTimeBar;
    float m_PickUpTime = 0;
};

}  // namespace velmora
