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

constexpr float kPostHeight = 2.1f;
constexpr float kLampY = kPostHeight + 0.32f;
constexpr Vec2 kFootprint{0.7f, 0.7f};
constexpr Vec3 kPadAt{0, 0, -1.2f};
constexpr float kPad = 1.4f;
constexpr Vec3 kOfferVolume{2.4f, 2, 2.4f};
constexpr Vec3 kPopupAt{0, 3.4f, 0};
constexpr float kSpinSeconds = 0.8f;

/// The post with its box and horn, without the lamp.
Model SirenPost() {
    return Model()
        .RoundShadow(0.4f)
        .RoundCylinder(0.28f, 0.12f, 0.04f, kSteel, {0, 0.06f, 0})
        .Cylinder(0.07f, kPostHeight, kSilver, {0, kPostHeight / 2, 0})
        .RoundBox({0.46f, 0.2f, 0.36f}, 0.05f, kWhite, {0, kPostHeight + 0.04f, 0})
        .RoundBox({0.47f, 0.05f, 0.37f}, 0.02f, kEmergency, {0, kPostHeight + 0.02f, 0})
        .Cone(0.05f, 0.15f, 0.22f, kSteel, {0.3f, kPostHeight - 0.2f, -0.05f}, {0, 0, -80})
        .RoundBox({0.18f, 0.18f, 0.03f}, 0.03f, kWhite, {0, kPostHeight - 0.5f, -0.075f})
        .Cross(0.13f, kEmergency, {0, kPostHeight - 0.5f, -0.092f}, kToCamera);
}

/// The lamp's dome: dull while idle, glowing while lit.
Model SirenLamp(bool lit) {
    const Color glass = lit ? Lighter(kEmergency, 0.25f) : Color::Hex(0xB85A5A);
    Model lamp;
    lamp.RoundCylinder(0.2f, 0.06f, 0.02f, kSteel, {0, 0.03f, 0}).Dome({0.17f, 0.24f, 0.17f}, glass, {0, 0.06f, 0});
    if (lit) lamp.Unlit();
    return lamp;
}

/// The light inside a lit lamp, which the animator turns.
Model SirenBeacon() {
    return Model().Box({0.3f, 0.08f, 0.05f}, kYellow, {0, 0.12f, 0}).Sphere(0.06f, kWhite, {0, 0.12f, 0}).Unlit();
}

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
    ui::Image& card = AddBubble(sign, kBubble);

    GameObject& description = ui::AddRect(card.gameObject(), "Description", {{0, 44}, {250, 80}});
    AddIcon(description, "Siren", ui::Sprite::Emoji("🚨"), {-80, 0}, 60);
    AddIcon(description, "Staff", ui::Sprite::Emoji("🏃"), {0, 0}, 56);
    AddHeadline(description, "Speed", "x1.5", {{80, 0}, {90, 44}}, 34, Deeper(kEmergency));

    TextButton watch = AddAdButton(card, "WatchAdButton", "3 MIN", {{0, -48}, kButton});
    TextButton buy = AddButton(card, "BuyButton", "$2.99", {{66, -48}, kButton}, kCash, ui::Sprite::Emoji("🛒"));

    auto& panel = holder.AddComponent<RushHourWorldPanel>();
    panel.m_Panel = sign;
    panel.m_WatchAddButton = watch.object;
    panel.m_BuyButton = buy.object;
    panel.m_RushHourDescription = description;
    panel.m_AdButtonTimerText = watch.text;
    panel.m_BuyButtonPriceText = buy.text;
    panel.m_WatchAdButtonFrom = {0, -48};
    panel.m_WatchAdButtonTo = {-66, -48};
    panel.m_SirenaManager = manager;
    watch.button.onClick.Subscribe(panel, &RushHourWorldPanel::WatchAddForGettingRushHourBuff);
    buy.button.onClick.Subscribe(panel, &RushHourWorldPanel::OpenRushHourOfferPanel);
    sign.SetActive(false);
    return panel;
}

}  // namespace

Fixture RushHourSiren(SirenaManager& manager) {
    return [&manager](Site& site) {
        GameObject& root = site.body;
        AddModel(root, "Post", Cached(SirenPost));
        root.AddComponent<NavObstacle>(kFootprint);

        GameObject& idle = AddModel(root, "IdleLamp", Cached(SirenLamp, false), {0, kLampY, 0});
        GameObject& lit = AddModel(root, "LitLamp", Cached(SirenLamp, true), {0, kLampY, 0});
        AddModel(lit, "Beacon", Cached(SirenBeacon));
        auto& beacon = lit.AddComponent<Animator>(BeaconClips());
        AddEffect(lit, "Glow", {0, 0.15f, 0},
                  {.colors = {kEmergency, Lighter(kEmergency, 0.5f)},
                   .rate = 6,
                   .loop = true,
                   .lifetime = {0.3f, 0.5f},
                   .size = {0.6f, 0.9f},
                   .speed = {0.1f, 0.3f},
                   .endScale = 1.4f,
                   .fadeOut = true});
        lit.SetActive(false);

        GameObject& pad =
            AddRug(root, kPadAt,
                   {.size = {kPad, kPad}, .icon = ui::Sprite::Emoji("🚨"), .tint = kEmergency, .round = true})
                .gameObject();
        pad.SetActive(false);
        site.AddMarker(root, "SirenPad", kPadAt);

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
        manager.m_RushHourWorldPanel = AddPopup(root, manager);

        site.footprint = {1.6f, 2.6f};
        site.footprintCenter = {0, -0.7f};
    };
}

}  // namespace velmora::content
