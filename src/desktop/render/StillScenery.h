#pragma once

#include <unordered_map>

#include "desktop/render/Batch.h"
#include "desktop/render/Sight.h"

namespace velmora {
class MeshRenderer;
}

namespace velmora::desktop {

/// Merges every mesh that stands still into one batch, and picks from it the pieces in view.
/// Nothing has to be marked as still: what changes drops out, and comes back once it has rested.
class StillScenery {
public:
    void BeginFrame();
    /// Adds the renderer to this frame; false when it is moving and must be drawn another way.
    bool Take(const MeshRenderer& renderer, const Sight& sight);

    void DrawSolid(DrawStats& stats) { batch_.Draw(solid_, stats); }
    void DrawSeeThrough(DrawStats& stats) { batch_.Draw(seeThrough_, stats); }
    void DrawShadowCasters(DrawStats& stats) { batch_.Draw(shadowCasters_, stats); }

private:
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        Vec4 plane;
    };
    /// A run of neighbouring triangles, culled as one.
    struct Piece {
        Box3 bounds;
        bool solid;
        std::vector<Triangle> triangles;
    };
    struct Entry {
        MeshPtr mesh;
        Mat4 matrix;
        Paint paint;
        Box3 bounds;
        int restsFrom = 0;
        int lastSeen = 0;
        std::vector<Piece> pieces;  ///< Empty until the mesh first comes into sight.
    };

    void Merge(Entry& entry);
    void CutIntoPieces(Entry& entry, const Placed& placed, std::span<const std::uint32_t> meshIndices, bool solid);
    void Pick(const Piece& piece, const Sight& sight, bool castsShadow);
    void CollectGarbage();

    /// The keys are only compared: an entry may outlive its renderer.
    std::unordered_map<const MeshRenderer*, Entry> entries_;
    int frame_ = 0;
    Batch batch_;
    Indices solid_;
    Indices seeThrough_;
    Indices shadowCasters_;
};

}  // namespace velmora::desktop
