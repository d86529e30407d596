/*
 * Builds the local upgrade panel of the HUD: a popup that starts hidden, with a level number, a
 * scrolling list for the upgrade rows and a button that rewards watching an ad.
 * AddLocalUpgradePanel creates the widgets first and then hands them to a LocalUpgradePanel
 * component, whose methods answer the clicks and the timer. No row is made here: the panel
 * receives UpgradeRow as its template, and every row built by it ties its buy button to the
 * LocalUpgradeButton on that same row.
 */
#include "content/ui/Widgets.h"
#include "content/upgrades/LocalUpgrades.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/local/LocalUpgradeButton.h"
#include "core/upgrades/local/LocalUpgradePanel.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr Vec2 kPanelSize{480, 720};
constexpr Vec2 kRowSize{440, 112};
constexpr float kRowIcon = 64;
constexpr Vec2 kBuySize{128, 60};
// Comes to 456 wide, so a row of 440 fits with 16 to spare.
constexpr Vec2 kListSize{kPanelSize.x - 24, 470};
constexpr Vec2 kAdButtonSize{280, 76};
constexpr float kAdButtonAbove = 30;
constexpr Color kAccent = kPurple;

/// One upgrade: its picture, name and level on the left, its value now and after, and the price on the right.
void UpgradeRow(GameObject& row) {
    ui::Rect::Of(row).SetSize(kRowSize);
    auto& plate = row.AddComponent<ui::Image>();
    plate.color = kInset;
    plate.cornerRadius = 16;
    auto& button = row.AddComponent<LocalUpgradeButton>();

    // The plate is 80 wide from x 14 and ends at 94, which leaves a gap of 16 before the name and
    // level at 110.
    ui::Image& iconPlate =
        AddPlate(row, "IconPlate", {{14, 0}, Vec2{kRowIcon + 16}, ui::kLeftEdge, ui::kLeftEdge}, kWhite, 18);
    button.m_UpgradeIcon = AddIcon(iconPlate, "Icon", {}, {}, kRowIcon);
    button.m_UpgradeNameText = AddText(row, "Name", "", {{110, 20}, {180, 34}, ui::kLeftEdge, ui::kLeftEdge}, 24);
    button.m_LevelText = AddText(row, "Level", "", {{110, -18}, {70, 28}, ui::kLeftEdge, ui::kLeftEdge}, 20, kAccent);

    // Runs from x 172 to 282. The price area begins at 440 - 14 - 128 = 298, so only 16 is left
    // for wider values.
    GameObject& values = ui::AddRect(row, "Values", {{172, -18}, {110, 28}, ui::kLeftEdge, ui::kLeftEdge});
    // The arrow hangs under the same holder as the two values, so switching the holder hides or
    // shows all three together.
    button.m_ValueTextsHolder = values;
    button.m_CurrentValueText = AddText(values, "Now", "", {{-30, 0}, {56, 28}}, 20, kSlate);
    AddText(values, "To", "›", {{2, 0}, {16, 28}}, 22, kSlate);
    button.m_NextValueText = AddText(values, "Next", "", {{34, 0}, {60, 28}}, 20, kCash);

    // Holds both the green price button and the grey plate, so that hiding this one object clears
    // the spot for the "Max" pill, which has the same place and size.
    GameObject& buy = ui::AddRect(row, "Buy", {{-14, 0}, kBuySize, ui::kRightEdge, ui::kRightEdge});
    button.m_BuyButtonHolder = buy;
    TextButton price = AddButton(buy, "Price", "0", {{}, kBuySize}, kCash, icons::Cash());
    button.m_PriceText = price.text;
    price.button.onClick.Subscribe(button, &LocalUpgradeButton::UpgradeButton);
    // Covers the green button whole, its rim included.
    ui::Image& short_ = AddPlate(buy, "CantAfford", {{0, -3}, kBuySize + Vec2{4, 8}}, kSteel, 18);
    AddIcon(short_, "Icon", icons::Cash(), {-34, 0}, 30);
    button.m_PriceCantAffordText = AddText(short_, "Price", "0", {{18, 0}, {70, 34}}, 24, kWhite);
    button.m_CantAffordBackground = short_.gameObject();

    ui::Image& max = AddPill(row, "Max", {{-14, 0}, kBuySize, ui::kRightEdge, ui::kRightEdge}, kGold);
    AddHeadline(max, "Text", "MAX", {{0, 10}, {100, 30}}, 24, Deeper(kGold));
    button.m_MaxValueText = AddText(max, "Value", "", {{0, -14}, {100, 24}}, 18, kWhite);
    button.m_MaxHolder = max.gameObject();
    // Starts hidden because it lies exactly over the buy area.
    max.gameObject().SetActive(false);
    button.m_UpgradeParticals = AddSparkles(row, "Sparkles", {-78, 0});
}

}  // namespace

void AddLocalUpgradePanel(GameObject& hudCanvas) {
    GameObject& root = ui::AddRect(hudCanvas, "LocalUpgradePanel", ui::Stretched());
    root.AddComponent<SaveableEntity>("LocalUpgradePanel");
    GameObject& holder = ui::AddRect(root, "Holder", ui::Stretched());
    Popup popup = AddPopup(holder, "Popup", "Staff upgrades", kPanelSize, kAccent);
    popup.backdrop.gameObject().SetActive(true);
    popup.card.SetActive(true);
    // Only the holder is switched off. The backdrop and card are active beneath it, so activating
    // the holder alone brings up the whole popup, and the component on the root stays active while
    // the popup is hidden.
    holder.SetActive(false);

    ui::Image& level = AddPill(popup.card, "Level", {{0, -kPopupHeader - 26}, {150, 40}, ui::kTop}, kInset);
    AddText(level, "Caption", "LEVEL", {{-20, 0}, {80, 30}}, 20, kSlate);
    ui::Text& header = AddText(level, "Number", "1", {{40, 0}, {40, 30}}, 24, kAccent);
    ui::ScrollView& list = AddList(popup.card, "Rows", {{0, -kPopupHeader - 56}, kListSize, ui::kTop, ui::kTop});

    TextButton watchAd =
        AddAdButton(popup.card, "WatchAd", "+0", {{0, kAdButtonAbove}, kAdButtonSize, ui::kBottom, ui::kBottom});
    GameObject& countdown = ui::AddRect(watchAd.face.gameObject(), "Countdown", ui::Stretched());
    ui::Text& countdownText = AddHeadline(countdown, "Time", "", {{16, 0}, {200, 40}}, 28, Deeper(kOrange));
    auto& timer = countdown.AddComponent<UITextTimer>();
    timer.format = UITextTimer::Format::HOURS;
    timer.buttonLabel = countdownText;
    countdown.SetActive(false);

    // Added once every widget exists, since the assignments below refer to them.
    auto& panel = root.AddComponent<LocalUpgradePanel>();
    panel.m_ButtonTemplate = UpgradeRow;
    panel.m_ButtonHolder = list.content->transform();
    panel.m_LocalPanelHolder = holder;
    panel.m_LocalPanel = popup.card;
    panel.m_Background = popup.backdrop;
    panel.scrollRect = list;
    panel.m_TextHeader = header;
    panel.m_WatchAdButtonText = watchAd.text;
    // The "+0" label and the countdown are handed over as separate objects, so the panel can show
    // one in place of the other on the same button.
    panel.m_AdWatchCashTextHolder = watchAd.text.gameObject();
    panel.m_AdWatchCashTextTimerHolder = countdown;
    panel.m_UiWatchAdTextTimer = timer;
    watchAd.button.onClick.Subscribe(panel, &LocalUpgradePanel::GiveRewardWatchAD);
    timer.OnTimerUp.Subscribe(panel, &LocalUpgradePanel::ResetWatchAdCashButton);
    popup.close.onClick.Subscribe(panel, &LocalUpgradePanel::DiActivatePanel);
}

}  // namespace velmora::content
