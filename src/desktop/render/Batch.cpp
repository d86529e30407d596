/*
 * Moves meshes to world space on the processor and gathers them in one vertex array, so that
 * triangles of many meshes can share a draw call. Add returns a Placed, whose AppendTriangles
 * turns mesh indices into batch indices; Draw then uploads the vertices added since the last
 * upload, along with the index list. After Clear, earlier Placed values and index lists no longer
 * fit the batch.
 */
#include "desktop/render/Batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace velmora::desktop {
namespace {

/// Keeps normals upright under uneven scale and, unlike an inverse, is defined at scale 0.
glm::mat3 NormalMatrix(const Mat4& matrix, bool mirrored) {
    // These cross products equal the inverse transpose times the determinant. Under scale (2, 1,
    // 1) the normal (1, 1, 0) becomes (1, 2, 0), still at right angles to its stretched surface. A
    // mirroring matrix has a negative determinant, and the sign undoes that.
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.0f : 1.0f);
}

glm::i8vec4 PackNormal(const Vec3& normal) {
    const float lengthSquared = glm::dot(normal, normal);
    return lengthSquared > 0 ? glm::i8vec4(normal * (127 / std::sqrt(lengthSquared)), 0) : glm::i8vec4(0);
}

glm::u8vec4 PackColor(const Color& color, const Color& tint) {
    const Vec4 mixed(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
    // Adding 0.5 makes the cut to a byte round to the nearest: a channel of 0.5 becomes 127.5 +
    // 0.5 = 128.
    return glm::clamp(mixed, 0.0f, 1.0f) * 255.0f + 0.5f;
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

void Placed::AppendTriangles(std::span<const std::uint32_t> meshIndices, Indices& out) const {
    const std::size_t start = out.size();
    out.resize(start + meshIndices.size());
    std::ranges::transform(meshIndices, out.begin() + static_cast<std::ptrdiff_t>(start),
                           [&](std::uint32_t index) { return firstVertex + index; });
    if (!mirrored) return;
    // Mirroring reverses the winding, and swapping two corners restores it: with firstVertex 10,
    // corners 0, 1, 2 go in as 11, 10, 12.
    for (std::size_t corner = start; corner < out.size(); corner += 3) std::swap(out[corner], out[corner + 1]);
}

Batch::Batch() {
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    DescribeAttribute(1, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    glBindVertexArray(0);
}

Placed Batch::Add(std::span<const Vertex> vertices, std::span<const Mat4> matrices, const Paint& paint) {
    const Placed placed{static_cast<std::uint32_t>(vertices_.size()), glm::determinant(glm::mat3(matrices[0])) < 0};
    vertices_.resize(vertices_.size() + vertices.size());
    auto out = vertices_.begin() + placed.firstVertex;

    const Mat4* matrix = nullptr;
    glm::mat3 normalMatrix(0);
    for (const Vertex& vertex : vertices) {
        // Clamping the bone to the last matrix lets a single matrix move the whole mesh; the
        // matrices must not be empty. The normal matrix is worked out again where the bone
        // changes, and stays zero for unlit paint.
        if (const Mat4* bone = &matrices[std::min<std::size_t>(vertex.bone, matrices.size() - 1)]; bone != matrix) {
            matrix = bone;
            if (!paint.unlit) normalMatrix = NormalMatrix(*matrix, placed.mirrored);
        }
        *out++ = {Vec3(*matrix * Vec4(vertex.position, 1)), PackNormal(normalMatrix * vertex.normal),
                  PackColor(vertex.color, paint.tint)};
    }
    return placed;
}

void Batch::Clear() {
    vertices_.clear();
    uploaded_ = 0;
    bufferCapacity_ = 0;  // Fresh storage, so that the driver need not wait for the last frame to finish.
}

void Batch::Draw(std::span<const std::uint32_t> indices, DrawStats& stats) {
    if (indices.empty()) return;
    glBindVertexArray(vertexArray_.id());
    UploadNewVertices();
    // The vertex array remembers its index buffer, so binding the array above is enough to direct
    // this upload.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    stats.triangles += static_cast<int>(indices.size() / 3);
    ++stats.drawCalls;
}

void Batch::UploadNewVertices() {
    if (uploaded_ == vertices_.size()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    if (bufferCapacity_ < vertices_.size()) {
        // The first upload after Clear takes exactly the room it needs. If 100 vertices went up
        // and 50 more arrive, the storage is replaced at the vector's capacity, to leave room for
        // later ones, and all 150 are sent again because new storage holds nothing.
        bufferCapacity_ = bufferCapacity_ == 0 ? vertices_.size() : vertices_.capacity();
        uploaded_ = 0;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(PackedVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    const auto fresh = std::span(vertices_).subspan(uploaded_);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(uploaded_ * sizeof(PackedVertex)),
                    static_cast<GLsizeiptr>(fresh.size_bytes()), fresh.data());
    uploaded_ = vertices_.size();
}

}  // namespace velmora::desktop
