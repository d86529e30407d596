#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace velmora {

namespace ui {
class Text;
}
class SirenaManager;

/// The popup over the siren that offers rush hour for an ad, or for good in the store.
class RushHourWorldPanel : public Component {
public:
    /// What opens and closes; its scale is the popup's size.
    Required<GameObject> m_Panel;
    Required<GameObject> m_WatchAddButton;
    Required<GameObject> m_BuyButton;
    Required<GameObject> m_RushHourDescription;
    Required<ui::Text> m_AdButtonTimerText;
    Required<ui::Text> m_BuyButtonPriceText;
    /// The ad button grows in the middle and then steps aside, between these anchored positions.
    Vec2 m_WatchAdButtonFrom{};
    Vec2 m_WatchAdButtonTo{};
    Easing m_WatchAdButtonMoveCurve{Ease::OutBack};
    Easing m_BuyButtonAdButtonCurve{Ease::OutBack};
    Required<SirenaManager> m_SirenaManager;

    bool IsActivated() const { return m_Activated; }

    void ActivatePanel(const Vec3& position);
    void DisablePanel();
    void WatchAddForGettingRushHourBuff();
    void OpenRushHourOfferPanel();

private:
    void Close();

    bool m_Activated = false;
};

}  // namespace velmora
