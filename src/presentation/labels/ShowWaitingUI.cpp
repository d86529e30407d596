/*
 * Pops a label in and out at a waiting chair. The label is fetched once at creation, and a flag
 * records whether it is shown. ActivateLabel does not check the patient, so callers ask
 * IsLabelActivate first.
 */
#include "presentation/labels/ShowWaitingUI.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "presentation/labels/LabelManager.h"

namespace velmora {

void ShowWaitingUI::OnCreate() {
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
}

bool ShowWaitingUI::IsLabelActivate() const {
    const AiPatientController* patient = m_AiPatientActivite->occupant();
    return patient && !patient->IsReceptActivated() &&
           patient->ReturnControllState() == AiPatientController::AiControllerStates::LoopActivitie;
}

void ShowWaitingUI::ActivateLabel() {
    if (m_ReceptIsActivated || !m_Label) return;
    m_ReceptIsActivated = true;
    m_Label->transform().SetPosition(m_LabelPosition->position());
    PopIn(m_Label->transform());
}

void ShowWaitingUI::DisableLabel() {
    // The flag is set only after a label was found, so a chair without one returns here.
    if (!m_ReceptIsActivated) return;
    m_ReceptIsActivated = false;
    PopOut(m_Label->transform());
}

Transform& ShowWaitingUI::ReturnTransform() const {
    return transform();
}

}  // namespace velmora
