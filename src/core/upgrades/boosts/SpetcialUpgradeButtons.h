#pragma once

#include <vector>

#include "core/upgrades/boosts/SpetcialUpgrade.h"
#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Text;
}
class SpetcialUpgradeButton;
class SpetcialUpgradesManager;
class UITextTimer;

/// The HUD's boost buttons: a countdown while a boost is timed, an on and off switch for a bought ride.
class SpetcialUpgradeButtons : public Component {
public:
    struct SpetcialUpgradeButtonList {
        SpetcialUpgradeType m_SpetcialUpgradeType = SpetcialUpgradeType::Default;
        SpetcialUpgrade::UpgradeScopeType m_UpgradeScopeType = SpetcialUpgrade::UpgradeScopeType::Other;
        Required<GameObject> m_TimerButton;
        /// None for a boost that is never switched.
        Ref<SpetcialUpgradeButton> m_Button;
        Required<UITextTimer> m_UiTextTimer;

        bool ridden() const { return m_UpgradeScopeType == SpetcialUpgrade::UpgradeScopeType::Movement; }
    };

    std::vector<SpetcialUpgradeButtonList> m_SpetcialUpgradeButton;
    /// Shown only when the tunables open every offer.
    std::vector<Ref<GameObject>> m_AppleofferButtons;

    void Init(SpetcialUpgradesManager& manager);
    /// Shows a boost's state: a countdown of `seconds` seconds below the bought stage, else a switch in `on`.
    void ActivateButton(int stage, int seconds, SpetcialUpgradeType type, bool on);
    /// A switch turned on.
    void ActivateSpetcialUpgrade(SpetcialUpgradeType type);
    /// A countdown ran out, or a switch turned off.
    void DisableSpetcialUpgrade(SpetcialUpgradeType type);
    void DiActivateOtherMovementTimers();
    void DisableStateButton(SpetcialUpgradeButtonList& row);
    void ActivateOfferPanel(SpetcialUpgradeType type);

    SpetcialUpgradeButtonList* Row(SpetcialUpgradeType type);

private:
    void OnCreate() override;

    Ref<SpetcialUpgradesManager> m_Manager;
};

/// A bought ride's on and off switch, or a store-offer button.
class SpetcialUpgradeButton : public Component {
public:
    Required<SpetcialUpgradeButtons> m_SpetcialUpgradeButton;
    SpetcialUpgradeType m_SpetcialUpgradeType = SpetcialUpgradeType::Default;
    /// Shown while the switch is off.
    Ref<GameObject> m_OffMark;
    /// Says "ON" or "OFF".
    Ref<ui::Text> m_StateText;

    bool IsOn() const { return m_Enable; }
    /// The switch pressed.
    void ActivateSpetcialUpgrade();
    /// The offer button pressed.
    void ActivateOfferPanel();
    void ButtonState(bool on);

private:
    bool m_Enable = true;
};

/// Ends a boost when its countdown runs out.
class SpetcialUpgradeTimerEvent : public Component {
public:
    SpetcialUpgradeType m_SpetcialUpgradeType = SpetcialUpgradeType::Default;
    Required<SpetcialUpgradeButtons> m_SpetcialUpgradeButtons;

    void DisableSpetcialUpgrade();
};

}  // namespace velmora
