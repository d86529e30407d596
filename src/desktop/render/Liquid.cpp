/*
 * Builds the visible part of a liquid as a new mesh: the renderer's mesh is posed in world space,
 * cut at a horizontal level and closed with a flat top. LiquidShape sets the level and feeds
 * triangles to a Cutter, which collects what lies below and the rim of the cut until Close uses up
 * both. Cutting in world space keeps the surface level however the vessel is tilted.
 */
#include "desktop/render/Liquid.h"

#include <numeric>

#include "engine/graphics/MeshRenderer.h"

namespace velmora::desktop {
namespace {

/// Keeps a full liquid's own top out of the cut.
constexpr float kFullestShare = 0.995f;

/// Gathers what lies below a level, triangle by triangle, and the rim along which they were cut.
class Cutter {
public:
    explicit Cutter(float level) : level_(level) {}

    void Add(const std::array<Vertex, 3>& triangle) {
        std::array<Vertex, 4> kept;
        std::size_t count = 0;
        RimEdge edge;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vertex& from = triangle[i];
            const Vertex& to = triangle[(i + 1) % 3];
            if (IsBelow(from)) kept[count++] = from;
            if (IsBelow(from) == IsBelow(to)) continue;
            // The two ends lie on different sides, so the divisor is not zero; from height 0 to 4
            // with the level at 1, t is 0.25.
            const float t = (level_ - from.position.y) / (to.position.y - from.position.y);
            kept[count] = {Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t), from.color};
            (IsBelow(from) ? edge.end : edge.start) = kept[count++].position;
        }
        // A triangle with one corner above keeps four corners, which the fan splits in two without
        // changing the winding.
        for (std::size_t i = 2; i < count; ++i) corners_.insert(corners_.end(), {kept[0], kept[i - 1], kept[i]});
        // Start and end are equal when the triangle was not cut or met the level in a single
        // point, and then there is no rim to close.
        if (edge.start != edge.end) rim_.push_back(edge);
    }

    Mesh Close(const Color& surface) && {
        Vec3 center = kZero;
        for (const RimEdge& edge : rim_) center += edge.start / static_cast<float>(rim_.size());
        for (const RimEdge& edge : rim_) {
            // Going from start to end gives the top the same winding as the shell, so it faces
            // outwards too. With no rim, no top is added.
            for (const Vec3& corner : {center, edge.start, edge.end}) corners_.push_back({corner, kUp, surface});
        }
        std::vector<std::uint32_t> indices(corners_.size());
        std::iota(indices.begin(), indices.end(), 0);
        return {std::move(corners_), std::move(indices)};
    }

private:
    struct RimEdge {
        Vec3 start = kZero;
        Vec3 end = kZero;
    };

    bool IsBelow(const Vertex& vertex) const { return vertex.position.y < level_; }

    float level_;
    std::vector<Vertex> corners_;
    std::vector<RimEdge> rim_;
};

}  // namespace

Mesh LiquidShape(const MeshRenderer& renderer) {
    const Material& material = renderer.material();
    const Pose& pose = renderer.transform().worldPose();
    const Color front = material.GetColor(Material::kFrontColor);

    std::vector<Vertex> vertices;
    Box3 bounds;
    for (const Vertex& vertex : renderer.mesh->vertices()) {
        vertices.push_back({pose.TransformPoint(vertex.position), pose.rotation * vertex.normal, front});
        bounds.Include(vertices.back().position);
    }

    // At a share of 1 between heights 0 and 2 the level is 1.99. At a share of 0 it is the lowest
    // point, and since nothing lies strictly below that, the mesh comes out empty.
    Cutter cutter(Lerp(bounds.min.y, bounds.max.y, material.filledShare() * kFullestShare));
    const std::vector<std::uint32_t>& indices = renderer.mesh->indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        cutter.Add({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
    return std::move(cutter).Close(material.GetColor(Material::kSurfaceColor));
}

}  // namespace velmora::desktop
