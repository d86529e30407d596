/*
 * Works out the walls from the rooms, as a plan does not list them. FindRuns walks the grid lines
 * in half-unit steps, asks DivideAt what lies on either side of each step and joins equal
 * neighbours into runs. AddWalls then gives each walled run a model and a navigation obstacle, and
 * hangs facades below the outer runs of an upper floor. Models are made along X with their front
 * towards -Z, and turned by 90 degrees for walls from south to north.
 */
#include "content/building/Walls.h"

#include <algorithm>
#include <cmath>

#include "content/kit/Kit.h"
#include "engine/navigation/NavArea.h"

namespace velmora::content {
namespace {

using namespace palette;

/// An outer wall with nothing behind it hides no one, and can have its full height.
constexpr float kBackWallHeight = 2.2f;
// How far to the north must be free of rooms for a wall to be tall.
constexpr float kBackWallClearance = 2.5f;
constexpr float kWindowSpacing = 2.5f;
constexpr float kFace = kWallThickness / 2 + 0.004f;

/// What one step of a grid line separates. `front` is the side that a wall's own -Z faces: south or west.
struct Divide {
    // Null stands for outdoors.
    const Room* front = nullptr;
    const Room* back = nullptr;
    bool walled = false;
    bool tall = false;

    // Compares rooms by address, so a run also ends where one row of a room gives way to the next.
    bool operator==(const Divide&) const = default;
};

/// A straight stretch of one Divide.
struct Run {
    Divide divide;
    Vec2 center;
    float length;
    bool eastward;
};

Divide DivideAt(const BuildingPlan& plan, Vec2 point, bool eastward) {
    const Vec2 across = eastward ? Vec2{0, 1} : Vec2{1, 0};
    Divide divide{plan.RoomAt(point - across * (kPlanGrid / 2)), plan.RoomAt(point + across * (kPlanGrid / 2))};
    // The same id on both sides, or outdoors on both, gives an empty Divide, which means that
    // nothing is built.
    if ((divide.front ? divide.front->id : "") == (divide.back ? divide.back->id : "")) return {};
    // A step is open if a doorway lies on this line and reaches over it. A width of 3 opens the
    // six steps whose middles are up to 1.25 from its centre.
    divide.walled = std::ranges::none_of(plan.doorways, [&](const Doorway& doorway) {
        return std::abs(glm::dot(doorway.at - point, across)) < kPlanGrid / 4 &&
               glm::distance(doorway.at, point) < doorway.width / 2;
    });
    // Looks at one more point, 2.75 to the north. A room there would be hidden by a tall wall.
    divide.tall = eastward && !divide.back && !plan.RoomAt(point + across * (kBackWallClearance + kPlanGrid / 2));
    return divide;
}

void FindRuns(const BuildingPlan& plan, bool eastward, std::vector<Run>& runs) {
    const Area bounds = plan.bounds();
    const Vec2 along = eastward ? Vec2{kPlanGrid, 0} : Vec2{0, kPlanGrid};
    const Vec2 across{along.y, along.x};
    // The number of grid steps in the bounds: a width of 10 gives 5 / 0.25 = 20.
    const auto count = [&](Vec2 step) { return glm::dot(bounds.size(), step) / glm::dot(step, step); };
    // Includes the last line, as n steps have n + 1 lines, and the outer wall stands on it.
    for (float line = 0; line <= count(across); ++line) {
        // Starts afresh on each line, so that a run cannot carry over from the end of the one
        // before.
        Divide previous;
        for (float step = 0.5f; step < count(along); ++step) {
            const Vec2 point = Vec2{bounds.west, bounds.south} + across * line + along * step;
            const Divide divide = DivideAt(plan, point, eastward);
            if (divide != Divide{} && divide == previous) {
                // A step longer moves the middle by half a step: steps at 0.25 and 0.75 make a run
                // of length 1 around 0.5.
                runs.back().center += along / 2.0f;
                runs.back().length += kPlanGrid;
            } else if (divide != Divide{}) {
                runs.push_back({divide, point, kPlanGrid, eastward});
            }
            previous = divide;
        }
    }
}

/// A row of windows on a wall's -Z side.
Model Windows(float length, float height) {
    Model row;
    // Whole windows only, spread evenly: a length of 6 gets two, at -1.5 and 1.5, and one under
    // 2.5 gets none.
    const float count = std::floor(length / kWindowSpacing);
    for (float i = 0.5f; i < count; ++i) {
        const Vec3 at{length * (i / count - 0.5f), height, -kFace};
        row.Rect({1.7f, 1.1f}, kSilver, at, kToCamera);
        for (const float x : {-0.4f, 0.4f}) row.Rect({0.72f, 0.94f}, kSky, at + Vec3{x, 0, -0.005f}, kToCamera);
    }
    return row;
}

/// What one side of a wall wears, as seen from -Z.
Model Facing(const Room* room, float length, Color accent) {
    // The side that faces outdoors wears the building's accent.
    const Color band = room ? Lighter(room->color, 0.25f) : accent;
    return Model()
        .Rect({length, 0.2f}, band, {0, 0.42f, -kFace}, kToCamera)
        .Rect({length, 0.09f}, kSilver, {0, 0.045f, -kFace}, kToCamera);
}

Model WallModel(const Run& run, Color accent) {
    const float height = run.divide.tall ? kBackWallHeight : kWallHeight;
    // Walls that cross differ by a hair, so that their faces do not flicker.
    const float hair = run.eastward ? 0 : 0.006f;
    // Reaches 0.14 past each end to fill the corner, and stops 0.01 short of the crossing wall's
    // face so that the two do not coincide.
    const float length = run.length + kWallThickness - 0.02f - hair;
    Model wall;
    wall.Box({length, height, kWallThickness}, kWall, {0, height / 2, 0})
        .RoundBox({length + 0.06f, 0.12f, kWallThickness + 0.06f}, 0.05f, Lighter(accent, 0.15f), {0, height - hair, 0})
        .Add(Facing(run.divide.front, length, accent))
        .Add(Facing(run.divide.back, length, accent), {}, {0, 180, 0})
        .Shadow({run.length + 0.3f, kWallThickness + 0.2f});
    return run.divide.tall ? wall.Add(Windows(run.length, 1.45f)) : wall;
}

Model FacadeModel(const Run& run, Color accent, int storeys) {
    const float length = run.length + kWallThickness;
    Model storey;
    storey.Rect({length, kStoreyHeight}, kWall, {0, -kStoreyHeight / 2, -kWallThickness / 2}, kToCamera)
        .Rect({length, 0.3f}, accent, {0, -0.15f, -kFace}, kToCamera)
        .Add(Windows(run.length, -kStoreyHeight / 2));
    Model facade;
    for (int i = 0; i < storeys; ++i) {
        // Turned so that the windows face away from the room: with a room in front, outdoors is at
        // the back.
        facade.Add(storey, {0, -kStoreyHeight * static_cast<float>(i), 0}, {0, run.divide.front ? 180 : 0, 0});
    }
    return facade;
}

}  // namespace

void AddWalls(GameObject& parent, const BuildingPlan& plan, int storeysBelow) {
    std::vector<Run> runs;
    FindRuns(plan, true, runs);
    FindRuns(plan, false, runs);
    for (const Run& run : runs) {
        const Vec3 turn{0, run.eastward ? 0 : 90, 0};
        // Comes before the test for a wall, because the storeys under a doorway are still closed.
        if (storeysBelow > 0 && !(run.divide.front && run.divide.back)) {
            AddModel(parent, "Facade", FacadeModel(run, plan.accent, storeysBelow).Build(), OnFloor(run.center), turn);
        }
        if (!run.divide.walled) continue;
        AddModel(parent, "Wall", WallModel(run, plan.accent).Build(), OnFloor(run.center), turn)
            .AddComponent<NavObstacle>(Vec2{run.length + kWallThickness, kWallThickness});
    }
}

}  // namespace velmora::content
