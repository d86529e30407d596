/*
 * Lays out the land round a building: one mesh of lawn and patches, walkable floors for the
 * forecourts and bays, and scattered plants and houses. All of it hangs from one object lowered by
 * the storeys below, so heights in here are relative to the ground. A plan without patches gets a
 * street. The list of patches serves twice, for the mesh and then as places where Populate must
 * not plant.
 */
#include "content/building/Grounds.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/building/Walls.h"
#include "content/kit/Kit.h"
#include "content/props/Props.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavArea.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kReach = 26;
// Seen from higher up, the land has to go further: two storeys below make it 26 + 12 = 38 on each
// side.
constexpr float kReachPerStorey = 6;
constexpr float kLawnStripe = 2;
/// Patches stack up from the lawn to just below the rooms' floors.
constexpr float kLawnLevel = -0.06f;
// Fourteen patches fit: the last lies at -0.004, and a fifteenth would be level with the floors.
constexpr float kPatchStep = 0.004f;
// Half a patch step, so that markings show on their own patch and are still covered by the next
// one.
constexpr float kMarkingLift = 0.002f;
constexpr float kFlagstone = 1;
constexpr float kPlot = 3.6f;

/// Mown stripes, left out where the building hides them.
Model Lawn(const BuildingPlan& plan, const Area& reach) {
    // Tests the corners of a lawn square, pulled in by 0.125 because a corner right on a room's
    // edge would count as outdoors. The square is dropped only if all four are in rooms.
    const auto hidden = [&](Vec2 center) {
        const float half = kLawnStripe / 2 - kPlanGrid / 4;
        return std::ranges::all_of(std::initializer_list<Vec2>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                   [&](Vec2 corner) { return plan.RoomAt(center + corner * half); });
    };
    Model lawn;
    bool light = false;
    for (float z = reach.south; z < reach.north; z += kLawnStripe) {
        light = !light;
        for (float x = reach.west; x < reach.east; x += kLawnStripe) {
            if (hidden({x, z})) continue;
            lawn.Rect(Vec2{kLawnStripe}, light ? Lighter(kLawn, 0.07f) : kLawn, {x, kLawnLevel, z});
        }
    }
    return lawn;
}

Model Flagstones(Vec2 size, Color color) {
    Model paving;
    paving.Rect(size, color);
    const Color joint = Darker(color, 0.07f);
    // Joints start one stone in, so none lies on the edge: a width of 4 gets them at -1, 0 and 1.
    for (float x = kFlagstone - size.x / 2; x < size.x / 2; x += kFlagstone) {
        paving.Rect({0.04f, size.y}, joint, {x, kMarkingLift, 0});
    }
    for (float z = kFlagstone - size.y / 2; z < size.y / 2; z += kFlagstone) {
        paving.Rect({size.x, 0.04f}, joint, {0, kMarkingLift, z});
    }
    return paving;
}

/// Runs along X.
Model Road(Vec2 size) {
    Model road;
    road.Rect(size, kAsphalt);
    // The dashes stop short of the ends. A road of 12 has them at -4, -1 and 2.
    for (float x = 2 - size.x / 2; x < size.x / 2 - 1; x += 3) road.Rect({1.4f, 0.14f}, kWall, {x, kMarkingLift, 0});
    return road;
}

Model Bay(Vec2 size) {
    Model bay;
    bay.Rect(size, Lighter(kAsphalt, 0.3f));
    for (float x = 0.5f - size.x / 2; x < size.x / 2 - 0.4f; x += 0.8f) {
        bay.Polygon({{-0.3f, -0.2f}, {0.1f, -0.2f}, {0.3f, 0.2f}, {-0.1f, 0.2f}}, kYellow,
                    {x, kMarkingLift, 0.3f - size.y / 2});
    }
    return bay;
}

Model PatchModel(const Patch& patch) {
    const Vec2 size = patch.area.size();
    switch (patch.ground) {
        case Ground::Forecourt:
            return Flagstones(size, Lerp(kPaving, kCream, 0.5f));
        case Ground::Pavement:
            return Flagstones(size, kPaving);
        case Ground::Bay:
            return Bay(size);
        case Ground::Road:
            break;
    }
    // Road draws along X, so a patch that is deeper than wide is built with its sides swapped and
    // then turned: 5 by 20 becomes a road of 20 by 5.
    return size.x >= size.y ? Road(size) : Model().Add(Road({size.y, size.x}), {}, {0, 90, 0});
}

std::vector<Patch> StreetBelow(const Area& building, const Area& reach) {
    // The road comes second, to lie on top. It covers the middle 5 of the pavement's 9 and leaves
    // a strip of 2 on either side.
    return {{Ground::Pavement, {reach.west, building.south - 11, reach.east, building.south - 2}},
            {Ground::Road, {reach.west, building.south - 9, reach.east, building.south - 4}}};
}

/// Trees near the building and houses further off, wherever there is room. Every run plants the same ones.
void Populate(GameObject& grounds, const BuildingPlan& plan, const std::vector<Patch>& patches, const Area& reach,
              bool seenFromAbove) {
    std::vector<Area> taken;
    for (const Room& room : plan.rooms) taken.push_back(room.area);
    for (const Patch& patch : patches) taken.push_back(patch.area);
    for (const Decor& decor : plan.decor) taken.push_back({decor.at.x, decor.at.y, decor.at.x, decor.at.y});
    // What is tall stays further to the south of things, where it would hide them.
    const auto isFree = [&](Vec2 at, float radius, float height) {
        // Takes each area by value, as its south edge is moved for this test alone. A house, with
        // radius 3.6 and height 3, needs 3.6 on the other sides but 3.6 + 1.8 = 5.4 to the south.
        return std::ranges::none_of(taken, [&](Area area) {
            area.south -= height * 0.6f;
            return area.Grown(radius).Contains(at);
        });
    };

    // The default seed gives a fixed sequence, so one draw more or less changes whatever is
    // planted after it.
    std::minstd_rand random;
    const auto pick = [&](auto& choices) { return choices[random() % std::size(choices)]; };
    // From -0.8 to 0.8 in steps of 0.1.
    const auto nudge = [&] { return static_cast<float>(random() % 17) / 10 - 0.8f; };
    const Prop* const plants[] = {&props::kTree, &props::kTree, &props::kPine, &props::kBlossomTree, nullptr};
    const Color paints[] = {kTicket, kBlue, kPeach, kLavender, kTeal};
    const Area garden = plan.bounds().Grown(6);
    for (float z = reach.south; z < reach.north; z += kPlot) {
        for (float x = reach.west; x < reach.east; x += kPlot) {
            // The braces matter: they fix the order of the two draws, which parentheses would
            // leave open.
            const Vec2 at{x + nudge(), z + nudge()};
            const Prop* prop = pick(plants);
            // Houses keep 6 away from the building's bounds. Inside them the test stops early and
            // draws no number.
            if (!garden.Contains(at) && random() % 4 == 0 && isFree(at, 3.6f, 3)) {
                prop = seenFromAbove && random() % 3 == 0 ? &props::kTower : &props::kHouse;
                // Only houses claim their ground. Plants do not, so they may stand close to one
                // another.
                taken.push_back(Area{at.x, at.y, at.x, at.y}.Grown(2.6f));
            } else if (!isFree(at, 1.4f, 2.6f)) {
                // Too tight for a tree, so a bush if that fits. This also replaces a pick that
                // came out empty.
                prop = isFree(at, 1.2f, 0) ? &props::kBush : nullptr;
            }
            if (prop) AddModel(grounds, prop->name, Cached(prop->model, pick(paints)), OnFloor(at));
        }
    }
}

}  // namespace

void AddGrounds(GameObject& parent, const BuildingPlan& plan, int storeysBelow) {
    const auto storeys = static_cast<float>(storeysBelow);
    const Area reach = plan.bounds().Grown(kReach + kReachPerStorey * storeys);
    const std::vector<Patch> patches = plan.grounds.empty() ? StreetBelow(plan.bounds(), reach) : plan.grounds;
    GameObject& grounds = parent.AddChild("Grounds", {0, -kStoreyHeight * storeys, 0});

    Model ground = Lawn(plan, reach);
    float level = kLawnLevel;
    for (const Patch& patch : patches) {
        // Raises the level before using it, so the first patch is already above the lawn.
        ground.Add(PatchModel(patch), OnFloor(patch.area.center(), level += kPatchStep));
        if (patch.ground == Ground::Forecourt || patch.ground == Ground::Bay) {
            grounds.AddComponent<NavFloor>(patch.area.size(), patch.area.center());
        }
    }
    grounds.AddComponent<MeshRenderer>(ground.Build()).castsShadow = false;
    Populate(grounds, plan, patches, reach, storeysBelow > 0);
}

}  // namespace velmora::content
