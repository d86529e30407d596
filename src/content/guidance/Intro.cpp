/*
 * Builds the opening scene round the entrance: a taxi on a straight route along the lane, a
 * barrier with a pad where the key is used, and cones on the kerb. Intro() hands all three to one
 * TutorialManager on the site's root, and each starts switched off while that root is left on. The
 * lock's two steps are called from events of its sinking animation, and the door's collider is
 * looked up only when the floor is wired.
 */
#include "content/guidance/Intro.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/floor/Floor.h"
#include "content/guidance/Arrows.h"
#include "content/guidance/Pointer.h"
#include "content/guidance/Rug.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/progression/KeyRoom.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/spline/SplineFollower.h"
#include "patients/beds/RoomDoors.h"
#include "presentation/tutorial/Taxi.h"
#include "presentation/tutorial/TutorialLock.h"
#include "presentation/tutorial/TutorialManager.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The taxi comes into view this far to the left of the entrance and leaves as far to the right.
constexpr float kRun = 24;
constexpr float kTaxiSpeed = 8;
/// It stops just past the middle of its run, abreast of the entrance.
constexpr float kStopFraction = 0.49f;
// Shared by the wheel's model, the height of its axle and the rolling. Keep it one constant, or
// the tyres leave the ground or turn at a rate that does not fit the distance driven.
constexpr float kWheelRadius = 0.32f;

/// Wide enough to close a 4 m doorway; in a narrower one its ends stand in the walls.
constexpr float kBarrierWidth = 4;
constexpr float kBarrierHeight = 1.15f;
constexpr float kOpenSeconds = 0.8f;
/// Outside the barrier, where the player stands with the key.
constexpr Vec3 kDoorstep{0, 0, -1.5f};
/// The pad on the doorstep where the key is used.
constexpr Vec2 kKeySpot{2.4f, 1.2f};
/// In front of the door's leaves.
constexpr Vec3 kBarrierAt{0, 0, -0.4f};
// Level with the body of the padlock in BarrierModel, which is also at 0.62, and just in front of
// it: the padlock reaches 0.21 out from the barrier and this point 0.25. Move the two together.
constexpr Vec3 kKeyHole = kBarrierAt + Vec3{0, 0.62f, -0.25f};
// These two names appear both in the clip's events and in the Bind calls, and must be the same in
// both for an event to find its callback.
constexpr const char* kSparkle = "UnlockParticalsSpawn";
constexpr const char* kOpened = "DisableTutorialLock";

/// A yellow city car, long along +Z, which is where it drives; the wheels are separate, to turn.
Model TaxiBody() {
    Model side;
    // Twelve squares 0.22 long run from z = -1.21 to 1.21, so the row is centred on the car. At x
    // = 0.81 and 0.02 thick, they lie against the body's side at 0.8. Only the right side is built
    // here; AddMirrored supplies the left.
    for (int square = 0; square < 12; ++square) {
        const float z = -1.21f + 0.22f * static_cast<float>(square);
        side.Box({0.02f, 0.11f, 0.22f}, square % 2 == 0 ? kInk : kWhite, {0.81f, 0.74f, z});
    }
    side.Disc(0.12f, kCream, {0.5f, 0.62f, 1.63f}, kToForward)
        .RoundBox({0.3f, 0.12f, 0.04f}, 0.03f, kRed, {0.52f, 0.68f, -1.62f});
    return Model()
        .RoundBox({1.6f, 0.6f, 3.2f}, 0.22f, kYellow, {0, 0.62f, 0})
        .RoundBox({1.4f, 0.5f, 1.7f}, 0.2f, kGlass, {0, 1.1f, -0.15f})
        .RoundBox({1.24f, 0.06f, 1.46f}, 0.03f, kYellow, {0, 1.36f, -0.15f})
        .RoundBox({1.64f, 0.16f, 0.18f}, 0.07f, kSlate, {0, 0.42f, 1.58f})
        .RoundBox({1.64f, 0.16f, 0.18f}, 0.07f, kSlate, {0, 0.42f, -1.58f})
        .RoundBox({0.86f, 0.3f, 0.34f}, 0.08f, kWhite, {0, 1.54f, -0.15f})
        .RoundBox({0.6f, 0.14f, 0.36f}, 0.03f, kInk, {0, 1.55f, -0.15f})
        .Box({0.08f, 0.06f, 0.38f}, kStar, {-0.18f, 1.55f, -0.15f})
        .Box({0.08f, 0.06f, 0.38f}, kStar, {0, 1.55f, -0.15f})
        .Box({0.08f, 0.06f, 0.38f}, kStar, {0.18f, 1.55f, -0.15f})
        .AddMirrored(side)
        .Shadow({1.8f, 3.4f});
}

// The hubcap is on the +X end only, at 0.125, just outside the tyre's end at 0.12. The bar across
// it is what lets the turning be seen, since a plain disc looks the same at every angle.
Model TaxiWheel() {
    return Model()
        .Sides(14)
        .Cylinder(kWheelRadius, 0.24f, kInk, {}, kToRight)
        .Sides(10)
        .Disc(0.16f, kSilver, {0.125f, 0, 0}, kToRight)
        .Box({0.02f, 0.05f, 0.22f}, kSteel, {0.13f, 0, 0});
}

/// The barrier across the doorway, with the padlock on its street side.
Model BarrierModel() {
    const float post = kBarrierWidth / 2 - 0.12f;
    Model bar;
    bar.RoundBox({2 * post, 0.2f, 0.1f}, 0.04f, kWhite);
    for (int stripe = 0; stripe < 7; ++stripe) {
        // The middle of each of seven equal parts between the posts: with posts at 1.88 either
        // way, the first stripe is at about -1.61 and the last at 1.61. Stripes are 0.01 thicker
        // than the bar, so they show on its surface.
        const float x = -post + 2 * post * (static_cast<float>(stripe) + 0.5f) / 7;
        bar.Box({0.24f, 0.21f, 0.11f}, kEmergency, {x, 0, 0});
    }
    return Model()
        .RoundBox({0.18f, kBarrierHeight, 0.18f}, 0.05f, kSlate, {-post, kBarrierHeight / 2, 0})
        .RoundBox({0.18f, kBarrierHeight, 0.18f}, 0.05f, kSlate, {post, kBarrierHeight / 2, 0})
        .Add(bar, {0, 0.9f, 0})
        .Add(bar, {0, 0.45f, 0})
        .RoundBox({0.5f, 0.42f, 0.18f}, 0.08f, kGold, {0, 0.62f, -0.12f})
        .Sides(16)
        .Torus(0.15f, 0.05f, kSteel, {0, 0.9f, -0.12f}, {90, 0, 0})
        .Disc(0.06f, kInk, {0, 0.64f, -0.215f}, kToCamera)
        .Box({0.04f, 0.1f, 0.01f}, kInk, {0, 0.56f, -0.215f})
        .Shadow({kBarrierWidth, 0.4f});
}

Model ConeModel() {
    return Model()
        .Box({0.42f, 0.05f, 0.42f}, kOrange, {0, 0.025f, 0})
        .Sides(8)
        .Cone(0.16f, 0.035f, 0.55f, kOrange, {0, 0.32f, 0})
        .Lathe({{0.112f, 0.29f}, {0.085f, 0.41f}}, kWhite)
        .RoundShadow(0.22f);
}

/// Turns the wheels as far as the car has gone.
class RollingWheels final : public Component {
public:
    std::vector<Ref<Transform>> wheels;

private:
    // Measures afresh from where the car is now, so that a move made while it was switched off
    // does not spin the wheels.
    void OnEnable() override { last_ = transform().position(); }
    void OnLateUpdate() override {
        const Vec3 now = transform().position();
        // Distance over radius is the turn in radians, here put in degrees: 0.32 m of travel gives
        // one radian, about 57.3 degrees. The distance has no sign, so backing up would add to the
        // angle too.
        const float turned = Distance(now, last_) / kWheelRadius * (180 / std::numbers::pi_v<float>);
        last_ = now;
        // Wrapped at a full turn, so that the angle stays small and keeps its precision however
        // far the car goes.
        angle_ = std::fmod(angle_ + turned, 360.0f);
        for (const Ref<Transform>& wheel : wheels) wheel->SetLocalRotation(Euler({angle_, 0, 0}));
    }

    Vec3 last_ = kZero;
    float angle_ = 0;
};

ParticleSystem& AddSparkleBurst(GameObject& parent, const Vec3& at) {
    return AddEffect(parent, "Sparkles", at,
                     {.shape = Effect::Shape::Sparkle,
                      .colors = {kStar, kWhite, kGold},
                      .burst = 36,
                      .lifetime = {0.5f, 1},
                      .size = {0.2f, 0.35f},
                      .speed = {2.5f, 5},
                      .spread = 70,
                      .gravity = 5,
                      .endScale = 0.2f});
}

Taxi& AddTaxi(Site& site, const IntroPlan& plan, Transform& dropOff) {
    GameObject& car = site.root.AddChild("Taxi");
    auto& follower = car.AddComponent<SplineFollower>();
    const Transform& here = site.root;
    // The ends are taken to world space once, here, so moving the site afterwards would not move
    // the route. The street is on the -Z side, hence the minus before the lane's distance.
    follower.route = Spline(std::vector<Vec3>{here.TransformPoint({-kRun, 0, -plan.laneDistance}),
                                              here.TransformPoint({kRun, 0, -plan.laneDistance})});
    follower.SetPercent(0);

    AddModel(car, "Body", Cached(TaxiBody));
    auto& rolling = car.AddComponent<RollingWheels>();
    for (const float x : {-0.72f, 0.72f}) {
        for (const float z : {-1.05f, 1.05f}) {
            // Left axles are turned half round to bring the hubcap to the outside.
            GameObject& axle = car.AddChild("Wheel", {x, kWheelRadius, z}, x < 0 ? 180.0f : 0.0f);
            rolling.wheels.emplace_back(AddModel(axle, "Tyre", Cached(TaxiWheel)));
        }
    }

    auto& taxi = car.AddComponent<Taxi>();
    taxi.m_SplineFollower = follower;
    taxi.m_PlayerSpawnTransform = dropOff;
    taxi.m_MovingSpeed = kTaxiSpeed;
    // With a route of 48 m, 0.49 is 23.52 m from its start, which is x = -0.48 from the entrance.
    taxi.m_PlayerSpawnPosition = kStopFraction;
    car.SetActive(false);
    return taxi;
}

GameObject& AddDoorLock(Site& site, const IntroPlan& plan) {
    GameObject& root = site.root.AddChild("DoorLock");
    root.SetTag("TutorialLock");
    // Covers the doorstep from z = -2.2 to -0.8, which is wholly on the street side of the barrier
    // at -0.4, so the player can reach it while the way in is still closed.
    root.AddComponent<BoxCollider>(Vec3{kBarrierWidth - 0.6f, 1, 1.4f}, kDoorstep + kUp * 0.5f);
    auto& lock = root.AddComponent<TutorialLock>();

    GameObject& barrier = AddModel(root, "Lock", Cached(BarrierModel), kBarrierAt);
    barrier.AddComponent<NavObstacle>(Vec2{kBarrierWidth, 0.4f});
    lock.m_lock = barrier;
    lock.m_KeyHolder = root.AddChild("KeyHole", kKeyHole);
    lock.m_UnlockParticals = AddSparkleBurst(root, kKeyHole);

    GameObject& spot = root.AddChild("KeySpot", kDoorstep);
    lock.m_RugPlane = AddRug(spot, {}, {.size = kKeySpot, .icon = ui::Sprite::Emoji("🔑")});
    AddCornerMarks(spot, kKeySpot);
    // AddArrow and AddEdgeArrowSpot return their objects switched off. They are turned on here so
    // that switching the spot alone shows or hides everything on it.
    AddArrow(spot, {0, 0.3f, 0}).gameObject().SetActive(true);
    AddEdgeArrowSpot(spot, ArrowUIHelper::ArrowUIType::Tutorial).gameObject().SetActive(true);
    AddHint(spot, "Open the door with your key", {0, 2.6f, 0});
    spot.SetActive(false);
    lock.m_ActivateLockSpot = spot;

    // The sparkle is keyed at 0 and the opening at 1, so UnlockParticalsSpawn comes before
    // DisableTutorialLock.
    auto& animator = root.AddComponent<Animator>(
        SinkingLock(kBarrierAt, kBarrierHeight, kOpenSeconds, {{0, kSparkle}, {1, kOpened}}));
    animator.Bind(kSparkle, lock, [&lock] { lock.UnlockParticalsSpawn(); });
    animator.Bind(kOpened, lock, [&lock] { lock.DisableTutorialLock(); });
    lock.m_Animator = animator;

    if (!plan.door.empty()) {
        Floor& floor = site.floor;
        floor.Wire([&floor, &lock, door = plan.door] {
            // Left until wiring because the door is another fixture, which may not be built yet.
            // Its name is copied into the callback, as the plan belongs to the caller and need not
            // live that long. If the fixture has no RoomDoors, the lock's collider is left unset
            // here.
            if (RoomDoors* doors = floor.site(door).root.GetComponentInChildren<RoomDoors>()) {
                lock.m_DoorCollider = doors->gameObject().GetComponent<Collider>();
            }
        });
    }
    root.SetActive(false);
    return root;
}

/// Cones on the kerb each side of the forecourt, while the taxi drops the player off.
GameObject& AddMapLock(Site& site, const IntroPlan& plan) {
    GameObject& root = site.root.AddChild("MapLock");
    // Follows the lane: at the default distance of 8 the cones stand at z = -5.4. With cones at 4
    // and 5 on each side, the middle 8 m stays open for the player, who gets out at x = 0.
    const float kerb = -plan.laneDistance + 2.6f;
    for (const float x : {-5.0f, -4.0f, 4.0f, 5.0f}) AddModel(root, "Cone", Cached(ConeModel), {x, 0, kerb});
    root.SetActive(false);
    return root;
}

}  // namespace

Fixture Intro(const IntroPlan& plan) {
    // The plan is captured by value because the fixture runs after Intro() has returned.
    return [plan](Site& site) {
        GameObject& dropOff = site.root.AddChild("DropOff", {0, 0, -plan.dropOffDistance});
        auto& manager = site.root.AddComponent<TutorialManager>();
        manager.m_Taxi = AddTaxi(site, plan, dropOff);
        manager.m_DoorLock = AddDoorLock(site, plan);
        manager.m_MapLock = AddMapLock(site, plan);
        site.markers.push_back(&dropOff);
        // Claims only the strip under the barrier, the same 4 by 0.4 as its NavObstacle; the lane,
        // the cones and the doorstep lie outside it.
        site.footprint = {kBarrierWidth, 0.4f};
    };
}

}  // namespace velmora::content
