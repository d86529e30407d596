#pragma once

#include <string>

#include "engine/core/Component.h"
#include "liveops/purchases/Purchaser.h"

namespace velmora {

namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

/// Rounds cash up to the next multiple of 500: 2400 gives 2500, 2600 gives 3000, and 3000 stays.
int RoundUpToFiveHundred(int cash);
/// The floor's cash-bag value, in which the packs price their cash.
int BagValue();

/// The pop-up of one store pack. It shows the pack's goods and price, and sells its product. A new purchase grants
/// the goods shown when it started, once, at delivery: also when the pop-up was closed meanwhile, the player is on
/// another floor, or the game was killed between payment and delivery. A restore brings only the lasting effect.
class OfferPopup : public Component {
public:
    using Goods = Purchaser::Goods;

    /// The pop-up's root, shown while it is open.
    Required<GameObject> m_NewFloorPanel;
    /// The card that pops in.
    Required<Transform> m_UpgradePanel;
    Required<ui::CanvasGroup> m_Background;
    Required<Transform> m_PurchareButton;
    Ref<ui::Text> m_MoneyCountText;
    Ref<ui::Text> m_TicketCountText;
    Ref<ui::Text> m_GemCountText;
    Required<ui::Text> m_Price;

    /// The cash of the pack as last shown or granted.
    int m_Money = 0;

    bool IsOpen() const;
    void ActivatePanel();
    /// The close button.
    void DiActivatePanel();
    /// The buy button.
    void PurchareStartedPackButton();

    virtual const std::string& Product() const = 0;
    /// The goods the pack holds now.
    virtual Goods PackGoods() const = 0;

protected:
    /// Shown when the store does not know the product's price.
    virtual std::string FallbackPrice() const { return "$7.99"; }
    /// What a new purchase does on this floor once its goods are granted: a pack's button hides, its window moves on.
    virtual void AfterGoods() {}

    void OnCreate() override;

private:
    void Delivered(const Goods& goods);

    /// What the pop-up showed when it last opened.
    Goods m_Shown;
};

}  // namespace velmora
