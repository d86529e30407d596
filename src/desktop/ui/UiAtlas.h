#pragma once

#include <map>
#include <unordered_map>

#include "desktop/gl/GlObject.h"
#include "desktop/ui/Fonts.h"
#include "engine/ui/Area.h"
#include "engine/ui/Sprite.h"

namespace velmora::desktop {

/// The one texture that holds every glyph, shape and icon, each made when it is first asked for.
/// A tile is an area in texels; an empty one draws nothing.
class UiAtlas {
public:
    static constexpr int kSize = 2048;
    /// The texels that a shape spans, without its field's spread.
    static constexpr int kShapeSize = 96;

    struct Glyph {
        ui::Area tile;
        ui::Area bounds;  ///< Of the tile, in ems from the pen.
        float advance = 0;
    };

    UiAtlas();

    /// Binds the texture, and starts afresh if it ran out of room in the last frame.
    void BeginFrame();

    bool HasGlyph(char32_t character) const { return glyphs_.contains(character) || fonts_.HasGlyph(character); }
    const Glyph& GlyphOf(char32_t character);
    ui::Area ShapeTile(ui::Shape shape);
    /// An emoji or a model, in enough detail to be shown `pixels` wide.
    ui::Area PictureTile(const ui::Sprite& sprite, float pixels);

private:
    ui::Area Store(const Bitmap& bitmap);

    Fonts fonts_;
    GlObject texture_{GlObject::Kind::Texture};
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<decltype(ui::Sprite::picture), int>, ui::Area> tiles_;
    /// Tiles are packed left to right into shelves, one open shelf for each height.
    std::map<int, glm::ivec2> shelves_;
    int usedHeight_ = 0;
    bool full_ = false;
};

}  // namespace velmora::desktop
