/*
 * Reports a press on a milestone to the handler given in Init, with the button's id, and shows the
 * milestone's amounts and state; it pays nothing itself.
 */
#include "liveops/event/MilestoneButton.h"

#include "core/wallet/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace velmora {

void MilestoneButton::Button() {
    if (m_CanTakeCash && m_Handler) m_Handler(m_IDButton);
}

void MilestoneButton::SetupTakeCashVisual(bool canTake) {
    // The press check and the visible mark change together, so a button without the mark ignores
    // presses.
    m_CanTakeCash = canTake;
    m_MilestoneTakeCash->SetActive(canTake);
}

void MilestoneButton::SetupCashTakedVisual(bool taken) {
    m_MilestoneCashTakedVisual->SetActive(taken);
}

void MilestoneButton::SetupMilestoneText(int cash) {
    m_MilestoneText->SetText(Helper::FormatNumber(cash));
}

void MilestoneButton::SetupMilestonePatients(int patients) {
    if (m_PatientsText) m_PatientsText->SetText(fmt::to_string(patients));
}

}  // namespace velmora
