/*
 * Shows one hint at a time: while m_Activated is set, further texts are dropped rather than
 * queued.
 */
#include "production/player/PlayerHints.h"

#include "engine/Gameplay.h"
#include "engine/ui/Text.h"

namespace velmora {

void PlayerHints::LabelActivation(const std::string& text) {
    if (std::exchange(m_Activated, true)) return;
    m_Text->SetText(text);
    PopIn(transform());
}

void PlayerHints::LabelActivationWithDisapear(const std::string& text) {
    constexpr float kShownSeconds = 2;

    // Checked here as well, or a dropped text would still start a timer that closes the hint on
    // show.
    if (m_Activated) return;
    LabelActivation(text);
    timeout_ = tween::DelayedCall(*this, kShownSeconds, [this] { DisableLabel(); });
}

void PlayerHints::DisableLabel() {
    if (!std::exchange(m_Activated, false)) return;
    timeout_.Kill();
    PopOut(transform());
}

}  // namespace velmora
