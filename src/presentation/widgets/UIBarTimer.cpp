/*
 * Passes fill and text on to whichever parts the label has.
 */
#include "presentation/widgets/UIBarTimer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void UIBarTimer::IncreaseTimerFillAmount(float fraction) {
    // NaN fails the comparison and so takes the zero branch instead of reaching Clamp01.
    if (m_TimerImage) m_TimerImage->fillAmount = fraction > 0 ? Clamp01(fraction) : 0;  // Also for 0 / 0.
}

void UIBarTimer::EnableDisableObject(bool active) {
    gameObject().SetActive(active);
}

void UIBarTimer::SetTextString(const std::string& text) {
    if (m_Text) m_Text->SetText(text);
}

}  // namespace velmora
