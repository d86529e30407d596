#pragma once

#include <cstdint>
#include <vector>

#include "desktop/gl/GlObject.h"
#include "engine/core/Math.h"

namespace velmora::desktop {

/// A colour and depth surface that a frame is drawn into, anti-aliased when given several samples.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Matches(int width, int height, int samples) const;
    /// Binds the target and fills it.
    void Clear(const Color& color) const;
    void CopyToWindow() const;
    /// Red, green and blue bytes, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    bool multisampled() const { return samples_ > 1; }
    void BindResolvedForReading() const;
    void BlitTo(unsigned framebuffer) const;

    int width_;
    int height_;
    int samples_;
    GlObject color_{GlObject::Kind::Renderbuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GlObject resolvedColor_{GlObject::Kind::Renderbuffer};
    GlObject resolved_{GlObject::Kind::Framebuffer};
};

}  // namespace velmora::desktop
