/*
 * Switches one arrow on and holds the guide line, remembering both so that Hide() can undo them.
 */
#include "presentation/tutorial/TutorialPointer.h"

#include "engine/core/World.h"
#include "presentation/guidance/DrawPath.h"

namespace velmora {

void TutorialPointer::Show(GameObject* arrow, GameObject* lineTarget) {
    arrow_ = arrow;
    if (arrow_) arrow_->SetActive(true);
    m_DrawPath = lineTarget ? FindObject<DrawPath>() : nullptr;
    if (m_DrawPath) m_DrawPath->HoldOn(*lineTarget);
}

void TutorialPointer::Hide() {
    if (arrow_) arrow_->SetActive(false);
    // The reset after this drops both references, so a second Hide() does nothing.
    if (m_DrawPath) m_DrawPath->Release();
    *this = {};
}

}  // namespace velmora
