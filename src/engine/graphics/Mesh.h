#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Box3.h"

namespace velmora {

struct Vertex {
    Vec3 position{0};
    /// A zero normal takes no light: screens, lamps and soft shadows keep their exact colour.
    Vec3 normal{0};
    /// Alpha below 1 makes the vertex's triangles see-through.
    Color color{1, 1, 1, 1};
    /// Which of the renderer's bones carries the vertex, in whose local space it then lies.
    std::uint8_t bone = 0;
};

/// An immutable, vertex-coloured triangle list, shared by every renderer that shows it.
/// One mesh may mix solid triangles with see-through ones (glass, a soft shadow).
class Mesh {
public:
    /// Where every vertex lies at full weight of one deformation.
    using Deformation = std::vector<Vec3>;

    /// Throws std::invalid_argument unless the indices form whole triangles of existing vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Deformation> deformations = {});

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// The solid triangles, then the see-through ones, each in the order given.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::span<const std::uint32_t> solidIndices() const { return std::span(indices_).first(solidIndexCount_); }
    std::span<const std::uint32_t> seeThroughIndices() const { return std::span(indices_).subspan(solidIndexCount_); }
    const std::vector<Deformation>& deformations() const { return deformations_; }
    const Box3& bounds() const { return bounds_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

private:
    void SortSolidTrianglesFirst();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Deformation> deformations_;
    std::size_t solidIndexCount_ = 0;
    Box3 bounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace velmora
