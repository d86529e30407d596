#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

namespace ui {
class Text;
}

/// The HUD's cash button: it pops in with a sum, pulses, and pays that sum for an ad.
class RewardCashButton : public Component {
public:
    /// After a payout: the loop that shows the button starts over.
    static inline Event<> m_RestartButtonActivation;

    Required<ui::Text> m_MoneyText;

    void ButtonActivation(int sum);
    void ButtonDisable();
    /// Its press.
    void ActivateBagReward();
    void GiveReward();

    bool IsShown() const { return m_Activated; }
    int ReturnSum() const { return m_Sum; }

private:
    int m_Sum = 0;
    bool m_Activated = false;
};

/// Shows the HUD's cash button now and then, while the tunables switch it on and an ad is ready.
class RewardButtonUI : public Component {
public:
    Required<RewardCashButton> m_ButtonReward;

    void StartActivateButtonReward();

private:
    void OnCreate() override { StartActivateButtonReward(); }
    void OnEnable() override;

    Routine ShowNowAndThen();

    RoutineHandle loop_;
};

}  // namespace velmora
