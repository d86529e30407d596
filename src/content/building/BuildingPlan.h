#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/props/Prop.h"
#include "production/props/ChangeClothesRoom.h"

namespace velmora::content {

/// A rectangle of the plan. Points of the plan are (x, z): north is up the screen.
struct Area {
    float west, south, east, north;

    constexpr Vec2 center() const { return {(west + east) / 2, (south + north) / 2}; }
    constexpr Vec2 size() const { return {east - west, north - south}; }
    constexpr Area Grown(float margin) const { return {west - margin, south - margin, east + margin, north + margin}; }
    constexpr bool Contains(Vec2 point) const {
        return point.x > west && point.x < east && point.y > south && point.y < north;
    }
};

constexpr Vec3 OnFloor(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// Rooms' edges and doorways' ends lie on multiples of this.
inline constexpr float kPlanGrid = 0.5f;

/// A tiled floor with walls all round. Rows with one id are one room, with no wall between them.
struct Room {
    std::string id;
    Area area;
    /// Tints its tiles, its walls' band and its props.
    Color color;
    /// The fixture whose key opens it. Until then it is a building site, with its doorways barred.
    std::string lockedBy;
    /// What the player changes into while inside.
    std::optional<ClotheTag> clothes;
};

enum class Door {
    None,
    Sliding,
    /// Sliding, with a laboratory's sound.
    Lab,
    /// Left free for a fixture that locks it.
    Keyed,
};

/// A gap in whichever wall runs through `at`.
struct Doorway {
    Vec2 at;
    float width = 3;
    Door door = Door::None;
};

struct Decor {
    const Prop& prop;
    Vec2 at;
    float yaw = 0;
    /// In place of the colour of the room it stands in.
    std::optional<Color> color;
};

enum class Ground {
    /// Can be walked on.
    Forecourt,
    /// Can be walked on, and is marked for ambulances.
    Bay,
    Pavement,
    Road,
};

/// Something other than lawn; later ones lie over earlier ones.
struct Patch {
    Ground ground;
    Area area;
};

/// Everything on a floor that only stands there.
struct BuildingPlan {
    Color accent;
    std::vector<Room> rooms;
    std::vector<Doorway> doorways;
    std::vector<Decor> decor;
    /// For the ground floor. An upper floor without any looks down on a street.
    std::vector<Patch> grounds;

    /// None outdoors.
    const Room* RoomAt(Vec2 point) const;
    /// Whether the wall through a doorway runs from west to east.
    bool RunsEastward(const Doorway& doorway) const;
    /// Around all the rooms.
    Area bounds() const;
};

}  // namespace velmora::content
