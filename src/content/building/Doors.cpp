/*
 * Builds what stands in a gap of a wall: a frame for each doorway and, for the two sliding kinds,
 * a pair of leaves with a sensor and an animator that shrinks them towards their posts. Models are
 * made along X and turned to the wall by TurnOf. A barrier is a separate object, so that its
 * parent can switch it on and off without touching the door.
 */
#include "content/building/Doors.h"

#include "content/building/Walls.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/beds/RoomDoors.h"
#include "production/Tags.h"
#include "production/props/DoorLab.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kPostHeight = kWallHeight + 0.25f;
constexpr float kSensorDepth = 3;
constexpr float kSlideSeconds = 0.25f;

Model Frame(float width, Color accent) {
    // The threshold lies 0.004 above the floor, so that it does not flicker against the tiles.
    return Model()
        .Rect({width, kWallThickness}, Lighter(accent, 0.5f), {0, 0.004f, 0})
        .AddMirrored(Model().RoundBox({0.42f, kPostHeight, 0.42f}, 0.09f, accent, {width / 2, kPostHeight / 2, 0}));
}

/// Reaches from its post, at the origin, to the middle of the doorway.
Model Leaf(float width, Color accent) {
    const float height = kWallHeight + 0.05f;
    return Model()
        .Box({width, 0.08f, 0.1f}, kWhite, {-width / 2, height, 0})
        .Box({width, 0.14f, 0.1f}, kWhite, {-width / 2, 0.09f, 0})
        .Box({0.08f, height, 0.12f}, accent, {0.04f - width, height / 2 + 0.02f, 0})
        .Box({width, height - 0.1f, 0.04f}, kSky.WithAlpha(0.55f), {-width / 2, height / 2 + 0.05f, 0});
}

Model Barrier(float width) {
    constexpr float kStripe = 0.32f;
    Model barrier;
    for (const float y : {0.35f, 0.72f}) {
        barrier.Box({width, 0.2f, 0.2f}, kYellow, {0, y, 0});
        // Stripes are 0.21 thick on a bar of 0.2, so that they show on its faces. A width of 3
        // gets them at -1.18, -0.54, 0.1 and 0.74.
        for (float x = kStripe - width / 2; x < width / 2 - kStripe / 2; x += 2 * kStripe) {
            barrier.Box({kStripe, 0.21f, 0.21f}, kSlate, {x, y, 0});
        }
    }
    return barrier.Shadow({width, 0.4f});
}

ControllerPtr SlidingDoors(const std::string& parameter) {
    // The names must match the children that AddDoor makes. A single key holds the open pose and
    // the fades do the moving, so closing takes twice as long as opening. Scaling works from the
    // post: a leaf of 1.5 shrinks to 0.18 beside it.
    AnimationClip open("Open", 1);
    for (const char* leaf : {"LeftLeaf", "RightLeaf"}) open.Scale(leaf, {{0, {0.12f, 1, 1}}});
    return AnimatorController()
        .State("Closed")
        .State("Open", open.Loop().Share())
        .Transition("Closed", "Open", {.whenTrue = parameter, .fadeSeconds = kSlideSeconds})
        .Transition("Open", "Closed", {.whenFalse = parameter, .fadeSeconds = 2 * kSlideSeconds})
        .Share();
}

Vec3 TurnOf(const BuildingPlan& plan, const Doorway& doorway) {
    return {0, plan.RunsEastward(doorway) ? 0 : 90, 0};
}

}  // namespace

void AddDoor(GameObject& parent, const BuildingPlan& plan, const Doorway& doorway) {
    GameObject& door =
        AddModel(parent, "Door", Cached(Frame, doorway.width, plan.accent), OnFloor(doorway.at), TurnOf(plan, doorway));
    // Plain and keyed doorways end here, with a frame but no leaves or sensor.
    if (doorway.door != Door::Sliding && doorway.door != Door::Lab) return;

    const float half = doorway.width / 2;
    AddModel(door, "RightLeaf", Cached(Leaf, half, plan.accent), {half, 0, 0});
    // The same leaf turned about its post, so that the two meet in the middle.
    AddModel(door, "LeftLeaf", Cached(Leaf, half, plan.accent), {-half, 0, 0}, {0, 180, 0});
    // Reaches 1.5 to either side of the wall, so that the doors notice someone before they get
    // there.
    door.AddComponent<BoxCollider>(Vec3{doorway.width, 2, kSensorDepth}, kUp);
    if (doorway.door == Door::Lab) {
        door.SetTag(tags::kLabDoor);
        door.AddComponent<DoorLab>().m_Animator = door.AddComponent<Animator>(SlidingDoors("LabDoor"));
    } else {
        door.SetTag(tags::kEnterRoom);
        // Comes before the animator, because the controller's parameter is named by this
        // component's own string.
        auto& doors = door.AddComponent<RoomDoors>();
        doors.m_Animator = door.AddComponent<Animator>(SlidingDoors(doors.m_AnimationString));
    }
}

void AddBarrier(GameObject& parent, const BuildingPlan& plan, const Doorway& doorway) {
    AddModel(parent, "Barrier", Cached(Barrier, doorway.width), OnFloor(doorway.at), TurnOf(plan, doorway))
        .AddComponent<NavObstacle>(Vec2{doorway.width, kWallThickness});
}

}  // namespace velmora::content
