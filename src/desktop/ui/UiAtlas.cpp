/*
 * Makes glyph, shape and picture tiles on first request and packs them into one texture. The three
 * lookups insert a cache entry, and for a new one hand the bitmap to Store, which uploads to the
 * texture bound at that moment, so BeginFrame has to come first. When Store finds no room it
 * answers an empty tile, which is cached like any other until the next BeginFrame clears
 * everything.
 */
#include "desktop/ui/UiAtlas.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_precision.hpp>
#include <utility>

#include "desktop/ui/Bitmap.h"
#include "desktop/ui/DistanceField.h"
#include "desktop/ui/ModelIcon.h"

namespace velmora::desktop {
namespace {

constexpr int kShelfStep = 16;
constexpr int kSmallestPicture = 32;
constexpr int kLargestPicture = 512;

/// Pictures come in doubling sizes, so that none is shown at less than half its own, where it would sparkle.
int PictureSize(float pixels) {
    // 100 pixels get a picture of 128; anything above 512 gets 512.
    int size = kSmallestPicture;
    while (size < kLargestPicture && static_cast<float>(size) < pixels) size *= 2;
    return size;
}

}  // namespace

UiAtlas::UiAtlas() {
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void UiAtlas::BeginFrame() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // The texels are not erased, since Store overwrites them border and all. Tiles and glyph
    // references from before this point are no longer valid.
    if (!std::exchange(full_, false)) return;
    glyphs_.clear();
    tiles_.clear();
    shelves_.clear();
    usedHeight_ = 0;
}

const UiAtlas::Glyph& UiAtlas::GlyphOf(char32_t character) {
    // References into an unordered_map survive later insertions, so the returned glyph stays valid
    // until the map is cleared.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        const Fonts::Glyph made = fonts_.RenderGlyph(character);
        const Vec2 size(made.field.width(), made.field.height());
        constexpr float kEm = Fonts::kEm;
        // The advance is kept even if Store finds no room, so the layout of a text does not depend
        // on how full the atlas is.
        entry->second = {Store(made.field), {made.offset / kEm, (made.offset + size) / kEm}, made.advance / kEm};
    }
    return entry->second;
}

ui::Area UiAtlas::ShapeTile(ui::Shape shape) {
    const auto [entry, isNew] = tiles_.try_emplace({shape, kShapeSize});
    if (isNew) entry->second = Store(FieldOfShape(shape, kShapeSize));
    return entry->second;
}

ui::Area UiAtlas::PictureTile(const ui::Sprite& sprite, float pixels) {
    const int size = PictureSize(pixels);
    const auto [entry, isNew] = tiles_.try_emplace({sprite.picture, size});
    if (isNew) {
        const auto* model = std::get_if<ui::Sprite::Model>(&sprite.picture);
        entry->second =
            Store(model ? RenderModelIcon(*model, size) : fonts_.RenderEmoji(std::get<char32_t>(sprite.picture), size));
    }
    return entry->second;
}

ui::Area UiAtlas::Store(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    // A clear border keeps the neighbours out of filtered samples.
    const int width = bitmap.width() + 2;
    const int height = bitmap.height() + 2;
    // Rounded up so that similar heights share a shelf: a picture of 32 is 34 with its border and
    // goes on a shelf of 48.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // A new height starts with its pen at the right end, as if its shelf were full, so that the
    // test below opens the first one.
    glm::ivec2& pen = shelves_.try_emplace(shelfHeight, kSize, 0).first->second;
    if (pen.x + width > kSize) {
        if (usedHeight_ + shelfHeight > kSize) {
            full_ = true;
            return {};
        }
        // The shelf starts at the old used height, which grows by the shelf in the same step.
        pen = {0, std::exchange(usedHeight_, usedHeight_ + shelfHeight)};
    }

    std::vector<glm::u8vec4> texels(static_cast<std::size_t>(width) * height, glm::u8vec4(0));
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Adding a half rounds to the nearest step instead of down: 0.5 becomes 128.
            texels[PixelIndex(x + 1, y + 1, width)] = glm::min(bitmap.at(x, y), 1.0f) * 255.0f + 0.5f;
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, pen.x, pen.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());

    const Vec2 corner = Vec2(pen) + 1.0f;
    pen.x += width;
    return {corner, corner + Vec2(bitmap.width(), bitmap.height())};
}

}  // namespace velmora::desktop
