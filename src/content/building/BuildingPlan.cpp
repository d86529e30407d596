/*
 * Answers where things lie on a plan by testing points against its rooms' rectangles.
 */
#include "content/building/BuildingPlan.h"

#include <algorithm>

namespace velmora::content {
namespace {

/// Keeps a probe off the grid lines, where it would be in no room.
constexpr float kOffGrid = kPlanGrid / 4;

}  // namespace

const Room* BuildingPlan::RoomAt(Vec2 point) const {
    const auto found = std::ranges::find_if(rooms, [&](const Room& room) { return room.area.Contains(point); });
    return found == rooms.end() ? nullptr : &*found;
}

bool BuildingPlan::RunsEastward(const Doorway& doorway) const {
    // Both probes sit east of `at`: a wall from south to north leaves them in one room, a wall
    // from west to east parts them.
    const Room* south = RoomAt(doorway.at + Vec2{kOffGrid, -kOffGrid});
    const Room* north = RoomAt(doorway.at + Vec2{kOffGrid, kOffGrid});
    return (south ? south->id : "") != (north ? north->id : "");
}

Area BuildingPlan::bounds() const {
    // Needs at least one room, since front() of an empty vector is undefined.
    Area all = rooms.front().area;
    for (const Room& room : rooms) {
        all = {std::min(all.west, room.area.west), std::min(all.south, room.area.south),
               std::max(all.east, room.area.east), std::max(all.north, room.area.north)};
    }
    return all;
}

}  // namespace velmora::content
