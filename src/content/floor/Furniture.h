#pragma once

#include <optional>
#include <span>
#include <string>

#include "content/floor/Fixture.h"
#include "content/props/Prop.h"

namespace velmora::content {

class Floor;

/// Something that only stands where it is put, once it has been bought or found: its body is the model.
Fixture Furniture(MeshPtr model, Vec2 footprint, std::optional<Sale> sale = std::nullopt);

/// A piece of furniture that is found or bought: its pad lies in front of it, and its ground covers both.
Fixture Furnishing(const Prop& prop, Color color);

/// A line of one piece of furniture, each a step of its own: `name` alone, or numbered from 1.
struct FurnishingRun {
    std::string name;
    std::string department;
    const Prop* prop;
    Color color;
    Vec3 from;
    Vec3 step;
    int count;
    float yaw;
};

/// Places every piece of each run, in the order given.
void PlaceFurnishingRuns(Floor& floor, std::span<const FurnishingRun> runs);

/// A fixture's turn that puts its front, and so its pads, towards +X or -X, or towards +Z.
inline constexpr float kFacingEast = -90;
inline constexpr float kFacingWest = 90;
inline constexpr float kFacingNorth = 180;

}  // namespace velmora::content
