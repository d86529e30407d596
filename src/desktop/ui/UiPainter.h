#pragma once

#include "desktop/ui/UiAtlas.h"
#include "desktop/ui/UiBatch.h"
#include "engine/ui/DisplayList.h"

namespace velmora::ui {
class Image;
class ParticleView;
class Text;
}  // namespace velmora::ui

namespace velmora::desktop {

struct PlacedCharacter;

/// Turns one element of the display list into triangles.
class UiPainter {
public:
    UiPainter(UiAtlas& atlas, UiBatch& batch, const ui::Element& element)
        : atlas_(atlas), batch_(batch), element_(element) {}

    void Paint();

private:
    /// One layer of a graphic: its shadow, its outline or its face. Lengths are in the element's units.
    struct Coat {
        Color color;
        Vec2 offset{0};
        float grow = 0;
        float softness = 0;
        float shading = 0;
        bool isFace = false;
    };

    /// A rectangle of the element and what the shader needs to ink it.
    struct Patch {
        ui::Area area;
        ui::Area coords;
        Vec2 edge{0};
        Vec4 box = UiBatch::kPicture;
    };

    void PaintImage(const ui::Image& image);
    void PaintText(const ui::Text& text);
    void PaintParticles(const ui::ParticleView& view);
    template <class PaintCoat>
    void ForEachCoat(PaintCoat paint) const;

    Patch SpritePatch(const ui::Sprite& sprite, const ui::Area& area, const Coat& coat);
    Patch GlyphPatch(const PlacedCharacter& character, const Coat& coat);
    static Patch BoxPatch(const ui::Area& area, float radius, float stroke, const Coat& coat);
    static Patch FieldPatch(const ui::Area& area, const ui::Area& tile, const Coat& coat);

    /// `corners` is a fan in the patch's unit square.
    void Emit(const Patch& patch, const Coat& coat, std::span<const Vec2> corners);
    float PixelsAcross(const ui::Area& area) const;

    UiAtlas& atlas_;
    UiBatch& batch_;
    ui::Element element_;
};

}  // namespace velmora::desktop
