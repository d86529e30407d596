/*
 * Builds the store packs, each in the same order: AddPackView makes the pop-up, Wire puts the
 * pack's component on it and connects its buttons, and AddPackButton makes a side button that
 * opens it. The rush-hour pack gets no side button. The starter, no-ads and cash buttons belong to
 * the shared SidebarButtons, and the starter and cash countdowns also go to the OfferTimerManager.
 * The welcome-back and new-floor packs hold their own button and timer, and each has a save
 * record.
 */
#include "content/liveops/Offers.h"

#include <string>
#include <vector>

#include "content/ui/HudSlots.h"
#include "content/ui/Icons.h"
#include "content/ui/Widgets.h"
#include "core/saving/SaveableEntity.h"
#include "engine/ui/Button.h"
#include "liveops/offers/NewFloorOffer.h"
#include "liveops/offers/OfferTimerManager.h"
#include "liveops/offers/Packs.h"
#include "liveops/offers/RushHourOffer.h"
#include "liveops/offers/SidebarButtons.h"
#include "liveops/offers/WelcomeBackOffer.h"
#include "presentation/cosmetic/Motions.h"
#include "presentation/cosmetic/Pulses.h"
#include "presentation/guidance/ActivateElevatorUIButton.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr Vec2 kCardSize{460, 470};
constexpr Vec2 kTileSize{104, 150};
constexpr float kTileIcon = 78;
constexpr Vec2 kBuySize{260, 80};
// Measured from the card's bottom edge, to which the buy button is anchored; the other heights
// here count from the card's centre.
constexpr float kBuyAbove = 34;
constexpr float kGoodsY = 40;
// A blurb is placed at this same height, so a pack has room for a countdown or a blurb, not both.
constexpr float kCountdownY = -86;

enum class Good { Cash, Tickets, Gems, NoAds, RushHour };

// The parts of a pop-up that Wire passes on to the pack. A text pointer stays null when the pack
// has no tile for that good.
struct PackView {
    GameObject& root;
    GameObject& holder;
    Popup popup;
    TextButton buy;
    ui::Text* cash = nullptr;
    ui::Text* tickets = nullptr;
    ui::Text* gems = nullptr;
};

ui::Sprite IconOf(Good good) {
    switch (good) {
        case Good::Cash:
            return icons::Cash();
        case Good::Tickets:
            return icons::Ticket();
        case Good::Gems:
            return icons::Gem();
        case Good::NoAds:
            return ui::Sprite::Emoji("🚫");
        case Good::RushHour:
            return ui::Sprite::Emoji("🚨");
    }
    // Reached only by a value outside the enum, since each good returns above.
    return {};
}

// The fixed captions are final here. A "+0" holds the place of an amount, and Wire gives that text
// to the pack.
std::string Caption(Good good) {
    switch (good) {
        case Good::NoAds:
            return "NO ADS";
        case Good::RushHour:
            return "x1.5";
        default:
            return "+0";
    }
}

/// A pack's pop-up: a card with a tile for each good, and the buy button that carries the price.
PackView AddPackView(GameObject& panels, std::string name, std::string title, Color accent,
                     const std::vector<Good>& goods, std::string blurb = {}) {
    GameObject& root = ui::AddRect(panels, std::move(name), ui::Stretched());
    // The root stays on to carry the pack's component, while everything visible lies under the
    // holder, which can be switched off.
    GameObject& holder = ui::AddRect(root, "Holder", ui::Stretched());
    Popup popup = AddPopup(holder, "Popup", std::move(title), kCardSize, accent);
    // Both are on inside a holder that is off, so switching on the holder alone is enough to show
    // them.
    popup.backdrop.gameObject().SetActive(true);
    popup.card.SetActive(true);
    holder.SetActive(false);

    AddRays(popup.card, "Rays", {0, kGoodsY + 20}, 380, Lighter(accent, 0.6f).WithAlpha(0.5f))
        .gameObject()
        .AddComponent<BeamsRotation>();
    ui::Layout& row = AddRow(popup.card, "Goods", {{0, kGoodsY}, {440, kTileSize.y}}, 10);
    // The price shown here is only a first text; Wire hands it to the pack as m_Price.
    TextButton buy = AddButton(popup.card, "Buy", "$0.99", {{0, kBuyAbove}, kBuySize, ui::kBottom, ui::kBottom});
    buy.object.AddComponent<ButtonAnimation>();
    PackView view{root, holder, popup, buy};
    // Tiles stand in the order of the list. If a good were listed twice, its pointer would end on
    // the later tile and the earlier one would keep its "+0".
    for (const Good good : goods) {
        ui::Image& tile = AddPlate(row, "Tile", {{}, kTileSize});
        AddIcon(tile, "Icon", IconOf(good), {0, 18}, kTileIcon);
        ui::Text& amount = AddText(tile, "Amount", Caption(good), {{0, -48}, {kTileSize.x - 8, 34}}, 26);
        if (good == Good::Cash) view.cash = &amount;
        if (good == Good::Tickets) view.tickets = &amount;
        if (good == Good::Gems) view.gems = &amount;
    }
    if (!blurb.empty()) {
        ui::Text& text = AddText(popup.card, "Blurb", std::move(blurb), {{0, -86}, {400, 60}}, 22, kSlate);
        text.wrap = true;
    }
    return view;
}

// Fits any pack that derives from OfferPopup and has these fields. The component goes on the root,
// not the holder, so that closing the pop-up does not switch it off. The reference returned lets
// the caller add what only that pack needs.
template <class Pack>
Pack& Wire(PackView& view) {
    auto& pack = view.root.AddComponent<Pack>();
    pack.m_NewFloorPanel = view.holder;
    pack.m_UpgradePanel = view.popup.card;
    pack.m_Background = view.popup.backdrop;
    pack.m_PurchareButton = view.buy.object;
    pack.m_Price = view.buy.text;
    // A pack without one of these goods keeps that field as its type set it.
    if (view.cash) pack.m_MoneyCountText = *view.cash;
    if (view.tickets) pack.m_TicketCountText = *view.tickets;
    if (view.gems) pack.m_GemCountText = *view.gems;
    view.buy.button.onClick.Subscribe(pack, &OfferPopup::PurchareStartedPackButton);
    view.popup.close.onClick.Subscribe(pack, &OfferPopup::DiActivatePanel);
    return pack;
}

/// A side button that opens a pack and counts down its window.
SideButton AddPackButton(GameObject& bar, std::string name, ui::Sprite icon, OfferPopup& pack, UITextTimer** timer) {
    SideButton side = AddSideButton(bar, std::move(name), std::move(icon), "00:00");
    side.button.onClick.Subscribe(pack, &OfferPopup::ActivatePanel);
    // This timer sits on the button's own object, so it goes off with the button. The caller gets
    // it through `timer`, to link it or to listen for its end.
    auto& countdown = side.object.AddComponent<UITextTimer>();
    countdown.format = UITextTimer::Format::HOURS;
    countdown.buttonLabel = side.caption;
    *timer = &countdown;
    side.object.SetActive(false);
    return side;
}

/// The time left on a pack's window, under its goods. It counts on `holder`, which stays on while the pop-up is
/// closed.
UITextTimer& AddPanelCountdown(GameObject& holder, GameObject& card) {
    // The clock covers -108 to -68 and the text box -56 to 104, so together they sit nearly
    // centred on the card.
    AddIcon(card, "Clock", ui::Sprite::Emoji("⏱"), {-88, kCountdownY}, 40);
    ui::Text& text = AddText(card, "Countdown", "00:00:00", {{24, kCountdownY}, {160, 44}}, 30, kSlate);
    auto& countdown = holder.AddChild("Countdown").AddComponent<UITextTimer>();
    countdown.format = UITextTimer::Format::HOURS;
    countdown.buttonLabel = text;
    return countdown;
}

/// A component on an object of its own, whose record every floor shares.
template <class T>
T& AddShared(GameObject& parent, const std::string& identifier) {
    // The identifier carries no floor number, which is what makes the record common to the floors.
    // The record is added before the component that shares its object.
    GameObject& object = parent.AddChild(identifier);
    object.AddComponent<SaveableEntity>(identifier);
    return object.AddComponent<T>();
}

}  // namespace

void AddOffers(GameObject& root, int floorNumber) {
    HudSlots& hud = HudSlots::Get();
    auto& timers = AddShared<OfferTimerManager>(root, "OfferTimerManager");
    auto& sidebar = root.AddChild("SidebarButtons").AddComponent<SidebarButtons>();
    sidebar.m_OfflineTimeManager = timers;
    // The elevator button is optional: it must already be on the HUD to be found, and without it
    // the field is left unset.
    if (auto* elevator = hud.gameObject().GetComponentInChildren<ActivateElevatorUIButton>())
        sidebar.elevatorButton = elevator->gameObject();

    PackView starterView = AddPackView(*hud.panels, "StarterPack", "Starter pack", kPurple,
                                       {Good::Cash, Good::Tickets, Good::Gems, Good::NoAds});
    auto& starter = Wire<StartedPack>(starterView);
    starter.sidebarButtons = sidebar;
    PackView noAdsView =
        AddPackView(*hud.panels, "NoAdsPack", "No ads", kBlue, {Good::NoAds}, "Play on without any ad breaks.");
    auto& noAds = Wire<NoAdsPack>(noAdsView);
    noAds.sidebarButtons = sidebar;
    PackView cashView = AddPackView(*hud.panels, "CashPack", "Cash pack", kGreen, {Good::Cash});
    auto& cash = Wire<CashPack>(cashView);
    cash.sidebarButtons = sidebar;

    // AddPackButton fills these pointers, so they may be followed only after the calls below.
    UITextTimer* starterTimer = nullptr;
    UITextTimer* cashTimer = nullptr;
    UITextTimer* unused = nullptr;
    sidebar.starterPackButton =
        AddPackButton(*hud.leftBar, "StarterPackButton", ui::Sprite::Emoji("🎁"), starter, &starterTimer).object;
    sidebar.noAdsButton = AddPackButton(*hud.leftBar, "NoAdsButton", ui::Sprite::Emoji("🚫"), noAds, &unused).object;
    // The no-ads pack has no window, so its timer is linked to nothing, and the caption is hidden
    // to keep a idle "00:00" off the button. The lookup relies on the side button naming its
    // caption "Caption".
    unused->gameObject().FindChild("Caption")->SetActive(false);
    sidebar.cashButton = AddPackButton(*hud.leftBar, "CashPackButton", icons::Cash(), cash, &cashTimer).object;
    timers.m_StartedPackButtonTextTimer = *starterTimer;
    timers.m_CashPackButtonTextTimer = *cashTimer;
    // A button goes when its window closes; the cash pack's comes back with its next window.
    starterTimer->OnTimerUp.Subscribe(sidebar, &SidebarButtons::DisableStarterPackButton);
    cashTimer->OnTimerUp.Subscribe(sidebar, &SidebarButtons::HideCashPackButton);

    PackView welcomeView = AddPackView(*hud.panels, "WelcomeBackOffer", "Welcome back!", kOrange,
                                       {Good::Cash, Good::Tickets}, "Good to see you again.");
    // One record for the whole game, with no floor number in its name.
    welcomeView.root.AddComponent<SaveableEntity>("WelcomeBackOffer");
    auto& welcome = Wire<WelcomeBackOffer>(welcomeView);
    UITextTimer* welcomeTimer = nullptr;
    welcome.m_Button =
        AddPackButton(*hud.leftBar, "WelcomeBackButton", ui::Sprite::Emoji("👋"), welcome, &welcomeTimer).object;
    welcome.m_UITextTimer = *welcomeTimer;
    // The lambda refers to the component, not to a local, so it may run long after this function
    // has returned. The button is read when the timer ends.
    welcomeTimer->OnTimerUp.Subscribe(welcome, [&welcome] { welcome.m_Button->SetActive(false); });

    // Its result is not kept: with no side button, nothing in this function opens this pack.
    PackView rushView =
        AddPackView(*hud.panels, "RushHourOffer", "Rush hour", kRed, {Good::RushHour, Good::Cash, Good::Tickets},
                    "Your staff work faster in every emergency call.");
    Wire<RushHourOffer>(rushView);

    // Every floor has its pack; the first floor's opens only when every offer is switched on.
    PackView floorView =
        AddPackView(*hud.panels, "NewFloorOffer", "New floor pack", kTeal, {Good::Cash, Good::Tickets});
    // The number gives each floor a record of its own: floor 2 saves under "NewFloorOffer2".
    floorView.root.AddComponent<SaveableEntity>("NewFloorOffer" + std::to_string(floorNumber));
    auto& newFloor = Wire<NewFloorOffer>(floorView);
    newFloor.m_FloorIndex = floorNumber;
    UITextTimer* floorTimer = nullptr;
    newFloor.m_Button =
        AddPackButton(*hud.leftBar, "NewFloorButton", ui::Sprite::Emoji("🏢"), newFloor, &floorTimer).object;
    newFloor.m_ButtonUITextTimer = *floorTimer;
    floorTimer->OnTimerUp.Subscribe(newFloor, [&newFloor] { newFloor.m_Button->SetActive(false); });
    // The countdown is put on the root, not on the view's holder, which is off while the pop-up is
    // closed. Only the button's timer hides the button; this one just shows the time.
    newFloor.m_PanelUITextTimer = AddPanelCountdown(floorView.root, floorView.popup.card);
}

}  // namespace velmora::content
