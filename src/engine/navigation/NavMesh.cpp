/*
 * Keeps a Detour mesh of square tiles and answers nearest-point and route questions on it. Changed
 * areas mark tiles as stale, and a later refresh rebuilds those from the floors and obstacles it
 * is handed. A route search snaps the goal to a footing and returns a corridor of polygons; a
 * second call turns that corridor into corners. Polygon references stop being valid when their
 * tile is rebuilt, so spots and routes must not be kept across a refresh unchecked.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

namespace velmora {
namespace {

// Detour packs the tile, the polygon and a reuse counter into one reference: 2048 tiles take 11
// bits and 512 polygons take 9, which leaves 12 of 32 for the counter. Its init fails when fewer
// than 10 are left.
constexpr int kMostTiles = 2048;
constexpr int kMostPolysPerTile = 512;
constexpr int kSearchNodes = 8192;
constexpr int kMostCandidates = 256;
/// How far from the mesh an agent or a goal is still brought onto it.
constexpr std::array kSnapDistances{2.0f, 12.0f};
/// A part of the mesh with no way out of a circle this wide is a gap behind furniture, not a place to be.
constexpr float kPocketRadius = 3;

}  // namespace

NavMesh::NavMesh() {
    const dtNavMeshParams params{{0, 0, 0}, NavTile::kSize, NavTile::kSize, kMostTiles, kMostPolysPerTile};
    if (dtStatusFailed(mesh_.init(&params)) || dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
        throw std::runtime_error("Could not set up the navigation mesh");
    }
}

void NavMesh::Invalidate(const Footprint& area) {
    // An area round the origin that reaches 1 m each way reaches 1.8 m with the margin. In tiles
    // of 4.8 m that is -0.375 to 0.375, so tiles -1 and 0 go stale on both axes.
    const Vec2 reach = Vec2(area.Reach({1, 0}), area.Reach({0, 1})) + NavTile::kMargin;
    const glm::ivec2 first = glm::floor((area.center - reach) / NavTile::kSize);
    const glm::ivec2 last = glm::floor((area.center + reach) / NavTile::kSize);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) staleTiles_.insert({x, z});
    }
}

void NavMesh::Refresh(std::span<const Footprint> floors, std::span<const Footprint> obstacles) {
    ++version_;
    for (const NavTile& tile : std::exchange(staleTiles_, {})) tile.Build(mesh_, floors, obstacles, builtTiles_);
}

NavMesh::Spot NavMesh::FindNearest(const Vec3& point, float maxDistance) const {
    const Vec3 ground = Flat(point);
    const Vec3 reach{maxDistance, 1, maxDistance};
    Spot nearest;
    query_.findNearestPoly(&ground.x, &reach.x, &filter_, &nearest.poly, &nearest.point.x);
    nearest.point.y = 0;
    // Detour searches a box, whose corners lie beyond maxDistance: with 2 m, a hit at (2, 2) is
    // 2.83 m away and is turned down. A search that finds nothing leaves poly at 0.
    return nearest && Distance(nearest.point, ground) <= maxDistance ? nearest : Spot{};
}

NavMesh::Spot NavMesh::FindFooting(const Vec3& point) const {
    if (const Spot here = FindNearest(point, kOnMesh)) return here;

    const Vec3 ground = Flat(point);
    Spot lastResort;
    for (const float distance : kSnapDistances) {
        const Vec3 reach{distance, 1, distance};
        std::array<dtPolyRef, kMostCandidates> polys;
        int count = 0;
        query_.queryPolygons(&ground.x, &reach.x, &filter_, polys.data(), &count, kMostCandidates);
        std::vector<Spot> candidates;
        for (const dtPolyRef poly : std::span(polys.data(), count)) candidates.push_back(ClosestOn(poly, ground));
        std::ranges::stable_sort(candidates, {}, [&](const Spot& spot) { return Distance(spot.point, ground); });

        // A nearer pocket loses to a farther open polygon. The 12 m search runs when the 2 m one
        // meets nothing but pockets; if it finds no way out either, the nearest pocket found first
        // is the answer.
        const auto open = std::ranges::find_if(candidates, [&](const Spot& spot) { return !IsPocket(spot.poly); });
        if (open != candidates.end()) return *open;
        if (!lastResort && !candidates.empty()) lastResort = candidates.front();
    }
    return lastResort;
}

NavMesh::Route NavMesh::FindRoute(const Spot& start, const Vec3& goal) const {
    const Spot target = FindFooting(goal);
    std::array<dtPolyRef, kLongestPath> polys;
    int count = 0;
    if (target) {
        // The corridor that takes the route over needs one place to spare.
        query_.findPath(start.poly, target.poly, &start.point.x, &target.point.x, &filter_, polys.data(), &count,
                        kLongestPath - 1);
    }
    if (count == 0) return {{start.poly}, start.point};

    const dtPolyRef last = polys[count - 1];
    // A blocked search yields a path towards the goal that stops in another polygon than the
    // target's. Completeness is measured to the goal itself, so a goal snapped 0.3 m onto the mesh
    // gives an incomplete route.
    const Vec3 end = last == target.poly ? target.point : ClosestOn(last, target.point).point;
    return {{polys.begin(), polys.begin() + count}, end, Distance(end, Flat(goal)) <= kOnMesh};
}

std::vector<Vec3> NavMesh::CornersOf(const Vec3& start, const Route& route) const {
    // A corridor of n polygons has n - 1 shared edges: room for a corner at each, plus the start
    // and the end.
    std::vector<Vec3> found(route.polys.size() + 1);
    int count = 0;
    query_.findStraightPath(&start.x, &route.end.x, route.polys.data(), static_cast<int>(route.polys.size()),
                            &found[0].x, nullptr, nullptr, &count, static_cast<int>(found.size()));
    found.resize(count);

    // A search by polygon leaves kinks in open ground: drop each corner that the one before can see past.
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == found.size();
        if (isEnd || !IsClear(corners.back(), found[i + 1])) corners.push_back(Flat(found[i]));
    }
    return corners;
}

NavMesh::Spot NavMesh::ClosestOn(dtPolyRef poly, const Vec3& point) const {
    Vec3 closest;
    query_.closestPointOnPolyBoundary(poly, &point.x, &closest.x);
    return {poly, Flat(closest)};
}

bool NavMesh::IsClear(const Vec3& from, const Vec3& to) const {
    // Corners lie on the mesh's edge, so the ray starts and ends a little way in.
    const Spot start = FindNearest(MoveTowards(from, to, kOnMesh), kOnMesh);
    const Vec3 end = MoveTowards(to, from, kOnMesh);
    dtRaycastHit hit{};
    // Detour sets t to the largest float when the ray gets to its end, and to a share of the way
    // when a wall stops it.
    return start && dtStatusSucceed(query_.raycast(start.poly, &start.point.x, &end.x, &filter_, 0, &hit)) && hit.t > 1;
}

// Floods outward over the polygon links, across tile borders too. Two points in a circle of radius
// 3 are at most 6 apart, so a vertex farther than that from the first one proves the part too
// large, and ends the search early.
bool NavMesh::IsPocket(dtPolyRef start) const {
    std::vector<dtPolyRef> reached{start};
    std::optional<Vec3> origin;
    // The list grows inside this loop, which would invalidate iterators; an index stays good.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh_.getTileAndPolyByRefUnsafe(reached[i], &tile, &poly);
        for (const std::size_t vertex : std::span(poly->verts, poly->vertCount)) {
            const Vec3 at = glm::make_vec3(&tile->verts[3 * vertex]);
            if (!origin) origin = at;
            if (Distance(at, *origin) > 2 * kPocketRadius) return false;
        }
        for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            if (std::ranges::find(reached, neighbour) == reached.end()) reached.push_back(neighbour);
        }
    }
    return true;
}

}  // namespace velmora
