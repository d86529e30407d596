/*
 * Swaps a button for its box and back; the flag makes a repeated call in either direction do
 * nothing.
 */
#include "presentation/guidance/InfoBox.h"

#include "engine/Gameplay.h"

namespace velmora {

void InfoBox::LabelActivation() {
    if (m_Activated) return;
    m_Activated = true;
    m_Button->SetActive(false);
    PopIn(transform());
}

void InfoBox::DisableLabel() {
    if (!m_Activated) return;
    m_Activated = false;
    m_Button->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace velmora
