/*
 * Builds one tile of the mesh with Recast and hands it to Detour. The floors near the tile are
 * drawn into a grid of cells, edges are eroded and obstacles cut out, and what remains becomes
 * regions, contours, polygons and finally a block of Detour data. The cache is asked for that data
 * first, by the footprints it is made from, so the work from grid to data is done just for sources
 * it does not hold. A failed step throws, and the owning pointers free what was built so far.
 */
#include "engine/navigation/NavTile.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/navigation/Navigation.h"

namespace velmora {
namespace {

constexpr int kClearanceCells = 2;
// Erosion also eats 2 cells inward from the rim of the field, and the 5 border cells keep that
// loss out of the tile. The border's 0.5 m plus the 0.25 m obstacles grow by make 0.75 m, which
// NavTile::kMargin must cover, or a changed area could leave a tile it shapes unbuilt.
constexpr int kBorderCells = kClearanceCells + 3;
constexpr int kFieldCells = NavTile::kCells + 2 * kBorderCells;
// The ground is one slab whose top is at height 0.
constexpr float kCellHeight = 1;
constexpr int kHeadroomCells = 2;
constexpr float kEdgeErrorCells = 1.1f;
/// Floors that touch must not leave a row of cells between them to rounding.
constexpr float kFloorSeam = 0.01f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Could not build a navigation tile");
}

// Hands back the grown footprints, in the order of `areas`. The cache compares these lists element
// by element, so the same areas in another order count as new sources.
std::vector<Footprint> Touching(const Footprint& region, std::span<const Footprint> areas, float margin) {
    std::vector<Footprint> touching;
    for (const Footprint& area : areas) {
        if (area.Grown(margin).Overlaps(region)) touching.push_back(area.Grown(margin));
    }
    return touching;
}

/// Calls `visit(x, z)` for each cell of the field at `origin` whose centre lies in one of the areas.
template <class Visit>
void ForEachCellIn(const std::vector<Footprint>& areas, const Vec2& origin, Visit visit) {
    for (const Footprint& area : areas) {
        const Vec2 reach{area.Reach({1, 0}), area.Reach({0, 1})};
        const auto cellOf = [&](const Vec2& point) {
            // The clamp keeps cells within 0 to 57. With the origin at 0, an area from -0.3 to
            // 0.24 gives cells 0 to 2, and the centre test then drops cell 2, whose centre is at
            // 0.25.
            return glm::clamp(glm::ivec2((point - origin) / NavTile::kCellSize), 0, kFieldCells - 1);
        };
        const glm::ivec2 first = cellOf(area.center - reach), last = cellOf(area.center + reach);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                if (area.Contains(origin + (Vec2(x, z) + 0.5f) * NavTile::kCellSize)) visit(x, z);
            }
        }
    }
}

/// The cells of a tile and its border.
Footprint FieldOf(const NavTile& tile) {
    // Tile 0 runs from 0 to 4.8 m, and its field of 58 cells from -0.5 to 5.3 m.
    return {(Vec2(tile.x, tile.z) + 0.5f) * NavTile::kSize, Vec2(kFieldCells * NavTile::kCellSize / 2)};
}

Owned<rcCompactHeightfield> Rasterise(rcContext& context, const Vec2& origin, const std::vector<Footprint>& floors,
                                      const std::vector<Footprint>& obstacles) {
    const Vec3 low{origin.x, -kCellHeight, origin.y};
    const Vec3 high = low + Vec3(kFieldCells * NavTile::kCellSize, 2 * kCellHeight, kFieldCells * NavTile::kCellSize);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, kFieldCells, kFieldCells, &low.x, &high.x, NavTile::kCellSize,
                              kCellHeight));
    ForEachCellIn(floors, origin,
                  [&](int x, int z) { Check(rcAddSpan(&context, *solid, x, z, 0, 1, RC_WALKABLE_AREA, 0)); });

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *solid, *open));
    Check(rcErodeWalkableArea(&context, kClearanceCells, *open));
    // Obstacles come already grown by the clearance: square corners make fewer polygons than eroded ones.
    ForEachCellIn(obstacles, origin, [&](int x, int z) {
        const rcCompactCell& cell = open->cells[x + z * kFieldCells];
        // A cell without floor has no span of its own, and its index must not be used to close
        // one.
        if (cell.count > 0) open->areas[cell.index] = RC_NULL_AREA;
    });
    return open;
}

Owned<rcPolyMesh> Polygonise(rcContext& context, rcCompactHeightfield& open) {
    // The border size keeps walkable regions out of the border and has Recast mark edges on the
    // tile's rim as portals, by which neighbouring tiles are linked. With a least region size of 0
    // small regions stay in; NavMesh::IsPocket deals with them.
    Check(rcBuildRegionsMonotone(&context, open, kBorderCells, 0, 0));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, open, kEdgeErrorCells, 0, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (contours->nconts > 0) Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

NavTileCache::Data Make(const NavTileCache::Sources& sources) {
    const NavTile& tile = sources.tile;
    const Footprint field = FieldOf(tile);
    rcContext context(false);
    const auto open = Rasterise(context, field.center - field.halfSize, sources.floors, sources.obstacles);
    const auto polygons = Polygonise(context, *open);
    // Detour refuses to make data without polygons, so a tile with nothing walkable ends here with
    // empty data, which the cache keeps like any other.
    if (polygons->npolys == 0) return {};
    // Detour's default filter turns down polygons that have no flag set.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyFlags = polygons->flags;
    params.polyAreas = polygons->areas;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.tileX = tile.x;
    params.tileY = tile.z;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.walkableHeight = kHeadroomCells * kCellHeight;
    params.walkableClimb = kCellHeight;
    params.cs = NavTile::kCellSize;
    params.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    NavTileCache::Data made(data, data + size);
    dtFree(data);
    return made;
}

}  // namespace

void NavTile::Build(dtNavMesh& mesh, std::span<const Footprint> floors, std::span<const Footprint> obstacles,
                    NavTileCache& cache) const {
    // This comes first because Detour refuses a tile where one already stands, and because the
    // early returns below have to leave the place empty.
    mesh.removeTile(mesh.getTileRefAt(x, z, 0), nullptr, nullptr);

    const Footprint field = FieldOf(*this);
    NavTileCache::Sources sources{*this, Touching(field, floors, kFloorSeam), {}};
    if (sources.floors.empty()) return;
    sources.obstacles = Touching(field, obstacles, Navigation::kClearance);
    const NavTileCache::Data& made = cache.Find(std::move(sources), Make);
    if (made.empty()) return;

    // The mesh writes its links into the data it is given, so it gets a copy of the kept data.
    const int size = static_cast<int>(made.size());
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    std::ranges::copy(made, data);
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added. After a failure it
    // still belongs to this method, which frees it before Check throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Check(added);
}

}  // namespace velmora
