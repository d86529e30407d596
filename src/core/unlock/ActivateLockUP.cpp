/*
 * Fetches the label and its pop-up once at creation, then shows or dismisses the pop-up on
 * request. With no label or pop-up found, the calls do nothing.
 */
#include "core/unlock/ActivateLockUP.h"

#include "engine/Gameplay.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/labels/LockPopUp.h"

namespace velmora {

void ActivateLockUP::OnCreate() {
    m_Label =
        LabelManager::Instance()->ReturnHiddenLabel(m_LabenEnum, m_PositionLabel ? *m_PositionLabel : transform());
    if (m_Label) m_LockPopUp = m_Label->gameObject().GetComponentInChildren<LockPopUp>();
}

void ActivateLockUP::ActivateLabel() {
    const Transform& at = m_PositionLabel ? *m_PositionLabel : transform();
    if (m_Label) m_Label->gameObject().SetActive(true);
    // The position is read at each showing, so an anchor moved since creation still counts.
    if (m_LockPopUp) m_LockPopUp->ActivatePopUP(at.position(), static_cast<float>(m_Level));
}

void ActivateLockUP::DisableLabel() {
    if (m_LockPopUp) m_LockPopUp->DisablePopUP();
}

}  // namespace velmora
