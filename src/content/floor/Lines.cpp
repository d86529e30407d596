/*
 * Sets out one medicine's dispensers and then its machine along a wall; the wall helpers set a
 * line's direction and turn before it goes to PlaceLine.
 */
#include "content/floor/Lines.h"

#include "content/building/BuildingPlan.h"
#include "content/floor/Furniture.h"
#include "content/machines/Machines.h"
#include "content/machines/Supplies.h"

namespace velmora::content {
namespace {

/// From the wall: a machine.
constexpr float kMachineFromWall = 0.75f;
constexpr float kDispenserWidth = 1.6f;

}  // namespace

void PlaceLine(Floor& floor, const Line& line) {
    const Vec2 start{line.x, line.z};
    // A quarter turn clockwise: a line running east, {1, 0}, gets {0, -1}, south into the room.
    const Vec2 inward{line.along.y, -line.along.x};
    float run = 0;
    for (const Line::Source& source : line.sources) {
        floor.Place(source.id, line.department, OnFloor(start + inward * kDispenserFromWall + line.along * run),
                    line.yaw, Dispenser(source.kind, source.label));
        run += kDispenserWidth;
    }
    // Centred half its width past the dispensers: two make run 3.2, so a 3.1 wide machine sits
    // 4.75 along.
    const Vec2 machineAt = start + inward * kMachineFromWall + line.along * (run + line.machineWidth / 2);
    floor.Place(line.machine, line.department, OnFloor(machineAt), line.yaw, Machine(line.product));
}

Line EastWallLine(Line line) {
    line.along = {0, -1};
    line.yaw = kFacingWest;
    return line;
}

Line WestWallLine(Line line) {
    line.along = {0, 1};
    line.yaw = kFacingEast;
    return line;
}

}  // namespace velmora::content
