/*
 * Makes the player wait at the desk for each item, showing the wait on a label's bar. The caller
 * steps MedicinePickUp() while the player stands there, and ShowProgress() keeps the time and the
 * bar equal.
 */
#include "production/pickup/ItemPickUpPositionFromDesk.h"

#include "engine/Gameplay.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/UIBarTimer.h"
#include "production/pickup/TableMedicineHolder.h"

namespace velmora {

void ItemPickUpPositionFromDesk::OnFirstFrame() {
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    if (m_Label) m_PickUpTimeBar = m_Label->GetComponent<UIBarTimer>();
}

void ItemPickUpPositionFromDesk::ActivateLabel() {
    if (m_Label && m_TableMedicineHolder->IsEmptyList()) m_Label->LabelActivation(*m_LabelPosition);
}

void ItemPickUpPositionFromDesk::DiActivateLabel() {
    if (m_Label) m_Label->DisableLabel();
    ShowProgress(0);
}

Medicine* ItemPickUpPositionFromDesk::MedicinePickUp(float speed) {
    if (!m_TableMedicineHolder->IsEmptyList()) {
        DiActivateLabel();
        return nullptr;
    }
    // The item comes on the call after the one that filled the bar. With a maximum of 3, speed 1
    // takes about 3 seconds and speed 2 about 1.5. Resetting the time starts the next item's wait
    // from nothing.
    if (m_PickUpTime >= m_PickUpMedicineMaxTime) {
        ShowProgress(0);
        return m_TableMedicineHolder->ReturnMedicine();
    }
    ActivateLabel();
    ShowProgress(m_PickUpTime + Time::delta() * speed);
    return nullptr;
}

void ItemPickUpPositionFromDesk::ShowProgress(float seconds) {
    m_PickUpTime = seconds;
    if (m_PickUpTimeBar) m_PickUpTimeBar->IncreaseTimerFillAmount(Clamp01(seconds / m_PickUpMedicineMaxTime));
}

}  // namespace velmora
