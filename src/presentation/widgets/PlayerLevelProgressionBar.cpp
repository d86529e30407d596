/*
 * Writes the given points and level into the HUD, and switches its object off at creation if
 * ActivateUpgradePanel is 0.
 */
#include "presentation/widgets/PlayerLevelProgressionBar.h"

#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void PlayerLevelProgressionBar::OnCreate() {
    if (Tunables().ActivateUpgradePanel == 0) gameObject().SetActive(false);
}

void PlayerLevelProgressionBar::SetProgressionBar(int bar, int max) {
    MaxSum = static_cast<float>(max);
    // 30 of 120 fills a quarter; a max of 0 or less empties the bar without dividing.
    m_Slider->fillAmount = max > 0 ? Clamp01(static_cast<float>(bar) / MaxSum) : 0;
}

void PlayerLevelProgressionBar::SetLevel(int level) {
    m_LevelText->SetText(fmt::format("LVL {}", level));
}

}  // namespace velmora
