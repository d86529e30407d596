/*
 * Holds a frame in off-screen renderbuffers, then shows it in the window or reads it back as
 * bytes. A multisampled surface cannot be read directly, so it is first resolved into a second
 * framebuffer; with one sample that second one gets no storage and is not used. Clear binds the
 * target for drawing, while CopyToWindow and ReadPixels change the bindings, so the next frame
 * must begin with Clear.
 */
#include "desktop/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace velmora::desktop {

RenderTarget::RenderTarget(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
    const auto attach = [&](const GlObject& buffer, GLenum attachment, GLenum format, int sampleCount) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };
    if (multisampled()) {
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
        attach(resolvedColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }
    // Bound last, so that the completeness check below looks at the drawing surface.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, multisampled() ? samples : 0);
    attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, multisampled() ? samples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

bool RenderTarget::Matches(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
}

void RenderTarget::Clear(const Color& color) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, width_, height_);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::CopyToWindow() const {
    BindResolvedForReading();
    BlitTo(0);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    BindResolvedForReading();
    const auto width = static_cast<std::size_t>(width_);
    std::vector<std::uint8_t> rgba(width * height_ * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    std::vector<std::uint8_t> rgb;
    rgb.reserve(width * height_ * 3);
    // GL returns the bottom row first, so rows are walked backwards: in a 2 by 2 picture the first
    // pixel copied is row 1, column 0, at byte (1 * 2 + 0) * 4 = 8.
    for (int row = height_ - 1; row >= 0; --row) {
        for (std::size_t column = 0; column < width; ++column) {
            const std::uint8_t* pixel = &rgba[(row * width + column) * 4];
            rgb.insert(rgb.end(), pixel, pixel + 3);
        }
    }
    return rgb;
}

void RenderTarget::BindResolvedForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    if (!multisampled()) return;
    BlitTo(resolved_.id());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.id());
}

void RenderTarget::BlitTo(unsigned framebuffer) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace velmora::desktop
