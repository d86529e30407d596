#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "desktop/gl/GlObject.h"
#include "engine/graphics/Mesh.h"

namespace velmora::desktop {

using Indices = std::vector<std::uint32_t>;

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// How a mesh's own colours are shown.
struct Paint {
    Color tint{1, 1, 1, 1};
    bool unlit = false;
};

/// Where a mesh's vertices went in a batch.
struct Placed {
    std::uint32_t firstVertex = 0;
    bool mirrored = false;

    /// Appends triangles of that mesh to `out`, as indices into the batch.
    void AppendTriangles(std::span<const std::uint32_t> meshIndices, Indices& out) const;
};

/// World-space vertices of any number of meshes in one buffer, so that any choice of their triangles is one draw call.
class Batch {
public:
    Batch();

    /// A vertex is moved by the matrix of its bone; a single matrix moves them all.
    Placed Add(std::span<const Vertex> vertices, std::span<const Mat4> matrices, const Paint& paint);
    Placed Add(std::span<const Vertex> vertices, const Mat4& matrix, const Paint& paint) {
        return Add(vertices, {&matrix, 1}, paint);
    }
    void Clear();

    std::size_t vertexCount() const { return vertices_.size(); }
    const Vec3& position(std::uint32_t index) const { return vertices_[index].position; }

    /// Draws with the program in use.
    void Draw(std::span<const std::uint32_t> indices, DrawStats& stats);

private:
    struct PackedVertex {
        Vec3 position;
        glm::i8vec4 normal;
        glm::u8vec4 color;
    };

    void UploadNewVertices();

    std::vector<PackedVertex> vertices_;
    std::size_t uploaded_ = 0;
    std::size_t bufferCapacity_ = 0;
    GlObject vertexArray_{GlObject::Kind::VertexArray};
    GlObject vertexBuffer_{GlObject::Kind::Buffer};
    GlObject indexBuffer_{GlObject::Kind::Buffer};
};

}  // namespace velmora::desktop
