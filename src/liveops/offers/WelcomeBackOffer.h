#pragma once

#include "core/saving/ISaveable.h"
#include "liveops/offers/OfferPopup.h"

namespace velmora {

class UITextTimer;

/// A pack for a player who was away long: it opens after each such absence and stays on offer for a while. It may
/// be bought more than once while it stays.
class WelcomeBackOffer : public OfferPopup, public ISaveable {
public:
    static constexpr const char* GAME_LAUNCH_TIME = "game_launch_time";
    static constexpr const char* BUTTON_ACTIVATION_TIME = "button_activation_time";

    /// Server seconds of the last start or resume; 0 = never.
    int m_GameLaunchTime = 0;
    /// Start of the window in which the pack is offered.
    int m_ButtonActivationTime = 0;
    Required<GameObject> m_Button;
    Ref<UITextTimer> m_UITextTimer;

    const std::string& Product() const override;
    Goods PackGoods() const override;

    void CheckIsPass2Days();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    std::string FallbackPrice() const override { return "$7.99"; }
    void AfterGoods() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    Routine CheckOnceTheClockIsKnown();
    void ShowButton(int secondsLeft);
};

}  // namespace velmora
