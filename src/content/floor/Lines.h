#pragma once

#include <string>
#include <vector>

#include "content/floor/Floor.h"
#include "production/items/MedicineType.h"

namespace velmora::content {

/// How far a dispenser and a shelf stand out from the wall they back onto.
constexpr float kDispenserFromWall = 0.8f;
constexpr float kShelfFromWall = 1.0f;

/// One medicine's production along a wall, facing into the room: its dispensers, then its machine.
struct Line {
    struct Source {
        std::string id;
        MedicineType kind;
        LabelEnum label;
    };

    std::string department;
    /// Where the line starts on the wall: by default a north wall, run from west to east.
    float z;
    float x;
    std::vector<Source> sources;
    std::string machine;
    MedicineType product;
    /// The way the line runs along its wall; the room lies to its right.
    Vec2 along{1, 0};
    /// The turn of everything on it, which faces into the room.
    float yaw = 0;
    /// What the machine takes of the wall, its pads and trays included.
    float machineWidth = 3.1f;
};

void PlaceLine(Floor& floor, const Line& line);

/// A line against a room's east wall, run from north to south.
Line EastWallLine(Line line);
/// A line against a room's west wall, run from south to north.
Line WestWallLine(Line line);

}  // namespace velmora::content
