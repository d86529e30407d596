#pragma once

#include <memory>

#include "desktop/ui/Bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace velmora::desktop {

/// The system's text and emoji fonts, read through FreeType.
class Fonts {
public:
    /// Texels per em in a glyph's distance field.
    static constexpr int kEm = 56;

    struct Glyph {
        Bitmap field;
        Vec2 offset{0};  ///< From the pen to the field's bottom left corner, in texels.
        float advance = 0;
    };

    /// Throws when the text font is not installed. Without the emoji font, emoji are left blank.
    Fonts();

    bool HasGlyph(char32_t character) const;
    Glyph RenderGlyph(char32_t character);
    /// A square picture at most `size` pixels wide; empty when there is no such emoji.
    Bitmap RenderEmoji(char32_t character, int size);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };
    using Face = std::unique_ptr<FT_FaceRec_, Closer>;

    Face Open(const char* path) const;

    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    Face text_;
    Face emoji_;
};

}  // namespace velmora::desktop
