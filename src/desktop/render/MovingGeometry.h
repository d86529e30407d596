/*
 * Holds one frame's moving geometry and draws it in separate passes. Call BeginFrame first, then
 * Add for what may be seen, and only then the Draw methods, which read the lists that Add has
 * filled.
 */
#pragma once

#include "desktop/render/Batch.h"
#include "desktop/render/Sight.h"

namespace velmora {
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
}  // namespace velmora

namespace velmora::desktop {

/// Everything in view that moves (characters, carried items, liquids, particles, lines), batched anew each frame.
class MovingGeometry {
public:
    void BeginFrame();
    void Add(const MeshRenderer& renderer, const Sight& sight);
    void Add(const ParticleSystem& system, const Sight& sight);
    void Add(const LineRenderer& line, const Sight& sight);

    void DrawSolid(DrawStats& stats) { batch_.Draw(solid_, stats); }
    /// Farthest first.
    void DrawSeeThrough(DrawStats& stats);
    void DrawShadowCasters(DrawStats& stats) { batch_.Draw(shadowCasters_, stats); }

private:
    // A stretch of seeThrough_ that is sorted as a whole. Both first and count are in indices, not
    // triangles: a single quad counts 6.
    struct SeeThroughRun {
        float distance;
        std::size_t first;
        std::size_t count;
    };

    void AddRibbon(const LineRenderer& line, const Sight& sight);
    void AddIfInView(const Mesh& mesh, const Mat4& matrix, const Paint& paint, const Sight& sight);
    void Show(const Mesh& mesh, const Placed& placed, const Paint& paint, float distance);
    std::span<const Vertex> DeformedVertices(const MeshRenderer& renderer);

    Batch batch_;
    Indices solid_;
    Indices shadowCasters_;
    Indices seeThrough_;
    Indices sortedSeeThrough_;
    std::vector<SeeThroughRun> seeThroughRuns_;
    // Scratch space for one Add, kept as a member so that its memory is reused.
    std::vector<Mat4> boneMatrices_;
    // DeformedVertices may return a view of this, which holds only until the next deformed mesh
    // overwrites it.
    std::vector<Vertex> deformed_;
};

}  // namespace velmora::desktop
