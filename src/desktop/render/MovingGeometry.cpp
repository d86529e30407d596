/*
 * Gathers moving meshes, particles and lines into one batch that is refilled each frame, and sorts
 * their triangles into index lists for the solid, see-through and shadow passes. BeginFrame
 * empties everything, the Add overloads cull and fill, and the Draw methods hand the finished
 * lists to the batch. See-through triangles are also noted as runs with a distance from the eye,
 * so that they can be ordered before blending. The lists index into the batch, so they have to be
 * cleared together with it.
 */
#include "desktop/render/MovingGeometry.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/render/Liquid.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace velmora::desktop {
namespace {

// Scale and rotation act first, then the move: at scale 2, unrotated and placed at (5, 0, 0), the
// point (1, 0, 0) lands on (7, 0, 0).
Mat4 Compose(const Vec3& position, const Quat& rotation, float scale) {
    Mat4 matrix(glm::mat3_cast(rotation) * scale);
    matrix[3] = {position, 1};
    return matrix;
}

}  // namespace

void MovingGeometry::BeginFrame() {
    batch_.Clear();
    solid_.clear();
    shadowCasters_.clear();
    seeThrough_.clear();
    seeThroughRuns_.clear();
}

void MovingGeometry::Add(const MeshRenderer& renderer, const Sight& sight) {
    const Material& material = renderer.material();
    const Box3 bounds = renderer.WorldBounds();
    const bool inView = sight.camera.Touches(bounds);
    const Paint paint{material.color, material.unlit};
    if (material.isLiquid()) {
        // The shape is already in world space, hence the identity matrix. Returning here also
        // means that a liquid casts no shadow.
        if (inView) AddIfInView(LiquidShape(renderer), Mat4(1), paint, sight);
        return;
    }
    // A caster outside the camera's view is kept too, because its shadow may still fall into view.
    const bool castsShadow = renderer.castsShadow && material.color.a >= 1 && sight.SunTouches(bounds);
    if (!inView && !castsShadow) return;

    boneMatrices_.clear();
    for (const auto& bone : renderer.bones) {
        // A missing bone takes the renderer's own pose rather than being skipped, which would
        // shift the index of each bone after it.
        boneMatrices_.push_back(bone ? bone->worldPose().matrix() : renderer.transform().worldPose().matrix());
    }
    if (boneMatrices_.empty()) boneMatrices_.push_back(renderer.transform().worldPose().matrix());

    const Placed placed = batch_.Add(DeformedVertices(renderer), boneMatrices_, paint);
    if (inView) Show(*renderer.mesh, placed, paint, glm::distance(sight.eye, bounds.center()));
    if (castsShadow) placed.AppendTriangles(renderer.mesh->solidIndices(), shadowCasters_);
}

void MovingGeometry::Add(const ParticleSystem& system, const Sight& sight) {
    if (!system.mesh) return;
    for (const Particle& particle : system.particles()) {
        if (!particle.alive()) continue;
        const float angle = glm::radians(particle.rotation);
        // Facing the camera, the particle is first turned about its own z axis and then given the
        // camera's orientation, so it spins in the plane of the picture.
        const Quat rotation = system.faceCamera ? sight.orientation * glm::angleAxis(angle, Vec3(0, 0, 1))
                                                : glm::angleAxis(angle, particle.axis);
        AddIfInView(*system.mesh, Compose(particle.position, rotation, system.SizeOf(particle)),
                    {.tint = system.ColorOf(particle)}, sight);
    }
}

void MovingGeometry::Add(const LineRenderer& line, const Sight& sight) {
    if (line.points.size() < 2) return;
    if (!line.marker) return AddRibbon(line, sight);
    for (const LineRenderer::Mark& mark : line.Marks()) {
        const Quat heading = glm::angleAxis(std::atan2(mark.direction.x, mark.direction.z), kUp);
        AddIfInView(*line.marker, Compose(mark.position, heading, mark.scale), {.tint = line.color}, sight);
    }
}

void MovingGeometry::DrawSeeThrough(DrawStats& stats) {
    // Blending needs the far runs first. The stable sort keeps runs at equal distance in the order
    // they were added, so they do not swap from frame to frame.
    std::ranges::stable_sort(seeThroughRuns_, std::greater(), &SeeThroughRun::distance);
    sortedSeeThrough_.clear();
    for (const SeeThroughRun& run : seeThroughRuns_) {
        const auto first = seeThrough_.begin() + static_cast<std::ptrdiff_t>(run.first);
        sortedSeeThrough_.insert(sortedSeeThrough_.end(), first, first + static_cast<std::ptrdiff_t>(run.count));
    }
    batch_.Draw(sortedSeeThrough_, stats);
}

void MovingGeometry::AddRibbon(const LineRenderer& line, const Sight& sight) {
    const std::vector<Vec3>& points = line.points;
    std::vector<Vertex> vertices;
    Indices indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, and the ends stand in for their
        // missing neighbour: of three points, the first uses p1 - p0, the second p2 - p0, the last
        // p2 - p1.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const Vec3 across = glm::cross(sight.eye - points[i], along);
        // The cross product is zero where the line runs straight at the eye or its points
        // coincide. Normalizing that would give NaN, so the ribbon shrinks to no width there.
        const Vec3 side = across == Vec3(0) ? across : glm::normalize(across) * (line.width / 2);
        vertices.push_back({.position = points[i] - side});
        vertices.push_back({.position = points[i] + side});
        if (i == 0) continue;
        const auto left = static_cast<std::uint32_t>(2 * i);
        // Each point after the first closes a quad with the one before it: for i = 1, left is 2
        // and the triangles are 0, 2, 3 and 0, 3, 1.
        indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    AddIfInView(Mesh(std::move(vertices), std::move(indices)), Mat4(1), {.tint = line.color}, sight);
}

void MovingGeometry::AddIfInView(const Mesh& mesh, const Mat4& matrix, const Paint& paint, const Sight& sight) {
    const Box3 bounds = mesh.bounds().Transformed(matrix);
    if (bounds.empty() || !sight.camera.Touches(bounds)) return;
    Show(mesh, batch_.Add(mesh.vertices(), matrix, paint), paint, glm::distance(sight.eye, bounds.center()));
}

void MovingGeometry::Show(const Mesh& mesh, const Placed& placed, const Paint& paint, float distance) {
    // Taken before both appends, so that a translucent tint and the mesh's own see-through part
    // end up in one run.
    const std::size_t first = seeThrough_.size();
    placed.AppendTriangles(mesh.solidIndices(), paint.tint.a >= 1 ? solid_ : seeThrough_);
    placed.AppendTriangles(mesh.seeThroughIndices(), seeThrough_);
    if (seeThrough_.size() > first) seeThroughRuns_.push_back({distance, first, seeThrough_.size() - first});
}

std::span<const Vertex> MovingGeometry::DeformedVertices(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    if (mesh.deformations().empty()) return mesh.vertices();
    deformed_ = mesh.vertices();
    for (std::size_t index = 0; index < mesh.deformations().size(); ++index) {
        const float share = renderer.deformationWeight(index) / MeshRenderer::kFullWeight;
        for (std::size_t i = 0; i < deformed_.size(); ++i) {
            // Offsets are measured from the undeformed mesh, so several deformations add up
            // whatever their order. A vertex at 1 with its target at 3 moves by 1 at half weight.
            deformed_[i].position += (mesh.deformations()[index][i] - mesh.vertices()[i].position) * share;
        }
    }
    return deformed_;
}

}  // namespace velmora::desktop
