#pragma once

#include <string>

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui
class LocalUpgradeInfo;
class ParticleSystem;

/// One row of the worker-upgrade panel: an upgrade's picture, level and values, and the button that buys its next
/// level.
class LocalUpgradeButton : public Component {
public:
    Ref<ui::Text> m_UpgradeNameText;
    Ref<ui::Text> m_LevelText;
    Ref<ui::Text> m_CurrentValueText;
    Ref<ui::Text> m_NextValueText;
    Ref<ui::Text> m_PriceText;
    Ref<ui::Text> m_PriceCantAffordText;
    Ref<ui::Text> m_MaxValueText;
    Ref<ui::Image> m_UpgradeIcon;
    Ref<GameObject> m_BuyButtonHolder;
    Ref<GameObject> m_ValueTextsHolder;
    Ref<GameObject> m_MaxHolder;
    /// Over the buy button while the price is out of reach.
    Ref<GameObject> m_CantAffordBackground;
    Ref<ParticleSystem> m_UpgradeParticals;

    const std::string& ReturnButtonLabelName() const { return m_UpgradeLabelName; }

    void InitLocalUpgradeButton(Event<const std::string&>& upgrade, const LocalUpgradeInfo& info, int playerMoney);
    /// Shows whether the price is within reach.
    void UpdateUpgradeButton(bool haveMoney);
    void UpgradeParticals();
    /// The buy button's action.
    void UpgradeButton();

private:
    std::string m_UpgradeLabelName;
    Event<const std::string&>* m_UpgradeButton = nullptr;
};

}  // namespace velmora
