#pragma once

#include <span>

#include "engine/navigation/Footprint.h"

class dtNavMesh;

namespace velmora {

/// One square of the navigation mesh: the unit in which it is rebuilt.
struct NavTile {
    static constexpr float kCellSize = 0.1f;
    static constexpr int kCells = 48;
    static constexpr float kSize = kCells * kCellSize;
    /// How far outside a tile an area still shapes it.
    static constexpr float kMargin = 0.8f;

    /// Replaces this tile of the mesh with what the floors and obstacles leave walkable.
    void Build(dtNavMesh& mesh, std::span<const Footprint> floors, std::span<const Footprint> obstacles) const;

    auto operator<=>(const NavTile&) const = default;

    int x, z;
};

}  // namespace velmora
