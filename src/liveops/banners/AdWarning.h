#pragma once

#include "engine/core/Component.h"

namespace velmora {

class CashUISpawner;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// "AD IN 3": the panel that the game state shows for three seconds before an interstitial, with the cash bonus the
/// player gets for watching it.
class AdWarning : public Component {
public:
    static constexpr float kCountdownSeconds = 3;

    Required<GameObject> m_IntersitialObject;
    Required<ui::Text> m_InterstitialTimerText;
    Required<ui::Text> m_BonusTextSum;
    Required<ui::Image> m_ProgressBar;
    Ref<CashUISpawner> currencyUISpawner;

    void ActivateAdWarning();
    void UpdateText(int secondsLeft);
    void DisableAdWarning();
    /// The bonus's icons, for show: the game state has credited it already.
    void SpawnReward();
};

}  // namespace velmora
