/*
 * Draws the world into an offscreen target, adds the canvases on top, and lets the result be
 * copied or read back.
 */
#include "desktop/render/Renderer.h"

#include <GLES3/gl3.h>

namespace velmora::desktop {
namespace {

constexpr Color kBlankScreen = Color::Hex(0xF7F4EE);

}  // namespace

DrawStats Renderer::Draw(const Camera* camera, int width, int height, const Quality::Settings& quality) {
    // The target is kept between frames and rebuilt only when the size or sample count changes.
    if (!target_ || !target_->Matches(width, height, quality.samples)) target_.emplace(width, height, quality.samples);
    DrawStats stats;
    if (camera) {
        stats = world_.Draw(*camera, *target_, quality.shadowMap);
    } else {
        target_->Clear(kBlankScreen);
    }
    stats.drawCalls += canvases_.Draw(camera, width, height);
    return stats;
}

void Renderer::CopyToWindow() const {
    // value() throws std::bad_optional_access when nothing has been drawn yet.
    target_.value().CopyToWindow();
}

Picture Renderer::ReadPicture() const {
    return {target_.value().width(), target_->height(), target_->ReadPixels()};
}

void Renderer::WaitUntilDrawn() const {
    glFinish();
}

}  // namespace velmora::desktop
