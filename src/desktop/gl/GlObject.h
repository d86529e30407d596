#pragma once

namespace velmora::desktop {

/// Owns one OpenGL object name. It must be made and destroyed while the context is current.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

    explicit GlObject(Kind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned id() const { return id_; }

private:
    Kind kind_;
    unsigned id_ = 0;
};

}  // namespace velmora::desktop
