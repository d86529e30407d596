#include "content/progression/Unlockers.h"

#include <stdexcept>

#include "content/floor/Floor.h"
#include "content/guidance/Arrows.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/ui/Icons.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/unlock/Box.h"
#include "core/unlock/PurchareArea.h"
#include "core/unlock/PurchareGemArea.h"
#include "core/unlock/TrashInRooms.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr Vec3 kPadVolume{1.6f, 1, 1.6f};
constexpr Vec3 kWorkVolume{1.8f, 1, 1.8f};
/// Over a crate or a pile, where its timer shows.
constexpr Vec3 kTimerAbove{0, 2.2f, 0};
constexpr const char* kShaking = "Shake";
constexpr Color kDust = Color::Hex(0xB89A7A);
constexpr Vec3 kArrowTip{0, 1.3f, 0};

/// A trigger volume that stands on the floor.
void AddVolume(GameObject& object, std::string_view tag, Vec3 size) {
    object.SetTag(tag);
    object.AddComponent<BoxCollider>(size, kUp * (size.y / 2));
}

UnlockableItem& MarkStep(GameObject& object, const Site& site, bool starred) {
    object.AddComponent<SaveableEntity>(site.saveId());
    auto& item = object.AddComponent<UnlockableItem>();
    item.m_GiveStars = starred;
    return item;
}

ParticleSystem& AddDust(GameObject& parent, Color color) {
    return AddEffect(parent, "Dust", kUp * 0.4f,
                     {.colors = {color, Lighter(color, 0.4f)},
                      .rate = 18,
                      .loop = true,
                      .lifetime = {0.4f, 0.8f},
                      .size = {0.3f, 0.6f},
                      .speed = {0.8f, 1.6f},
                      .spread = 70,
                      .extent = {0.5f, 0.1f, 0.5f},
                      .gravity = 1,
                      .endScale = 0.3f,
                      .fadeOut = true});
}

Model CrateModel() {
    return Model()
        .RoundBox({1.1f, 0.9f, 1.1f}, 0.06f, kCardboard, {0, 0.45f, 0})
        .Box({1.12f, 0.16f, 0.2f}, Lighter(kCardboard, 0.35f), {0, 0.84f, 0})
        .Box({0.2f, 0.16f, 1.12f}, Lighter(kCardboard, 0.35f), {0, 0.84f, 0})
        .Cross(0.34f, kEmergency, {0, 0.45f, -0.56f})
        .Shadow({1.2f, 1.2f});
}

Model DirtModel() {
    constexpr Color kDirt = Color::Hex(0x9C7A5B);
    return Model()
        .Dome({0.7f, 0.32f, 0.6f}, kDirt, {-0.15f, 0, 0.05f})
        .Dome({0.45f, 0.26f, 0.4f}, Darker(kDirt, 0.15f), {0.35f, 0, -0.2f})
        .Dome({0.3f, 0.2f, 0.3f}, Lighter(kDirt, 0.2f), {0.2f, 0, 0.4f})
        .Box({0.3f, 0.05f, 0.18f}, kCream, {-0.4f, 0.3f, -0.1f}, {0, 30, 12})
        .Sphere(0.1f, kSteel, {0.3f, 0.22f, 0.1f})
        .RoundShadow(0.9f);
}

/// Shaking while the player works it open.
ControllerPtr CrateShake() {
    const ClipPtr shake = AnimationClip("Shake", 0.3f)
                              .Turn("Model", {{0, {0, 0, -4}}, {0.15f, {0, 0, 4}}, {0.3f, {0, 0, -4}}})
                              .Loop()
                              .Share();
    return AnimatorController()
        .State("Still")
        .State("Shake", shake)
        .Transition("Still", "Shake", {.whenTrue = kShaking})
        .Transition("Shake", "Still", {.whenFalse = kShaking})
        .Share();
}

/// A pad of kind T where the site's sale says, which shows, hires or raises the site's body.
template <class Pad>
Pad& BuildPad(Site& site, std::string name, std::string_view tag) {
    if (!site.sale) throw std::invalid_argument("'" + site.id + "' has nothing to sell on a pad");
    const Sale& sale = *site.sale;
    GameObject& object = site.root.AddChild(std::move(name), sale.padAt);
    AddVolume(object, tag, kPadVolume);
    auto& pad = object.AddComponent<Pad>();
    pad.m_LabenEnum = sale.label;
    switch (sale.kind) {
        case Sale::Kind::Object:
            pad.m_UnlockObject = site.body;
            site.body.SetActive(false);
            break;
        case Sale::Kind::Worker:
            pad.m_Worker = site.body;
            break;
        case Sale::Kind::Upgrade:
            pad.m_ObjectUpgrade = site.body;
            break;
    }
    if (sale.onBought) sale.onBought(pad.m_ActivationEvent);
    pad.m_LabelIcon = sale.icon ? ui::Sprite::OfMesh(sale.icon) : icons::Of(site.body);
    return pad;
}

}  // namespace

UnlockableItem& AddPad(Site& site) {
    auto& pad = BuildPad<PurchareArea>(site, "Pad", "UnlockArea");
    return MarkStep(pad.gameObject(), site, true);
}

PurchareGemArea& AddGemPad(Site& site, int gems) {
    auto& pad = BuildPad<PurchareGemArea>(site, "GemPad", "UnlockGemArea");
    pad.m_Cost = gems;
    pad.gameObject().AddComponent<SaveableEntity>(site.saveId());
    return pad;
}

/// What a crate and a dirt pile share: a volume to stand in, a model, a timer ring over it, dust while it is
/// worked, and the site's body hidden until it is done.
template <class Step>
Step& AddWorkedStep(Site& site, std::string name, std::string_view tag, MeshPtr model, Color dust) {
    GameObject& object = site.root.AddChild(std::move(name));
    AddVolume(object, tag, kWorkVolume);
    AddModel(object, "Model", std::move(model));
    auto& step = object.AddComponent<Step>();
    step.m_UnlockObject = {site.body};
    step.m_LabelEnum = LabelEnum::BoxUnboxingLabel;
    step.m_LabelPosition = object.AddChild("Timer", kTimerAbove);
    step.m_DustParticals = AddDust(object, dust);
    // Once offered, an arrow bobs over it, and one at the screen's edge points the way while it is out of sight.
    step.m_Arrow = AddArrow(object, kArrowTip).gameObject();
    step.m_TutorialUiArrow = AddEdgeArrowSpot(object, ArrowUIHelper::ArrowUIType::Purchare).gameObject();
    site.body.SetActive(false);
    return step;
}

UnlockableItem& AddCrate(Site& site) {
    auto& crate = AddWorkedStep<Box>(site, "Crate", "Box", Cached(CrateModel), kCardboard);
    crate.m_Animator = crate.gameObject().AddComponent<Animator>(CrateShake());
    crate.m_AnimationTriggerName = kShaking;
    // Only the crate on offer stands on the floor: it drops in when its turn comes.
    crate.m_ActivateObjectAnimation = true;
    crate.gameObject().SetActive(false);
    return MarkStep(crate.gameObject(), site, false);
}

UnlockableItem& AddDirtPile(Site& site) {
    auto& pile = AddWorkedStep<TrashInRooms>(site, "Dirt", "TrashInRoom", Cached(DirtModel), kDust);
    // A broom over the pile, as over a bed to be mopped, says it is to be swept.
    pile.m_LabelEnum = LabelEnum::CleaningBedLabel;
    return MarkStep(pile.gameObject(), site, false);
}

}  // namespace velmora::content
