/*
 * Makes the siren that stands for rush hour in the world: a post with an idle and a lit lamp, a
 * pad, a trigger volume and a pop-up with an ad button and a buy button. RushHourSiren only
 * returns the recipe; the objects appear when it is run on a site. It then ties them together
 * through SirenaObject and the SirenaManager, which gets the pop-up's panel in return. The lit
 * lamp, the pad and the pop-up's card start switched off.
 */
#include "content/liveops/RushHourSiren.h"

#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "liveops/rush/RushHourWorldPanel.h"
#include "liveops/rush/SirenaManager.h"
#include "liveops/rush/SirenaObject.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kPostHeight = 2.5f;
// The post's cap is centred at 2.55 and 0.1 high, so the lamp stands right on its top at 2.6.
constexpr float kLampY = kPostHeight + 0.1f;
constexpr Vec2 kFootprint{0.8f, 0.8f};
constexpr Vec3 kPadAt{0, 0, -1.4f};
constexpr float kPad = 1.5f;
// Wider than the pad by 0.55 on each side, so the player is noticed a little before stepping on
// it.
constexpr Vec3 kOfferVolume{2.6f, 2, 2.6f};
constexpr Vec3 kPopupAt{0, 3.3f, 0};
constexpr float kSpinSeconds = 0.8f;

/// The post with its speaker box and horn, without the lamp.
Model SirenPost() {
    // The red band is 0.02 larger than the white box in width and depth, and the cross lies just
    // in front of the box's face, so that no two surfaces coincide and flicker.
    return Model()
        .RoundShadow(0.5f)
        .RoundCylinder(0.36f, 0.16f, 0.05f, kSteel, {0, 0.08f, 0})
        .Cylinder(0.09f, kPostHeight, kSilver, {0, kPostHeight / 2, 0})
        .RoundBox({0.62f, 0.5f, 0.42f}, 0.08f, kWhite, {0, kPostHeight - 0.5f, 0})
        .RoundBox({0.64f, 0.08f, 0.44f}, 0.03f, kEmergency, {0, kPostHeight - 0.3f, 0})
        .Cross(0.22f, kEmergency, {0, kPostHeight - 0.56f, -0.215f}, kToCamera)
        .Cone(0.2f, 0.06f, 0.3f, kSteel, {0.45f, kPostHeight - 0.55f, 0}, {0, 0, 90})
        .RoundCylinder(0.3f, 0.1f, 0.03f, kSteel, {0, kPostHeight + 0.05f, 0});
}

/// The lamp's dome: dull while idle; lit, a glowing glass with the turning light inside.
Model SirenLamp(bool lit) {
    // Both lamps have the same dome, so swapping one for the other does not change the siren's
    // outline. The lit one is see-through to show the beacon.
    Model lamp;
    if (lit) {
        lamp.Dome({0.27f, 0.42f, 0.27f}, Lighter(kEmergency, 0.2f).WithAlpha(0.7f))
            .Sphere(0.62f, kEmergency.WithAlpha(0.22f), {0, 0.2f, 0})
            .Unlit();
    } else {
        lamp.Dome({0.27f, 0.42f, 0.27f}, Color::Hex(0xA64848));
    }
    return lamp;
}

/// The light inside a lit lamp, which the animator turns.
Model SirenBeacon() {
    return Model()
        .RoundBox({0.42f, 0.14f, 0.08f}, 0.03f, kYellow, {0, 0.18f, 0})
        .Sphere(0.1f, kWhite, {0, 0.18f, 0})
        .Unlit();
}

// The clip finds its target by name: the lit lamp's child must be called "Beacon", or nothing
// turns. A full turn ends in the pose it began with, so the loop has no jump; at 0.8 seconds a
// turn, that is 450 degrees a second.
ControllerPtr BeaconClips() {
    const ClipPtr spin = AnimationClip("Spin", kSpinSeconds)
                             .Loop()
                             .Turn("Beacon", {{0, {0, 0, 0}}, {kSpinSeconds, {0, 360, 0}}})
                             .Share();
    return AnimatorController().State("Spin", spin).Share();
}

/// Over the siren: what rush hour does, the ad that gives it for a while and the price of having it for good.
RushHourWorldPanel& AddPopup(GameObject& root, SirenaManager& manager) {
    constexpr Vec2 kBubble{280, 190};
    constexpr Vec2 kButton{118, 58};
    GameObject& holder = root.AddChild("RushHourPopup", kPopupAt);
    GameObject& sign = AddSign(holder);
    // The sign sets the scale of the world's units; the card on it is what pops in and out.
    GameObject& popup = ui::AddRect(sign, "Popup", {{}, kBubble});
    ui::Image& card = AddBubble(popup, kBubble);

    GameObject& description = ui::AddRect(card.gameObject(), "Description", {{0, 44}, {250, 80}});
    AddIcon(description, "Siren", ui::Sprite::Emoji("🚨"), {-80, 0}, 60);
    AddIcon(description, "Staff", ui::Sprite::Emoji("🏃"), {0, 0}, 56);
    AddHeadline(description, "Speed", "x1.5", {{80, 0}, {90, 44}}, 34, Deeper(kEmergency));

    TextButton watch = AddAdButton(card, "WatchAdButton", "3 MIN", {{0, -48}, kButton});
    TextButton buy = AddButton(card, "BuyButton", "$2.99", {{66, -48}, kButton}, kCash, ui::Sprite::Emoji("🛒"));

    // The panel's component sits on the holder, which stays on while the card below it is hidden.
    auto& panel = holder.AddComponent<RushHourWorldPanel>();
    panel.m_Panel = popup;
    panel.m_WatchAddButton = watch.object;
    panel.m_BuyButton = buy.object;
    panel.m_RushHourDescription = description;
    panel.m_AdButtonTimerText = watch.text;
    panel.m_BuyButtonPriceText = buy.text;
    // Alone, the ad button is centred. Moved to -66 it makes room for the buy button at 66: each
    // is 118 wide, so they span -125 to -7 and 7 to 125, with a gap of 14 between them and inside
    // the 280 of the bubble.
    panel.m_WatchAdButtonFrom = {0, -48};
    panel.m_WatchAdButtonTo = {-66, -48};
    panel.m_SirenaManager = manager;
    watch.button.onClick.Subscribe(panel, &RushHourWorldPanel::WatchAddForGettingRushHourBuff);
    buy.button.onClick.Subscribe(panel, &RushHourWorldPanel::OpenRushHourOfferPanel);
    popup.SetActive(false);
    return panel;
}

}  // namespace

// The manager is captured by reference, so it must still exist when the fixture is run.
Fixture RushHourSiren(SirenaManager& manager) {
    return [&manager](Site& site) {
        GameObject& root = site.body;
        AddModel(root, "Post", Cached(SirenPost));
        root.AddComponent<NavObstacle>(kFootprint);

        // The flag is passed along with the builder, so the idle and the lit lamp are two separate
        // models.
        GameObject& idle = AddModel(root, "IdleLamp", Cached(SirenLamp, false), {0, kLampY, 0});
        GameObject& lit = AddModel(root, "LitLamp", Cached(SirenLamp, true), {0, kLampY, 0});
        // The beacon and the glow hang under the lit lamp, so one switch turns the light and its
        // sparks on and off together.
        AddModel(lit, "Beacon", Cached(SirenBeacon));
        auto& beacon = lit.AddComponent<Animator>(BeaconClips());
        AddEffect(lit, "Glow", {0, 0.2f, 0},
                  {.colors = {kEmergency, Lighter(kEmergency, 0.5f), kYellow},
                   .rate = 14,
                   .loop = true,
                   .lifetime = {0.3f, 0.6f},
                   .size = {0.7f, 1.2f},
                   .speed = {0.3f, 0.8f},
                   .endScale = 1.6f,
                   .fadeOut = true});
        lit.SetActive(false);

        GameObject& pad =
            AddRug(root, kPadAt,
                   {.size = {kPad, kPad}, .icon = ui::Sprite::Emoji("🚨"), .tint = kEmergency, .round = true})
                .gameObject();
        pad.SetActive(false);
        // The marker is a separate object at the pad's place, so it does not depend on the pad
        // being shown.
        site.AddMarker(root, "SirenPad", kPadAt);

        // Raised by half its height of 2, so the box stands on the floor instead of sinking
        // halfway into it.
        GameObject& volume = root.AddChild(std::string(SirenaObject::kTag), kPadAt + kUp * (kOfferVolume.y / 2));
        volume.SetTag(SirenaObject::kTag);
        volume.AddComponent<BoxCollider>(kOfferVolume);

        auto& siren = root.AddComponent<SirenaObject>();
        siren.m_LabelPosition = root.AddChild("PopupPoint", kPopupAt);
        siren.m_Animator = beacon;
        siren.m_MeshSirena = lit;
        siren.m_MeshDefaultSirena = idle;
        siren.m_RugPlane = pad;
        siren.m_SirenaManager = manager;
        // The manager holds a single panel, so running this fixture again with the same manager
        // would replace the first siren's panel.
        manager.m_RushHourWorldPanel = AddPopup(root, manager);

        // The reserved area covers more than the post: its centre at -0.7 is halfway between the
        // post at 0 and the pad at -1.4.
        site.footprint = {1.6f, 2.6f};
        site.footprintCenter = {0, -0.7f};
    };
}

}  // namespace velmora::content
