/*
 * Checks a mesh's triangles, measures its bounds and puts the solid triangles first. The
 * constructor does it all in a fixed order, because sorting looks up vertices through indices that
 * must have been checked by then.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Deformation> deformations)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), deformations_(std::move(deformations)) {
    const auto missing = [&](std::uint32_t index) { return index >= vertices_.size(); };
    if (indices_.size() % 3 != 0 || std::ranges::any_of(indices_, missing)) {
        throw std::invalid_argument("A mesh's indices must form whole triangles of its own vertices");
    }
    for (const Vertex& vertex : vertices_) bounds_.Include(vertex.position);
    for (const Deformation& deformation : deformations_) {
        if (deformation.size() != vertices_.size()) {
            throw std::invalid_argument("A deformation must place every vertex of its mesh");
        }
        // With the deformed positions included, a straight blend between the resting shape and any
        // one deformation stays inside the bounds.
        for (const Vec3& position : deformation) bounds_.Include(position);
    }
    SortSolidTrianglesFirst();
}

void Mesh::SortSolidTrianglesFirst() {
    const auto isSolid = [&](std::uint32_t index) { return vertices_[index].color.a >= 1; };
    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> seeThrough;
    for (auto corner = indices_.begin(); corner != indices_.end(); corner += 3) {
        // One see-through corner is enough: alphas 1, 1 and 0.5 make the whole triangle
        // see-through.
        auto& group = std::all_of(corner, corner + 3, isSolid) ? solid : seeThrough;
        group.insert(group.end(), corner, corner + 3);
    }
    solidIndexCount_ = solid.size();
    // Both groups together are as long as the original list, so they overwrite it exactly, and
    // solidIndexCount_ marks the seam.
    std::ranges::copy(seeThrough, std::ranges::copy(solid, indices_.begin()).out);
}

}  // namespace velmora
