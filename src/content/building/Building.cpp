/*
 * Turns a BuildingPlan into game objects under one "Building" node. Grounds, walls and doors hang
 * from the building itself; then each room gets a walkable floor and an interior object for its
 * tiles, its clothes trigger and, in a last pass, its decor. A room with a `lockedBy` starts with
 * the interior off and a building site in its place, and the event list from `openingOf` swaps the
 * two.
 */
#include "content/building/Building.h"

#include <cmath>
#include <map>

#include "content/building/Doors.h"
#include "content/building/Grounds.h"
#include "content/building/Walls.h"
#include "content/kit/Kit.h"
#include "content/props/Props.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "production/Tags.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kTile = 1;
constexpr Color kConcrete = Color::Hex(0xA3ADBC);
constexpr float kClutterSpacing = 3.4f;

/// A chequer on the world's own grid, so that it runs on through the parts of a room.
Model Tiles(const Area& area, Color light, Color dark) {
    // Starts on whole tiles and clips them to the area: with west at 0.5 the first tile runs from
    // 0 to 1 and is cut to 0.5 to 1. A negative odd sum leaves a remainder of -1, which still
    // counts as dark.
    Model tiles;
    for (float z = std::floor(area.south); z < area.north; z += kTile) {
        for (float x = std::floor(area.west); x < area.east; x += kTile) {
            const Area tile{std::max(x, area.west), std::max(z, area.south), std::min(x + kTile, area.east),
                            std::min(z + kTile, area.north)};
            tiles.Rect(tile.size(), std::lround(x + z) % 2 == 0 ? light : dark, OnFloor(tile.center()));
        }
    }
    return tiles;
}

void AddFlooring(GameObject& parent, const Model& tiles) {
    parent.AddChild("Tiles").AddComponent<MeshRenderer>(tiles.Build()).castsShadow = false;
}

// Ignores its colour, which is there so that it can go through Cached like the props' models.
Model DustSheet(Color) {
    constexpr Color kSheet = Color::Hex(0xC9D0DB);
    return Model()
        .RoundBox({1.7f, 0.7f, 1}, 0.2f, kSheet, {0, 0.25f, 0})
        .RoundBox({0.8f, 0.9f, 0.8f}, 0.09f, kSheet, {-0.35f, 0.5f, 0.05f})
        .Shadow({1.7f, 1});
}

/// Bare concrete, and what the builders left on it.
void AddBuildingSite(GameObject& parent, const Area& area) {
    AddFlooring(parent, Tiles(area, kConcrete, Darker(kConcrete, 0.04f)));
    const MeshPtr clutter[] = {Cached(DustSheet, kWhite), Cached(props::kTrafficCone.model, kWhite),
                               Cached(props::kPallet.model, kWhite), Cached(DustSheet, kWhite), nullptr};
    // A room less than 3.6 across turns inside out here, so the loops below do not run and it
    // stays bare.
    const Area inner = area.Grown(-1.8f);
    int piece = 0;
    // The count also goes up at the end of a row, so rows of three begin with pieces 0, 4 and 8
    // and their clutter does not line up in columns.
    for (float z = inner.south; z <= inner.north; z += kClutterSpacing, ++piece) {
        for (float x = inner.west; x <= inner.east; x += kClutterSpacing, ++piece) {
            // Runs through -2, 0, 2, -1, 1 as the piece goes from 0 to 4. Piece 2 is thus moved by
            // 0.3 and -0.4 and turned by 28 degrees.
            const float skew = static_cast<float>(piece * 7 % 5 - 2);
            AddModel(parent, "Clutter", clutter[piece % 5], {x + 0.15f * skew, 0, z - 0.2f * skew}, {0, 14 * skew, 0});
        }
    }
}

// A doorway lies on the room's edge, which Contains leaves out, so the room is grown by half a
// grid step to take it in.
bool LeadsInto(const Doorway& doorway, const Room& room) {
    return room.area.Grown(kPlanGrid / 2).Contains(doorway.at);
}

/// Makes `interior` wait for the room's key, with a building site in its place.
void CloseRoom(GameObject& building, const BuildingPlan& plan, const Room& room, GameObject& interior,
               EventList& opening) {
    GameObject& site = building.AddChild(room.id + " closed");
    AddBuildingSite(site, room.area);
    for (const Doorway& doorway : plan.doorways) {
        // Hung from the site, so that the barriers go when the site does.
        if (doorway.door != Door::Keyed && LeadsInto(doorway, room)) AddBarrier(site, plan, doorway);
    }
    interior.SetActive(false);
    SetActiveOn(opening, interior, true);
    SetActiveOn(opening, site, false);
}

// The inset of 0.3 puts the volume's sides 0.15 inside the walls' inner faces, since walls are
// centred on the room's edge.
void AddChangeOfClothes(GameObject& parent, const Area& area, ClotheTag clothes) {
    constexpr float kHeight = 2;
    // Inset, so that walking along the far side of a wall changes nothing.
    const Vec2 size = area.Grown(-kWallThickness).size();
    GameObject& volume = parent.AddChild("Change of clothes", OnFloor(area.center(), kHeight / 2));
    volume.SetTag(tags::kEnterLabRoom);
    volume.AddComponent<BoxCollider>(OnFloor(size, kHeight));
    volume.AddComponent<ChangeClothesRoom>().m_ClotheTag = clothes;
}

void AddDecor(GameObject& parent, const Decor& decor, Color color) {
    GameObject& object = AddModel(parent, decor.prop.name, Cached(decor.prop.model, decor.color.value_or(color)),
                                  OnFloor(decor.at), {0, decor.yaw, 0});
    // A prop with a zero footprint does not block the way.
    if (decor.prop.footprint != Vec2{0}) object.AddComponent<NavObstacle>(decor.prop.footprint);
}

}  // namespace

void AddBuilding(GameObject& parent, const BuildingPlan& plan, int storeysBelow, const OpeningOf& openingOf) {
    GameObject& building = parent.AddChild("Building");
    AddGrounds(building, plan, storeysBelow);
    AddWalls(building, plan, storeysBelow);
    for (const Doorway& doorway : plan.doorways) AddDoor(building, plan, doorway);

    // Keyed by the address of the plan's own rooms, which is also what RoomAt returns. The null
    // key sends outdoor decor to the building.
    std::map<const Room*, GameObject*> interiors{{nullptr, &building}};
    for (const Room& room : plan.rooms) {
        // On the building and not on the interior, so that switching a closed room's interior off
        // does not take its floor along.
        building.AddComponent<NavFloor>(room.area.size(), room.area.center());
        GameObject& interior = building.AddChild(room.id + " interior");
        AddFlooring(interior, Tiles(room.area, Lighter(room.color, 0.8f), Lighter(room.color, 0.73f)));
        if (room.clothes) AddChangeOfClothes(interior, room.area, *room.clothes);
        if (!room.lockedBy.empty()) CloseRoom(building, plan, room, interior, openingOf(room.lockedBy));
        interiors[&room] = &interior;
    }
    for (const Decor& decor : plan.decor) {
        // A board on a wall belongs to the room that it faces.
        const Vec3 front = Yaw(decor.yaw) * Vec3{0.01f, 0, -0.01f};
        // A point right on an edge is in no room. A board at z = 4 with yaw 0 is looked up at z =
        // 3.99, and the sideways nudge does the same for an edge that runs the other way.
        const Room* room = plan.RoomAt(decor.at + Vec2{front.x, front.z});
        AddDecor(*interiors[room], decor, room ? room->color : plan.accent);
    }
}

}  // namespace velmora::content
