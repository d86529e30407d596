/*
 * Caches the world-space triangles of resting meshes in one lasting batch and picks the visible
 * ones anew each frame. BeginFrame advances the frame count that resting and garbage collection
 * are measured by, so it has to come before any Take. Take compares each renderer with its cached
 * entry, and merges the mesh when it first comes into sight at rest. Pieces hold indices into the
 * batch and are valid only until it is cleared.
 */
#include "desktop/render/StillScenery.h"

#include "engine/graphics/MeshRenderer.h"

namespace velmora::desktop {
namespace {

constexpr int kFramesToRest = 45;
constexpr int kFramesBetweenCollections = 120;
// Has to be a multiple of 3, so that a piece starts with a whole triangle.
constexpr std::size_t kIndicesPerPiece = std::size_t{3} * 96;

}  // namespace

void StillScenery::BeginFrame() {
    if (++frame_ % kFramesBetweenCollections == 0) CollectGarbage();
    solid_.clear();
    seeThrough_.clear();
    shadowCasters_.clear();
}

bool StillScenery::Take(const MeshRenderer& renderer, const Sight& sight) {
    const Material& material = renderer.material();
    if (!renderer.isRigid() || material.isLiquid()) return false;

    const Mat4 matrix = renderer.transform().worldPose().matrix();
    const auto [found, isNew] = entries_.try_emplace(&renderer);
    Entry& entry = found->second;
    if (entry.mesh != renderer.mesh || entry.matrix != matrix || entry.paint.tint != material.color ||
        entry.paint.unlit != material.unlit) {
        // Dropping the pieces leaves their old vertices unused in the batch until a collection. A
        // new renderer counts as resting at once, while one that changes in frame 100 is refused
        // until frame 145, and each further change starts the wait again.
        entry = {.mesh = renderer.mesh,
                 .matrix = matrix,
                 .paint = {material.color, material.unlit},
                 .bounds = renderer.mesh->bounds().Transformed(matrix),
                 .restsFrom = isNew ? frame_ : frame_ + kFramesToRest,
                 .pieces = {}};
    }
    entry.lastSeen = frame_;
    if (frame_ < entry.restsFrom) return false;

    if (sight.camera.Touches(entry.bounds) || sight.SunTouches(entry.bounds)) {
        if (entry.pieces.empty()) Merge(entry);
        for (const Piece& piece : entry.pieces) Pick(piece, sight, renderer.castsShadow);
    }
    // True even when out of sight: the mesh is dealt with, and must not be drawn as moving
    // geometry too.
    return true;
}

void StillScenery::Merge(Entry& entry) {
    const Placed placed = batch_.Add(entry.mesh->vertices(), entry.matrix, entry.paint);
    CutIntoPieces(entry, placed, entry.mesh->solidIndices(), entry.paint.tint.a >= 1);
    CutIntoPieces(entry, placed, entry.mesh->seeThroughIndices(), false);
}

void StillScenery::CutIntoPieces(Entry& entry, const Placed& placed, std::span<const std::uint32_t> meshIndices,
                                 bool solid) {
    Indices indices;
    placed.AppendTriangles(meshIndices, indices);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        // A mesh of 200 triangles gives pieces of 96, 96 and 8. Each call opens a new piece at
        // index 0, so solid and see-through triangles never share one.
        if (first % kIndicesPerPiece == 0) entry.pieces.push_back({.bounds = {}, .solid = solid, .triangles = {}});
        Piece& piece = entry.pieces.back();
        const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
        for (const std::uint32_t corner : corners) piece.bounds.Include(batch_.position(corner));

        const Vec3& origin = batch_.position(corners[0]);
        const Vec3 normal = glm::cross(batch_.position(corners[1]) - origin, batch_.position(corners[2]) - origin);
        // The plane's dot product with a point is positive on the side the normal points to. A
        // triangle without area gets a zero plane and is never picked for the camera.
        piece.triangles.push_back({corners, {normal, -glm::dot(normal, origin)}});
    }
}

void StillScenery::Pick(const Piece& piece, const Sight& sight, bool castsShadow) {
    const auto append = [](Indices& list, const Triangle& triangle) {
        for (const std::uint32_t corner : triangle.corners) list.push_back(corner);
    };
    if (sight.camera.Touches(piece.bounds)) {
        // Dropping the triangles that face away here spares a software driver half of its vertex work.
        const Vec4 eye(sight.eye, 1);
        for (const Triangle& triangle : piece.triangles) {
            if (glm::dot(triangle.plane, eye) > 0) append(piece.solid ? solid_ : seeThrough_, triangle);
        }
    }
    if (castsShadow && piece.solid && sight.SunTouches(piece.bounds)) {
        // Taken whichever way they face, since being turned from the eye says nothing about the
        // sun.
        for (const Triangle& triangle : piece.triangles) append(shadowCasters_, triangle);
    }
}

void StillScenery::CollectGarbage() {
    // The frame count has already moved on, so entries taken in the previous frame hold frame_ - 1
    // and stay.
    std::erase_if(entries_, [&](const auto& item) { return item.second.lastSeen < frame_ - 1; });
    std::size_t verticesInUse = 0;
    for (const auto& [renderer, entry] : entries_) {
        if (!entry.pieces.empty()) verticesInUse += entry.mesh->vertices().size();
    }
    // Starts over only when less than half of the batch is in use: with 10000 vertices, 4000 in
    // use clear it and 5000 do not.
    if (verticesInUse * 2 >= batch_.vertexCount()) return;
    batch_.Clear();
    // The pieces' indices mean nothing once the batch is empty; Take merges each mesh again when
    // it is next in sight.
    for (auto& [renderer, entry] : entries_) entry.pieces.clear();
}

}  // namespace velmora::desktop
