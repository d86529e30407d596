#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <set>
#include <span>
#include <vector>

#include "engine/navigation/NavTile.h"

namespace velmora {

/// The tiled mesh and the searches on it. Private to this folder.
class NavMesh {
public:
    static constexpr int kLongestPath = 512;
    /// A point this near the mesh counts as on it.
    static constexpr float kOnMesh = 0.02f;

    struct Spot {
        explicit operator bool() const { return poly != 0; }

        dtPolyRef poly = 0;
        Vec3 point{};
    };

    struct Route {
        std::vector<dtPolyRef> polys;
        Vec3 end{};
        /// It ends at the very point asked for.
        bool complete = false;
    };

    NavMesh();

    void Invalidate(const Footprint& area);
    bool stale() const { return !staleTiles_.empty(); }
    void Refresh(std::span<const Footprint> floors, std::span<const Footprint> obstacles);
    unsigned version() const { return version_; }

    Spot FindNearest(const Vec3& point, float maxDistance) const;
    /// Where someone at `point` belongs: right there if that is on the mesh, else nearby but not in a closed pocket.
    Spot FindFooting(const Vec3& point) const;
    /// Never empty: at worst it stays at the start.
    Route FindRoute(const Spot& start, const Vec3& goal) const;
    std::vector<Vec3> CornersOf(const Vec3& start, const Route& route) const;

    dtNavMeshQuery& query() { return query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    Spot ClosestOn(dtPolyRef poly, const Vec3& point) const;
    bool IsClear(const Vec3& from, const Vec3& to) const;
    bool IsPocket(dtPolyRef poly) const;

    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::set<NavTile> staleTiles_;
    NavTileCache builtTiles_;
    unsigned version_ = 1;
};

}  // namespace velmora
