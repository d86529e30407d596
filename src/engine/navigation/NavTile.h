#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

class dtNavMesh;

namespace velmora {

class NavTileCache;

/// One square of the navigation mesh: the unit in which it is rebuilt.
struct NavTile {
    static constexpr float kCellSize = 0.1f;
    static constexpr int kCells = 48;
    static constexpr float kSize = kCells * kCellSize;
    /// How far outside a tile an area still shapes it.
    static constexpr float kMargin = 0.8f;

    /// Replaces this tile of the mesh with what the floors and obstacles leave walkable.
    void Build(dtNavMesh& mesh, std::span<const Footprint> floors, std::span<const Footprint> obstacles,
               NavTileCache& cache) const;

    auto operator<=>(const NavTile&) const = default;

    int x, z;
};

/// Tiles as built before, by what they were built from, so that furniture that comes back to where it once stood
/// costs no rebuild. It keeps the most recently used.
class NavTileCache {
public:
    static constexpr std::size_t kMostTiles = 256;

    /// All that a tile's making reads: equal sources make equal tiles.
    struct Sources {
        bool operator==(const Sources&) const = default;

        NavTile tile;
        std::vector<Footprint> floors, obstacles;
    };
    /// A tile's mesh data as made, before a mesh has linked it; empty for a tile with nothing walkable.
    using Data = std::vector<unsigned char>;

    /// The kept data for these sources, or else what `make` makes of them, which is then kept.
    template <class Make>
    const Data& Find(Sources sources, Make make) {
        ++uses_;
        auto kept = std::ranges::find(entries_, sources, &Entry::sources);
        if (kept == entries_.end()) {
            Data data = make(sources);
            kept = entries_.size() < kMostTiles ? entries_.emplace(entries_.end())
                                                : std::ranges::min_element(entries_, {}, &Entry::lastUse);
            *kept = {std::move(sources), std::move(data), 0};
        }
        kept->lastUse = uses_;
        return kept->data;
    }

private:
    struct Entry {
        Sources sources;
        Data data;
        std::uint64_t lastUse;
    };

    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace velmora
