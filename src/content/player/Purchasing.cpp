/*
 * Gives the player one trigger component with what paying and working on a spot needs: a coin and
 * a gem dropper, a key to hold up, a broom, and arm poses for carrying and sweeping. The helpers
 * build child objects under the player and return their components, which AddPurchasing then links
 * to the trigger. The saved progression and the game manager are looked up through the floor
 * instead, in a callback that is passed to it.
 */
#include "content/player/Purchasing.h"

#include "content/characters/Character.h"
#include "content/floor/Floor.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "core/GameManager.h"
#include "core/unlock/Key.h"
#include "core/unlock/UnclokArea.h"
#include "core/wallet/SaveProgression.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/currency/CurrencyDropper.h"
#include "production/items/MedicineHolder.h"
#include "production/player/Mover.h"

namespace velmora::content {
namespace {

using namespace palette;

/// Where thrown coins leave the hands, and where the key is held up.
constexpr Vec3 kHands{0, 1.1f, 0.35f};
constexpr Vec3 kHeldKey{0, 2.1f, 0};

Model CoinModel() {
    return Model()
        .RoundCylinder(0.09f, 0.025f, 0.008f, kStar, {}, {90, 0, 0})
        .Disc(0.06f, kGold, {0, 0, -0.014f}, {180, 0, 0});
}

// Two six-sided cones share the radius 0.09 at their wide ends: the first is turned over and runs
// to a point, the second is cut off at 0.05.
Model GemModel() {
    return Model()
        .Sides(6)
        .Cone(0.09f, 0, 0.1f, kGem, {0, -0.05f, 0}, {180, 0, 0})
        .Sides(6)
        .Cone(0.09f, 0.05f, 0.05f, Lighter(kGem, 0.3f));
}

Model KeyModel() {
    return Model()
        .Torus(0.12f, 0.035f, kGold, {0, 0.16f, 0}, {90, 0, 0})
        .Rod({0, 0.1f, 0}, {0, -0.24f, 0}, 0.03f, kGold)
        .Box({0.1f, 0.04f, 0.04f}, kGold, {0.05f, -0.2f, 0})
        .Box({0.07f, 0.04f, 0.04f}, kGold, {0.035f, -0.12f, 0});
}

/// Coins or gems that arc from the hands to the pad being paid.
CurrencyDropper& AddDropper(GameObject& player, std::string name, ParticleType type, MeshPtr mesh) {
    GameObject& hands = player.AddChild(std::move(name), kHands);
    auto& coins = hands.AddComponent<ParticleSystem>();
    coins.mesh = std::move(mesh);
    // Tossed up and forward, they fall onto the pad, which then pulls them in.
    coins.startLifetime = 3;
    coins.startSpin = {-360, 360};
    coins.startSpeed = {3, 4};
    coins.direction = Normalized(Vec3{0, 1, 0.6f});
    coins.spread = 15;
    // At speed 4 the upward part is about 3.4, so a coin climbs for about 0.29 seconds, some 0.5
    // above the hands, and has landed long before its 3 seconds are up.
    coins.gravity = 12;
    auto& dropper = hands.AddComponent<CurrencyDropper>();
    dropper.currencyParticleEmitter = coins;
    dropper.currencyType = type;
    return dropper;
}

/// The key springs up over the player's head, turning, when it is handed over.
ControllerPtr KeyShow() {
    // The tracks address a child by the name "Model", so the object under the animator must keep
    // that name. Its scale overshoots to 1.3 at 0.35 seconds and settles at 1 by 0.8, while it
    // makes one full turn.
    const ClipPtr show = AnimationClip("Show", 0.8f)
                             .Scale("Model", {{0, Vec3{0}}, {0.35f, Vec3{1.3f}, Ease::OutBack}, {0.8f, Vec3{1}}})
                             .Turn("Model", {{0, kZero}, {0.8f, {0, 360, 0}, Ease::OutQuad}})
                             .Share();
    // Exit time 1 returns to "Held" once the clip has played through, so the "Key" trigger can
    // start it again for the next key.
    return AnimatorController()
        .State("Held")
        .State("Show", show)
        .Transition("Held", "Show", {.trigger = "Key", .fadeSeconds = 0})
        .Transition("Show", "Held", {.exitTime = 1, .fadeSeconds = 0})
        .Share();
}

Key& AddKey(GameObject& player) {
    GameObject& holder = player.AddChild("Key", kHeldKey);
    ParticleSystem& shine = AddEffect(holder, "Shine", {},
                                      {.shape = Effect::Shape::Sparkle,
                                       .colors = {kStar, kWhite},
                                       .burst = 16,
                                       .lifetime = {0.4f, 0.8f},
                                       .size = {0.15f, 0.3f},
                                       .speed = {1, 2}});

    auto& key = holder.AddComponent<Key>();
    GameObject& model = AddModel(holder, "Model", Cached(KeyModel));
    // Just the model is switched off; the holder stays active with the animator, the sparkles and
    // the Key component that refers to the model.
    model.SetActive(false);
    key.m_Key = model;
    key.m_Animator = holder.AddComponent<Animator>(KeyShow());
    key.m_ParticalSystem = shine;
    return key;
}

}  // namespace

void AddPurchasing(Floor& floor, GameObject& player, const Character& character, Mover& mover, MedicineHolder& stack) {
    auto& unlocking = player.AddComponent<UnclokArea>();
    unlocking.cashDropper = AddDropper(player, "CashDropper", ParticleType::CASH, Cached(CoinModel));
    unlocking.gemDropper = AddDropper(player, "GemDropper", ParticleType::GEMS, Cached(GemModel));
    unlocking.m_Mover = mover;
    unlocking.m_Animator = character.animator;
    unlocking.m_Default = Animations({});
    unlocking.m_MedicineHoldAnim = Animations({.arms = Arms::Carry});
    unlocking.m_TrashCleaning = Animations({.arms = Arms::Sweep});
    unlocking.m_Broom = character.Hold(Tool::Broom);
    unlocking.m_MedicineHolder = stack;
    // The game manager is asked at each call, so the answer follows the current level, and an
    // instance must exist by then.
    unlocking.m_InterstitialsAllowed = [] { return GameManager::Instance()->IsInterstitialAvalableByLevel(); };

    Key& key = AddKey(player);
    unlocking.m_Key = key;
    // The callback captures references, so the floor and both components must still exist when it
    // runs.
    floor.Wire([&floor, &unlocking, &key] {
        unlocking.m_SaveProgression = floor.Get<SaveProgression>();
        key.m_GameManager = floor.Get<GameManager>();
    });
}

}  // namespace velmora::content
