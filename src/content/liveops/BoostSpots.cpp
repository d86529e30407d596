/*
 * Sets up the boosts on a floor: the shared catalogue, the rides on the player, the spots, the
 * offer panels and the HUD buttons. The kBoosts table drives the catalogue, the rides and the
 * buttons, while the spots and panels start without a boost's picture or text. A single
 * SpetcialUpgradesManager is handed the spots, both panels and the button list. References to
 * objects made elsewhere on the floor are looked up in Wire callbacks instead of during
 * construction.
 */
#include "content/floor/Floor.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/liveops/BoostModels.h"
#include "content/liveops/Boosts.h"
#include "content/ui/HudSlots.h"
#include "content/ui/Icons.h"
#include "content/ui/Widgets.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/boosts/SpetcialUpgradeButtons.h"
#include "core/upgrades/boosts/SpetcialUpgradeObject.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"
#include "core/upgrades/boosts/SpetcialUpgradesPanels.h"
#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/cosmetic/Motions.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora::content {
namespace {

using namespace palette;
using Type = SpetcialUpgradeType;
using Scope = SpetcialUpgrade::UpgradeScopeType;
using Data = SpetcialUpgradeDatabase::SpetcialUpgradeData;

constexpr Vec2 kOfferSize{440, 600};
constexpr float kOfferIcon = 190;
constexpr Vec2 kMainButton{250, 76};
// The trigger box of a spot, in the spot's own space; AddSpot raises it by half its height.
constexpr Vec3 kSpotVolume{1.6f, 1.2f, 1.6f};
constexpr float kPanelHeight = 2.6f;
constexpr float kSpinSeconds = 4;
constexpr float kSpotModelScale = 1.5f;
// The catalogue gets both times for each boost: a free take lasts 60, a take paid for with an ad
// 600, ten times as long.
constexpr int kFreeSeconds = 60;
constexpr int kAdSeconds = 600;

/// A boost as the ground floor offers it.
struct BoostLook {
    Type type;
    Scope scope;
    const char* name;
    const char* header;
    const char* description;
    // A plain function pointer, so the same entry can go to Cached for the icon, the catalogue
    // mesh and the ride.
    Model (*model)();
    Color color;
};

// The order here is the order of the catalogue's rows and of the buttons in the HUD bar. The scope
// also decides where a ride sits and whether the boost gets an on/off switch, so a new entry needs
// the right one.
const BoostLook kBoosts[] = {
    {Type::Scooter, Scope::Movement, "Scooter", "SCOOTER", "Ride through the hospital at top speed!", ScooterModel,
     kTicket},
    {Type::RollerSkates, Scope::Movement, "Skates", "ROLLER SKATES", "Glide from room to room in no time!", SkatesModel,
     kPink},
    {Type::Magnet, Scope::Other, "Magnet", "CASH MAGNET", "Pull in every bill from far away!", MagnetModel, kRed},
};

ui::Sprite IconOf(const BoostLook& boost) {
    return ui::Sprite::OfMesh(Cached(boost.model), 30, 20);
}

/// The catalogue lasts for the run: a floor that finds it filled keeps its state.
void FillCatalogue() {
    SpetcialUpgradeDatabase& catalogue = SpetcialUpgradeDatabase::Shared();
    // Without this test a second floor would append the same three rows again. Since only
    // emptiness is tested, rows must be added all together here and not by another place
    // beforehand.
    if (!catalogue.m_SpetcialUpgradeData.empty()) return;
    for (const BoostLook& boost : kBoosts) {
        // One icon, drawn from the boost's own mesh, serves as the normal, the free and the world
        // panel sprite.
        const ui::Sprite icon = IconOf(boost);
        catalogue.m_SpetcialUpgradeData.push_back({.m_SpetcialUpgradeSprite = icon,
                                                   .m_SpetcialUpgradeFreeSprite = icon,
                                                   .m_SpetcialUpgradeWorldPanelSprite = icon,
                                                   .m_SpetcialUpgradeType = boost.type,
                                                   .m_SpetcialUpgradeMesh = Cached(boost.model),
                                                   .m_SpetcialUpgradeDataName = boost.name,
                                                   .m_SpetcialUpgradeDescription = boost.description,
                                                   .m_SpetcialUpgradeHeaderName = boost.header,
                                                   .m_SpetcialUpgradeWorldHeaderName = boost.header,
                                                   .m_SpetcialUpgradeActivationTime = kFreeSeconds,
                                                   .m_SpetcialUpgradeAfterAdsActivationTime = kAdSeconds});
    }
}

/// The vehicles ride under the player's feet; the magnet floats at the shoulder.
void AddRides(Floor& floor) {
    // The callback keeps a reference to the floor, so the floor must still exist when it runs. It
    // also needs a SpetcialUpgrades on the floor by then, which is why the player has to be
    // placed.
    floor.Wire([&floor] {
        SpetcialUpgrades& holder = floor.Get<SpetcialUpgrades>();
        // The player is taken to be the parent of the object that carries SpetcialUpgrades, and
        // that parent must exist.
        GameObject& player = *holder.gameObject().parent();
        for (const BoostLook& boost : kBoosts) {
            // Movement boosts stand at the player's origin, 0.05 forward and at full size. Any
            // other scope gets the shoulder place and is shrunk to 0.6.
            const bool ridden = boost.scope == Scope::Movement;
            const Vec3 at = ridden ? Vec3{0, 0, 0.05f} : Vec3{0.45f, 1.1f, -0.1f};
            GameObject& ride = AddModel(player, std::string(boost.name) + "Ride", Cached(boost.model), at);
            if (!ridden) ride.SetLocalScale(0.6f);
            // Rides start hidden; the holder's list keeps each one with its type and scope, so
            // that it can be found and switched on later.
            ride.SetActive(false);
            holder.m_SpetcialUpgrades.push_back(
                {.m_UpgradeType = boost.type, .m_UpgradeScopteType = boost.scope, .m_SpetcialObject = ride});
        }
    });
}

// Builds one spot as a small tree: the root holds the SpetcialUpgradeObject, with the tagged
// trigger volume, the visible pick-up and the panel anchor as separate children. Because the
// pick-up is its own child, it can be hidden without touching the volume or the component. The
// number only goes into the object's name.
SpetcialUpgradeObject& AddSpot(Floor& floor, const BoostSpot& where, int number) {
    GameObject& root = floor.root().AddChild(fmt::format("SpetcialUpgradeSpot{}", number), {where.x, 0, where.z});
    GameObject& volume = root.AddChild("Volume");
    volume.SetTag(SpetcialUpgradeObject::kTag);
    // The box is centred on its offset, so lifting it by 1.2 / 2 = 0.6 puts its bottom on the
    // floor.
    auto& collider = volume.AddComponent<BoxCollider>(kSpotVolume, kUp * (kSpotVolume.y / 2));
    GameObject& pickUp = root.AddChild("PickUp");
    AddModel(pickUp, "Ring", Cached(BoostRingModel, kStar));
    // The boost hovers over its ring, turning slowly.
    GameObject& hover = pickUp.AddChild("Hover");
    // Floating and turning sit on two nested objects, so each animation has a transform of its
    // own. The ring is outside both and stays still on the ground.
    hover.AddComponent<FloatingAnimation>();
    // No mesh is given yet. The spot receives this object's renderer below, through which the
    // boost on show can be set.
    GameObject& model = AddModel(hover, "Boost", nullptr);
    model.SetLocalScale(kSpotModelScale);
    auto& turning = model.AddComponent<RotationAnim>();
    turning.m_TimeRotation = kSpinSeconds;

    auto& spot = root.AddComponent<SpetcialUpgradeObject>();
    spot.m_MeshFilteSpetcialObject = model.GetComponent<MeshRenderer>();
    spot.m_SpetcialUpgradeObject = pickUp;
    spot.m_Collider = collider;
    spot.m_WorldPanelPosition = root.AddChild("PanelAnchor", kUp * kPanelHeight);
    // The step's name is copied into a string, so the callback does not depend on the caller's
    // character buffer. The floor and the spot are held by reference and must outlive the
    // callback.
    floor.Wire([&floor, &spot, step = std::string(where.step)] {
        // The step must name a site of this floor; the first UnlockableItem found under that
        // site's root becomes the spot's.
        spot.m_UnlockableItem = floor.site(step).root.GetComponentInChildren<UnlockableItem>();
    });
    return spot;
}

/// A text in a pill, for how long a take lasts.
ui::Text& AddDuration(GameObject& card, Vec2 at) {
    // The text starts empty and is returned, so the caller can store it as the view's time text.
    ui::Image& pill = AddPill(card, "Duration", {at, {190, 52}}, kSky);
    AddTimerIcon(pill, "Clock", {-64, 0}, 40);
    return AddText(pill, "Text", "", {{20, 0}, {130, 44}}, 28, kInk);
}

// Fills the part of a view that the free and the reward popup have in common. The time text and
// the buttons differ and are added by AddScreenPanels.
void FillView(SpetcialUpgradesPanels::View& view, const Popup& popup) {
    // The card serves as both panel and card, and the popup's own title as the header.
    view.m_Panel = popup.card;
    view.m_Card = popup.card;
    view.m_Header = popup.title;
    view.m_Icon = AddIcon(popup.card, "Icon", {}, {0, 110}, kOfferIcon);
    ui::Text& description = AddText(popup.card, "Description", "", {{0, -30}, {380, 70}}, 24);
    description.wrap = true;
    view.m_Description = description;
    // Only the close button's transform is kept here; its click is subscribed by the caller.
    view.m_CloseButton = popup.close.transform();
}

// Puts both popups under one stretched root with a single SpetcialUpgradesPanels, so the free
// offer and the paid one share their handlers and their close action.
SpetcialUpgradesPanels& AddScreenPanels(GameObject& layer) {
    GameObject& root = ui::AddRect(layer, "SpetcialUpgradesPanels", ui::Stretched());
    auto& panels = root.AddComponent<SpetcialUpgradesPanels>();

    const Popup free = AddPopup(root, "FreeBoost", "FREE RIDE", kOfferSize, kTeal);
    FillView(panels.m_Free, free);
    panels.m_Free.m_TimeText = AddDuration(free.card, {0, -110});
    TextButton take = AddButton(free.card, "Free", "FREE", {{0, -210}, kMainButton});
    // The free, ad and buy handlers are SpetcialOfferPanel methods, and the world panel subscribes
    // to the same three. A change to one of them therefore affects the screen and the sign over
    // the spot alike.
    take.button.onClick.Subscribe(panels, &SpetcialOfferPanel::FreeSpetcialUpgrade);
    panels.m_FreeButton = take.object;
    free.close.onClick.Subscribe(panels, &SpetcialUpgradesPanels::DiActivatePanel);
    panels.m_Background = free.backdrop;

    const Popup reward = AddPopup(root, "RewardBoost", "BOOST", kOfferSize, kBlue);
    FillView(panels.m_Reward, reward);
    // The duration and the ad button share a holder, so they can be shown or hidden together.
    // Their places are relative to it: the pill spans x -205 to -15 and the button 5 to 195,
    // within the holder's half width of 220.
    GameObject& watch = ui::AddRect(reward.card, "WatchAdHolder", {{0, -120}, {kOfferSize.x, 90}});
    panels.m_Reward.m_TimeText = AddDuration(watch, {-110, 0});
    TextButton ad = AddAdButton(watch, "WatchAd", "FREE", {{100, 0}, {190, 76}});
    ad.button.onClick.Subscribe(panels, &SpetcialOfferPanel::WatchAdForSpetcialUpgrade);
    panels.m_WatchAdButton = ad.object;
    panels.m_WatchAdHolder = watch;
    // The price written here is only the starting label; the button's text is handed over below as
    // m_PriceText so that it can be replaced.
    TextButton buy = AddButton(reward.card, "Buy", "$0.99", {{0, -220}, kMainButton}, kGem);
    AddText(buy.face, "Forever", "KEEP FOREVER", {{0, 52}, {240, 26}}, 18, kInk);
    buy.button.onClick.Subscribe(panels, &SpetcialOfferPanel::BuySpetcialUpgrade);
    panels.m_BuyButton = buy.object;
    panels.m_PriceText = buy.text;
    reward.close.onClick.Subscribe(panels, &SpetcialUpgradesPanels::DiActivatePanel);
    return panels;
}

SpetcialUpgradeWorldPanel& AddWorldPanel(GameObject& parent) {
    GameObject& holder = parent.AddChild("SpetcialUpgradeWorldPanel");
    auto& panel = holder.AddComponent<SpetcialUpgradeWorldPanel>();
    GameObject& sign = AddSign(holder);
    constexpr Vec2 kBubble{300, 200};
    ui::Image& bubble = AddBubble(sign, kBubble);
    // The panel is the sign and not the holder that carries the component, so hiding the sign
    // leaves the component's object active.
    panel.m_Panel = sign;
    panel.m_Header = AddText(bubble, "Header", "", {{0, 72}, {280, 40}}, 28);
    panel.m_Image = AddIcon(bubble, "Image", {}, {-90, 0}, 100);
    panel.m_TimerText = AddText(bubble, "Timer", "", {{60, 20}, {150, 40}}, 26);
    TextButton free = AddButton(bubble, "Free", "FREE", {{40, -56}, {150, 56}});
    free.button.onClick.Subscribe(panel, &SpetcialOfferPanel::FreeSpetcialUpgrade);
    panel.m_FreeButton = free.object;
    TextButton ad = AddAdButton(bubble, "WatchAd", "FREE", {{0, -56}, {120, 56}});
    ad.button.onClick.Subscribe(panel, &SpetcialOfferPanel::WatchAdForSpetcialUpgrade);
    panel.m_WatchAdButton = ad.object;
    TextButton buy = AddButton(bubble, "Buy", "$0.99", {{-70, -56}, {120, 56}}, kGem);
    buy.button.onClick.Subscribe(panel, &SpetcialOfferPanel::BuySpetcialUpgrade);
    panel.m_BuyButton = buy.object;
    panel.m_PriceText = buy.text;
    return panel;
}

/// Down the left side: a countdown for each timed boost, a switch for each bought ride, and, when every offer is
/// open, a store button for each boost that is sold.
SpetcialUpgradeButtons& AddButtons(GameObject& home, GameObject& bar) {
    // The component lives on an object under the floor's root, while the buttons themselves are
    // placed in the HUD bar.
    GameObject& root = home.AddChild("SpetcialUpgradeButtons");
    auto& buttons = root.AddComponent<SpetcialUpgradeButtons>();
    for (const BoostLook& boost : kBoosts) {
        SideButton countdown = AddSideButton(bar, std::string(boost.name) + "Countdown", IconOf(boost), "0:00");
        auto& timer = countdown.object.AddComponent<UITextTimer>();
        timer.buttonLabel = countdown.caption;
        timer.format = UITextTimer::Format::MINUTES;
        // Each countdown has its own event component that carries the boost's type, so when the
        // timer runs out the handler knows which boost to end.
        auto& timeUp = countdown.object.AddComponent<SpetcialUpgradeTimerEvent>();
        timeUp.m_SpetcialUpgradeType = boost.type;
        timeUp.m_SpetcialUpgradeButtons = buttons;
        timer.OnTimerUp.Subscribe(timeUp, &SpetcialUpgradeTimerEvent::DisableSpetcialUpgrade);
        // The countdown stays hidden until its boost is running.
        countdown.object.SetActive(false);

        // This reference into the vector is valid only until the next emplace_back, so the row
        // must be completed within this pass of the loop.
        SpetcialUpgradeButtons::SpetcialUpgradeButtonList& row = buttons.m_SpetcialUpgradeButton.emplace_back();
        row.m_SpetcialUpgradeType = boost.type;
        row.m_UpgradeScopeType = boost.scope;
        row.m_TimerButton = countdown.object;
        row.m_UiTextTimer = timer;
        // Only the scooter and the skates get a switch. The magnet's row keeps m_Button unset, so
        // code that reads the rows has to allow for that.
        if (boost.scope == Scope::Movement) {
            SideButton toggle = AddSideButton(bar, std::string(boost.name) + "Switch", IconOf(boost), "ON");
            auto& state = toggle.object.AddComponent<SpetcialUpgradeButton>();
            state.m_SpetcialUpgradeButton = buttons;
            state.m_SpetcialUpgradeType = boost.type;
            GameObject& off =
                AddIcon(toggle.button, "Off", {ui::Shape::Cross, kRed.WithAlpha(0.85f)}, {}, 50).gameObject();
            // The cross starts hidden to match the starting caption, ON.
            off.SetActive(false);
            state.m_OffMark = off;
            state.m_StateText = toggle.caption;
            toggle.button.onClick.Subscribe(state, &SpetcialUpgradeButton::ActivateSpetcialUpgrade);
            toggle.object.SetActive(false);
            row.m_Button = state;
        }
        // An empty purchase string means the boost is not sold and gets no offer button. The
        // continue skips the rest of the pass, so anything that every boost needs must come before
        // it.
        if (SpetcialOfferPanel::ReturnPurchasesString(boost.type).empty()) continue;
        // Unlike the countdown and the switch, the offer button is not hidden here; its object
        // goes into the list so that the offers can be switched as a group.
        SideButton offer = AddSideButton(bar, std::string(boost.name) + "Offer", IconOf(boost), "OFFER", kStar);
        auto& opens = offer.object.AddComponent<SpetcialUpgradeButton>();
        opens.m_SpetcialUpgradeButton = buttons;
        opens.m_SpetcialUpgradeType = boost.type;
        offer.button.onClick.Subscribe(opens, &SpetcialUpgradeButton::ActivateOfferPanel);
        buttons.m_AppleofferButtons.push_back(offer.object);
    }
    return buttons;
}

}  // namespace

// The array's size is part of the parameter's type, so a caller with more or fewer than three
// spots does not compile. HudSlots must already hold its panels layer and left bar, since both are
// dereferenced below.
void AddSpetcialUpgrades(Floor& floor, const BoostSpot (&spots)[3]) {
    FillCatalogue();
    AddRides(floor);
    HudSlots& hud = HudSlots::Get();

    GameObject& object = floor.root().AddChild(SpetcialUpgradesManager::kSaveIdentifier);
    // The save identifier is a plain constant, the same on every floor, and also names the object.
    object.AddComponent<SaveableEntity>(SpetcialUpgradesManager::kSaveIdentifier);
    auto& manager = object.AddComponent<SpetcialUpgradesManager>();
    int number = 0;
    // The number is raised before use, so the spots are named 1, 2 and 3 in the order given.
    for (const BoostSpot& where : spots) manager.m_SpetcialUpgradeObjects.push_back(AddSpot(floor, where, ++number));
    manager.m_SpetcialUpgradePanel = AddScreenPanels(*hud.panels);
    manager.m_SpetcialUpgradeWorldPanel = AddWorldPanel(floor.root());
    manager.m_SpetcialUpgradeButtons = AddButtons(floor.root(), *hud.leftBar);
}

}  // namespace velmora::content
