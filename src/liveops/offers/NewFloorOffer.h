#pragma once

#include "core/saving/ISaveable.h"
#include "liveops/offers/OfferPopup.h"

namespace velmora {

class UITextTimer;

/// A pack for a floor above the first: it opens a little after the floor's first visit, stays on offer for a while,
/// and is bought once.
class NewFloorOffer : public OfferPopup, public ISaveable {
public:
    static constexpr const char* OFFER_BOUGHT = "offer_Bought";
    static constexpr const char* FIRST_TIME_SHOW_PANEL = "first_time_show_panel";
    static constexpr const char* BUTTON_ACTIVATION_TIME = "button_activation_time";

    int m_FloorIndex = 2;
    /// 1 once bought.
    int m_Offerbought = 0;
    bool m_FirstTimeShowPanel = true;
    int m_ButtonActivationTime = 0;
    Required<GameObject> m_Button;
    Ref<UITextTimer> m_ButtonUITextTimer;
    Ref<UITextTimer> m_PanelUITextTimer;

    const std::string& Product() const override { return GetPurchaseIndex(); }
    Goods PackGoods() const override;
    /// The product for this floor; empty for a floor that has none.
    const std::string& GetPurchaseIndex() const;

    void CheckCanAppearNewFloorOffer();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    std::string FallbackPrice() const override { return "$15.99"; }
    void AfterGoods() override;
    void OnFirstFrame() override;
    Routine CheckOnceTheClockIsKnown();
    void StartTimers(int secondsLeft);
};

}  // namespace velmora
