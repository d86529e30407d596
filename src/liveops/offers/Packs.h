#pragma once

#include "liveops/offers/OfferPopup.h"

namespace velmora {

class SidebarButtons;

/// Cash, tickets, gems and no more ads, offered once.
class StartedPack : public OfferPopup {
public:
    Ref<SidebarButtons> sidebarButtons;
    /// The crossed-out price beside the real one; set in the scene.
    Ref<ui::Text> m_OldPrice;

    const std::string& Product() const override;
    Goods PackGoods() const override;

private:
    void AfterGoods() override;
};

/// No more ads, and nothing else.
class NoAdsPack : public OfferPopup {
public:
    Ref<SidebarButtons> sidebarButtons;

    const std::string& Product() const override;
    Goods PackGoods() const override { return {}; }
    /// The buy button.
    void PurchareNoAds() { PurchareStartedPackButton(); }

private:
    void AfterGoods() override;
};

/// Cash worth several bags, offered in cycles.
class CashPack : public OfferPopup {
public:
    Ref<SidebarButtons> sidebarButtons;

    const std::string& Product() const override;
    Goods PackGoods() const override;

private:
    void AfterGoods() override;
};

}  // namespace velmora
