/*
 * Turns single characters of a text font and a colour emoji font into bitmaps through FreeType.
 * The constructor opens both fonts and fixes their sizes, on which the later calls rely.
 * RenderGlyph draws an enlarged, thickened mask and makes a distance field of it, while
 * RenderEmoji keeps the font's own picture and at most shrinks it. Both flip the rows, as a Bitmap
 * starts at the bottom.
 */
#include "desktop/ui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>
#include <string>

#include "desktop/ui/DistanceField.h"
#include "engine/core/Log.h"

namespace velmora::desktop {
namespace {

constexpr const char* kTextFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

constexpr int kOversampling = 3;
constexpr int kSubpixels = 64;  // FreeType's 26.6 fixed point
/// Strokes are thickened by this share of an em: the boldest cut is still thin over a busy scene.
constexpr float kExtraWeight = 0.03f;

int RoundUp(int value, int multiple) {
    // The whole-number division drops the remainder: 11 to a multiple of 3 is 13 / 3 * 3 = 12.
    return (value + multiple - 1) / multiple * multiple;
}

}  // namespace

// The library must be closed last, as this also frees any face still open. Members are destroyed
// in reverse order, so `library_` has to stay declared before the faces.
void Fonts::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Fonts::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    library_.reset(library);

    text_ = Open(kTextFont);
    if (!text_) throw std::runtime_error(std::string("cannot read the font ") + kTextFont);
    FT_Set_Pixel_Sizes(text_.get(), 0, kEm * kOversampling);

    emoji_ = Open(kEmojiFont);
    if (!emoji_ || FT_Select_Size(emoji_.get(), 0) != 0) {
        // An empty `emoji_` is what tells RenderEmoji to return a blank picture, so a face without
        // a usable size is dropped too.
        emoji_.reset();
        Log::Warning("Cannot read the font {}; some icons will be blank", kEmojiFont);
    }
}

Fonts::Face Fonts::Open(const char* path) const {
    FT_Face face = nullptr;
    return Face(FT_New_Face(library_.get(), path, 0, &face) == 0 ? face : nullptr);
}

bool Fonts::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(text_.get(), character) != 0;
}

Fonts::Glyph Fonts::RenderGlyph(char32_t character) {
    if (FT_Load_Char(text_.get(), character, FT_LOAD_NO_HINTING) != 0) return {};
    const FT_GlyphSlot slot = text_->glyph;
    // In 64ths of an enlarged pixel: 0.03 * 56 * 3 * 64 = 322.56, cut to 322, or about 5 pixels.
    const auto weight = static_cast<FT_Pos>(kExtraWeight * kEm * kOversampling * kSubpixels);
    FT_Outline_Embolden(&slot->outline, weight);

    Glyph glyph;
    const FT_Pos halfWeight = weight / 2;
    // Thickening the outline leaves the slot's advance as it was, so half the added weight is put
    // on here.
    glyph.advance = static_cast<float>(slot->advance.x + halfWeight) / (kSubpixels * kOversampling);
    // A space has no rows: it keeps its advance and gets an empty field.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.rows == 0) return glyph;

    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    const int margin = kFieldSpread * kOversampling;
    // The spread counts texels of the reduced field, so the margin is 10 * 3 = 30 pixels. With the
    // sides rounded up to multiples of 3, the reduction comes out even.
    Bitmap mask(RoundUp(width, kOversampling) + 2 * margin, RoundUp(height, kOversampling) + 2 * margin);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row =
            slot->bitmap.buffer + static_cast<std::ptrdiff_t>(height - 1 - y) * slot->bitmap.pitch;
        for (int x = 0; x < width; ++x) mask.at(margin + x, margin + y) = Vec4(static_cast<float>(row[x]) / 255.0f);
    }
    glyph.field = FieldOfMask(mask, kOversampling);
    // `bitmap_top` is the top row's height above the baseline, so taking off the height and the
    // margin gives the mask's bottom edge.
    glyph.offset = Vec2(slot->bitmap_left - margin, slot->bitmap_top - height - margin) / float{kOversampling};
    return glyph;
}

Bitmap Fonts::RenderEmoji(char32_t character, int size) {
    if (!emoji_ || FT_Get_Char_Index(emoji_.get(), character) == 0) return {};
    if (FT_Load_Char(emoji_.get(), character, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& source = emoji_->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    // The font's pictures are square, with blank columns on either side.
    const int side = static_cast<int>(std::min(source.width, source.rows));
    // A picture of 136 by 128 would have (136 - 128) / 2 = 4 columns skipped on the left.
    const int blank = (static_cast<int>(source.width) - side) / 2;
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y) {
        const unsigned char* pixel =
            source.buffer + static_cast<std::ptrdiff_t>((side - 1 - y) * source.pitch + 4 * blank);
        for (int x = 0; x < side; ++x, pixel += 4) {
            // FreeType stores blue first, and its colours are already premultiplied, as a Bitmap
            // needs them.
            picture.at(x, y) = Vec4(pixel[2], pixel[1], pixel[0], pixel[3]) / 255.0f;
        }
    }
    return size < side ? picture.Shrunk(size, size) : picture;
}

}  // namespace velmora::desktop
