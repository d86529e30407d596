/*
 * Collects fans of vertices from the painters and draws them in the order they came. AddFan
 * appends to shared vertex and index lists and opens a new run whenever the state differs from the
 * last one; Flush uploads both lists once, issues one draw call for each run and empties the lists
 * for the next frame. Two programs are built from one fragment source: one handles boxes, atlas
 * fields and pictures, the other boxes alone.
 */
#include "desktop/ui/UiBatch.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "desktop/ui/DistanceField.h"
#include "desktop/ui/UiAtlas.h"

namespace velmora::desktop {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 coordAndEdge;
layout(location = 3) in vec4 box;
out vec4 vColor;
out vec2 vCoord;
flat out vec2 vEdge;
flat out vec4 vBox;
void main() {
    gl_Position = position;
    vColor = color;
    vCoord = coordAndEdge.xy;
    vEdge = coordAndEdge.zw;
    vBox = box;
})";

// The sign and size of box.x choose the ink: 0 or more is a box, -1 a distance field, -2 a picture
// copied from the atlas. Coverage measures a pixel through the derivatives of the coordinate, so
// an edge stays about a pixel wide at any scale, plus its softness. A stroke keeps the band that
// reaches that far inwards from the edge. In a field an alpha of 0.5 is the edge, and an alpha of
// 0 lies a full spread outside it.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D atlas;
in vec4 vColor;
in vec2 vCoord;
flat in vec2 vEdge;
flat in vec4 vBox;
out vec4 result;

float Coverage(float outside) {
    vec2 dx = dFdx(vCoord), dy = dFdy(vCoord);
    float pixel = sqrt(0.5 * (dot(dx, dx) + dot(dy, dy)));
    float ramp = clamp(0.5 - (outside - vEdge.x) / (1.25 * pixel + vEdge.y), 0.0, 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
    vec2 corner = abs(vCoord) - vBox.xy + vBox.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vBox.z;
    if (vBox.w > 0.0) outside = max(outside, -outside - vBox.w);
#if BOXES_ONLY
    result = vColor * Coverage(outside);
#else
    vec4 texel = textureLod(atlas, vCoord / ATLAS_SIZE, 0.0);
    bool isBox = vBox.x > -0.5;
    float coverage = Coverage(isBox ? outside : (1.0 - 2.0 * texel.a) * FIELD_SPREAD);
    result = vColor * (vBox.x < -1.5 ? texel : vec4(isBox ? coverage : coverage * texel.r));
#endif
})";

// The sizes come from the C++ constants, so the shader cannot drift from the atlas and its fields.
std::string FragmentShader(bool boxesOnly) {
    return fmt::format("#define BOXES_ONLY {:d}\n#define ATLAS_SIZE {}.0\n#define FIELD_SPREAD {}.0\n{}", boxesOnly,
                       UiAtlas::kSize, kFieldSpread, kFragmentShader);
}

// The index buffer's binding belongs to the vertex array, so that must be bound before this is
// called with GL_ELEMENT_ARRAY_BUFFER.
template <class T>
void Upload(GLenum target, const GlObject& buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

UiBatch::UiBatch() : anyInk_(kVertexShader, FragmentShader(false)), boxInk_(kVertexShader, FragmentShader(true)) {
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    // Reads a Vertex as consecutive Vec4s, with `coord` and `edge` sharing one. A new or moved
    // field has to keep to this pattern and to the locations in the vertex shader.
    for (GLuint attribute = 0; attribute < sizeof(Vertex) / sizeof(Vec4); ++attribute) {
        glEnableVertexAttribArray(attribute);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
        const auto* offset = reinterpret_cast<const void*>(attribute * sizeof(Vec4));
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset);
    }
    glBindVertexArray(0);
}

void UiBatch::AddFan(const State& state, std::span<const Vertex> fan) {
    // Only neighbours are merged: joining fans further apart would change which one is blended on
    // top.
    if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, indices_.size()});
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), fan.begin(), fan.end());
    // Four corners give the triangles 0 1 2 and 0 2 3, counted from `first`; fewer than three give
    // none.
    for (std::uint32_t i = 2; i < fan.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

int UiBatch::Flush(Vec2 pixelsPerScreenPixel) {
    glBindVertexArray(vertexArray_.id());
    Upload(GL_ARRAY_BUFFER, vertexBuffer_, vertices_);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
    // Radial fans run clockwise and whole quads the other way, so culling would lose one of them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Matches the premultiplied vertex colours; multiplying by the source alpha here would darken
    // soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Elements may be tested against the scene's depth, but must not hide one another through it.
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);

    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const auto& [state, first] = runs_[i];
        // A run ends where the next begins, and the last one at the end of the indices.
        const std::size_t end = i + 1 < runs_.size() ? runs_[i + 1].firstIndex : indices_.size();
        const glm::ivec2 corner = glm::round(state.window.min * pixelsPerScreenPixel);
        const glm::ivec2 size = glm::round(state.window.size() * pixelsPerScreenPixel);
        glScissor(corner.x, corner.y, size.x, size.y);
        state.depthTested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        (state.boxesOnly ? boxInk_ : anyInk_).Use();
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
        const auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT, offset);
    }

    glDisable(GL_SCISSOR_TEST);
    // Depth writes come back on, as a later clear of the depth buffer would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    const int drawCalls = static_cast<int>(runs_.size());
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    return drawCalls;
}

}  // namespace velmora::desktop
