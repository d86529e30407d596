/*
 * Takes one name of the chosen kind from the driver on construction and gives the same name back
 * on destruction, so an owner only has to hold the object as a member.
 */
#include "desktop/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace velmora::desktop {

GlObject::GlObject(Kind kind) : kind_(kind) {
    // A new kind needs a case in both switches; without one here id_ would stay 0, which GL never
    // hands out as a name.
    switch (kind_) {
        case Kind::Buffer:
            glGenBuffers(1, &id_);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &id_);
            break;
        case Kind::Texture:
            glGenTextures(1, &id_);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &id_);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &id_);
            break;
    }
}

GlObject::~GlObject() {
    switch (kind_) {
        case Kind::Buffer:
            glDeleteBuffers(1, &id_);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &id_);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &id_);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &id_);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &id_);
            break;
    }
}

}  // namespace velmora::desktop
