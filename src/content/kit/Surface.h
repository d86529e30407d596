#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"

namespace velmora::content {

/// The triangles of one primitive, in one colour. Each is wound to agree with its vertices' normals.
class Surface {
public:
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    using Loop = std::vector<Point>;

    explicit Surface(Color color) : color_(color) {}

    /// Joins closed loops of equal length, each to the next.
    void Skin(const std::vector<Loop>& loops);
    /// Fills a flat outline that does not cross itself.
    void Fill(const std::vector<Vec3>& outline, Vec3 normal);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::uint32_t AddVertex(const Point& point);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Color color_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace velmora::content
