#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "desktop/gl/GlObject.h"
#include "desktop/gl/GlProgram.h"
#include "engine/ui/Area.h"

namespace velmora::desktop {

/// Gathers a frame's UI triangles, and draws them in order with as few calls as their states allow.
class UiBatch {
public:
    // Stand in for a vertex's box where the ink comes from the atlas.
    static constexpr Vec4 kField{-1, 0, 0, 0};
    static constexpr Vec4 kPicture{-2, 0, 0, 0};

    struct Vertex {
        Vec4 position;  ///< In clip space.
        Vec4 color;     ///< Premultiplied.
        Vec2 coord;     ///< From the box's centre, or in atlas texels.
        Vec2 edge;      ///< How far the edge moves outwards, and how soft it is, in the units of `coord`.
        Vec4 box;       ///< Half width, half height, corner radius and stroke.
    };

    struct State {
        ui::Area window;
        bool depthTested = false;
        /// Large boxes go through a shader without the atlas, which is much faster on a software renderer.
        bool boxesOnly = false;
        bool operator==(const State&) const = default;
    };

    UiBatch();

    void AddFan(const State& state, std::span<const Vertex> fan);
    /// Draws into the bound framebuffer with the atlas on texture unit 0, and answers the number of draw calls.
    int Flush(Vec2 pixelsPerScreenPixel);

private:
    struct Run {
        State state;
        std::size_t firstIndex;
    };

    GlProgram anyInk_;
    GlProgram boxInk_;
    GlObject vertexArray_{GlObject::Kind::VertexArray};
    GlObject vertexBuffer_{GlObject::Kind::Buffer};
    GlObject indexBuffer_{GlObject::Kind::Buffer};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
};

}  // namespace velmora::desktop
