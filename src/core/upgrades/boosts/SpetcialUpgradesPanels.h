#pragma once

#include <string>
#include <vector>

#include "core/upgrades/boosts/SpetcialUpgradeDatabase.h"
#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
class SpetcialUpgradesManager;

/// What the screen and world offers of a boost share: the free take, the take for an ad and the purchase.
class SpetcialOfferPanel : public Component {
public:
    using SpetcialUpgradeData = SpetcialUpgradeDatabase::SpetcialUpgradeData;

    void Init(SpetcialUpgradesManager& manager);

    // The buttons' actions.
    void FreeSpetcialUpgrade();
    void WatchAdForSpetcialUpgrade();
    void BuySpetcialUpgrade();

    /// The skates ride on the speed boost's placement; they have no product.
    static std::string ReturnADWatchString(SpetcialUpgradeType type);
    static std::string ReturnPurchasesString(SpetcialUpgradeType type);
    /// The store's price of the boost's product, or the usual one while the store has none.
    static std::string PriceText(SpetcialUpgradeType type);

protected:
    /// Takes the offer down after one of its buttons was used.
    virtual void HideAfterTake() = 0;

    SpetcialUpgradeData* m_Data = nullptr;

private:
    void Take(int stage);

    Ref<SpetcialUpgradesManager> m_Manager;
};

/// The full-screen offer of a boost: a free take at first, then a timed take for an ad or a purchase for good.
class SpetcialUpgradesPanels : public SpetcialOfferPanel {
public:
    /// One of the two panels.
    struct View {
        Required<GameObject> m_Panel;
        Required<Transform> m_Card;
        Required<ui::Text> m_Header;
        Required<ui::Text> m_Description;
        Required<ui::Image> m_Icon;
        /// The take's duration.
        Required<ui::Text> m_TimeText;
        Required<Transform> m_CloseButton;
    };

    View m_Free;
    View m_Reward;
    Required<ui::CanvasGroup> m_Background;
    Required<Transform> m_FreeButton;
    Required<Transform> m_BuyButton;
    Required<ui::Text> m_PriceText;
    Required<Transform> m_WatchAdButton;
    /// Hidden while the boost is on.
    Required<GameObject> m_WatchAdHolder;

    bool IsShown() const;
    void ActivatePanel(SpetcialUpgradeData& data);
    void FreePanel();
    void RewardPanel();
    /// The close buttons.
    void DiActivatePanel();

protected:
    void HideAfterTake() override;

private:
    void OnCreate() override;
    void Present(View& view);
    void Hide();
};

/// The same offer on a sign over the spot, used when the tunables ask for it.
class SpetcialUpgradeWorldPanel : public SpetcialOfferPanel {
public:
    Required<GameObject> m_Panel;
    Required<ui::Text> m_Header;
    Required<ui::Image> m_Image;
    Required<ui::Text> m_TimerText;
    Required<ui::Text> m_PriceText;
    Required<GameObject> m_FreeButton;
    Required<GameObject> m_WatchAdButton;
    Required<GameObject> m_BuyButton;

    bool IsShown() const { return m_Shown; }
    void ActivatePanel(SpetcialUpgradeData& data, const Transform& position);
    void DisablePanel();

protected:
    void HideAfterTake() override;

private:
    void OnCreate() override;

    bool m_Shown = false;
};

}  // namespace velmora
