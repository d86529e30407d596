/*
 * Turns one display-list element into fans for the batch. Paint picks a routine by the graphic's
 * type; images and texts go through ForEachCoat, which lays shadow, outline and face over one
 * another, while particles get a face alone. Each coat of each piece becomes a Patch, a rectangle
 * with its shader coordinates and edge settings, and Emit turns that into vertices. Tiles are
 * requested from the atlas on the way, so the atlas must have begun its frame.
 */
#include "desktop/ui/UiPainter.h"

#include <array>
#include <cmath>

#include "desktop/ui/DistanceField.h"
#include "desktop/ui/TextLayout.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleView.h"
#include "engine/ui/Text.h"

namespace velmora::desktop {
namespace {

using ui::Area;
using ui::Shape;
using ui::Sprite;

// Counter-clockwise from the bottom left. PaintImage relies on entries 1 and 2 being the
// right-hand side.
constexpr std::array<Vec2, 4> kWhole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// The longest fan is a full sweep: the centre, the start, four corners and the end.
constexpr std::size_t kMostCorners = 7;
/// Room round an edge for its anti-aliasing: in canvas units for a box, in texels for a field.
constexpr float kBoxFringe = 1.5f;
constexpr float kFieldFringe = 4;
constexpr float kLargeBoxPixels = 160;

// An icon or emoji within a text, in ems.
constexpr float kInlineSize = 1.25f;
constexpr float kInlineAdvance = 1.42f;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Area Square(Vec2 center, float side) {
    return {center - side / 2, center + side / 2};
}

Area LargestSquareIn(const Area& area) {
    return Square(area.center(), std::min(area.size().x, area.size().y));
}

bool Is(const Sprite& sprite, Shape shape) {
    const Shape* own = std::get_if<Shape>(&sprite.picture);
    return own && *own == shape;
}

/// The fan that sweeps `amount` of the unit square, clockwise from the top.
std::vector<Vec2> Sweep(float amount) {
    // Dividing by the larger component pushes the direction out to the square's rim: an eighth of
    // a turn lands on the corner (1, 1), a quarter on (1, 0.5).
    const auto onRim = [](float turns) {
        const Vec2 direction(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
        return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vec2> fan{Vec2(0.5f), onRim(0)};
    // The square's corners lie at odd eighths of a turn. A sweep of 0.25 passes one of them and
    // gives the centre, (0.5, 1), (1, 1) and (1, 0.5).
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < amount) fan.push_back(onRim(corner));
    }
    fan.push_back(onRim(amount));
    return fan;
}

}  // namespace

void UiPainter::Paint() {
    if (const auto* image = dynamic_cast<const ui::Image*>(element_.graphic)) {
        PaintImage(*image);
    } else if (const auto* text = dynamic_cast<const ui::Text*>(element_.graphic)) {
        PaintText(*text);
    } else if (const auto* particles = dynamic_cast<const ui::ParticleView*>(element_.graphic)) {
        PaintParticles(*particles);
    }
}

// Calls `paint` from back to front. The shadow grows by the outline's width, so it is cast by the
// outlined shape, and both take on the graphic's alpha so that they fade with it.
template <class PaintCoat>
void UiPainter::ForEachCoat(PaintCoat paint) const {
    const ui::Graphic& graphic = *element_.graphic;
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * graphic.color.a); };
    const auto& [outline, shadow] = std::tie(graphic.outline, graphic.shadow);
    if (shadow.color.a > 0) paint(Coat{faded(shadow.color), shadow.offset, outline.width, shadow.blur});
    if (outline.width > 0) paint(Coat{.color = faded(outline.color), .grow = outline.width});
    paint(Coat{.color = graphic.color, .isFace = true});
}

void UiPainter::PaintImage(const ui::Image& image) {
    const float amount = Clamp01(image.fillAmount);
    if (!image.sprite || amount == 0) return;
    const bool isBox = Is(image.sprite, Shape::Box);
    const bool isCircle = Is(image.sprite, Shape::Circle);
    // A box fills its element; everything else keeps its proportions in a centred square.
    Area area = isBox ? element_.area : LargestSquareIn(element_.area);

    std::array<Vec2, 4> leftPart = kWhole;
    std::vector<Vec2> sweep;
    if (image.fill == ui::Image::Fill::Radial) {
        sweep = Sweep(amount);
    } else if (isBox) {
        // A bar keeps its round end, and starts as a growing dot.
        const float width = area.size().x * amount;
        // A bar 100 by 20 with a radius of 10, filled to a tenth, is 10 wide and pinched by 2.5 at
        // top and bottom, so 15 high. From a width of 20 on the pinch is 0.
        const float pinch = std::max(0.0f, std::min(image.cornerRadius, area.size().y / 2) - width / 2) / 2;
        area = {{area.min.x, area.min.y + pinch}, {area.min.x + width, area.max.y - pinch}};
    } else {
        // Moves the right-hand corners in. Emit takes texture coordinates from the same corners,
        // so the picture is cut off and not squeezed.
        leftPart[1].x = leftPart[2].x = amount;
    }

    ForEachCoat([&](Coat coat) {
        // The coat is a copy, so what the face changes does not reach the other layers.
        if (coat.isFace) {
            coat.color = Multiply(coat.color, image.sprite.tint);
            coat.shading = image.shading;
            coat.softness = image.softness;
        }
        const Patch patch = isBox || isCircle
                                ? BoxPatch(area, isBox ? image.cornerRadius : ui::Image::kPill, image.stroke, coat)
                                : SpritePatch(image.sprite, area, coat);
        Emit(patch, coat, sweep.empty() ? std::span<const Vec2>(leftPart) : sweep);
    });
}

void UiPainter::PaintText(const ui::Text& text) {
    // Measuring and painting share this test, so a character is drawn as the same kind of thing
    // that its advance was taken from.
    const auto isGlyph = [this](char32_t character) {
        return character != kIconCharacter && atlas_.HasGlyph(character);
    };
    const std::vector<PlacedCharacter> characters = LayOutText(text, element_.area, [&](char32_t character) {
        return isGlyph(character) ? atlas_.GlyphOf(character).advance : kInlineAdvance;
    });

    ForEachCoat([&](Coat coat) {
        for (const PlacedCharacter& placed : characters) {
            if (isGlyph(placed.character)) {
                // The face uses the placed colour, which may come from a run and already holds the
                // text's alpha; shadow and outline keep the coat's.
                if (coat.isFace) coat.color = placed.color;
                Emit(GlyphPatch(placed, coat), coat, kWhole);
            } else if (coat.isFace) {
                // Icons and emoji are drawn with the face alone, without shadow or outline.
                Sprite sprite = text.icon;
                if (placed.character != kIconCharacter) sprite = Sprite::Emoji(placed.character);
                coat.color = sprite.tint.WithAlpha(sprite.tint.a * text.color.a);
                // The pen is at the left on the baseline. At size 20 the centre lies 12.5 to the
                // right and 7.2 up, and the wider advance leaves a gap of 3.4 behind the picture.
                const Vec2 center = placed.pen + Vec2(kInlineSize / 2, kHalfCapHeight) * placed.size;
                Emit(SpritePatch(sprite, Square(center, kInlineSize * placed.size), coat), coat, kWhole);
            }
        }
    });
}

void UiPainter::PaintParticles(const ui::ParticleView& view) {
    const auto* system = view.GetComponent<ParticleSystem>();
    if (!system || !view.sprite) return;
    // Kept aside because `element_.toClip` is replaced for each particle; multiplying onto the
    // replaced matrix would pile the poses up. The element is the painter's own copy.
    const Mat4 toClip = element_.toClip;
    for (const Particle& particle : system->particles()) {
        if (!particle.alive()) continue;
        // With `scalesWithCanvas` the world offset from the view is read as canvas units;
        // otherwise the inverse transform keeps the particle at its place in the world.
        Pose pose{view.scalesWithCanvas ? particle.position - view.transform().position()
                                        : view.transform().InverseTransformPoint(particle.position),
                  Euler({0, 0, particle.rotation})};
        // Flattens the particle into the plane of the canvas.
        pose.position.z = 0;
        element_.toClip = toClip * pose.matrix();
        const Coat coat{.color = Multiply(Multiply(view.color, view.sprite.tint), system->ColorOf(particle)),
                        .isFace = true};
        // The square is centred on the origin, since the pose already carries the position.
        Emit(SpritePatch(view.sprite, Square(Vec2(0), system->SizeOf(particle)), coat), coat, kWhole);
    }
}

UiPainter::Patch UiPainter::SpritePatch(const Sprite& sprite, const Area& area, const Coat& coat) {
    const Shape* shape = std::get_if<Shape>(&sprite.picture);
    if (!shape) {
        // A picture has no distances to grow an outline from; its shadow is its silhouette.
        const bool isOutline = !coat.isFace && coat.offset == Vec2(0);
        // The empty Patch has coordinates of no width, which makes Emit skip it.
        return isOutline ? Patch{} : Patch{area, atlas_.PictureTile(sprite, PixelsAcross(area))};
    }
    if (*shape == Shape::Box) return BoxPatch(area, 0, 0, coat);
    if (*shape == Shape::Circle) return BoxPatch(area, ui::Image::kPill, 0, coat);
    // The tile holds the field's spread around the shape's own texels, so the area grows in the
    // same proportion; without that the shape would come out too small.
    return FieldPatch(area.Grown(area.size().x * kFieldSpread / UiAtlas::kShapeSize), atlas_.ShapeTile(*shape), coat);
}

UiPainter::Patch UiPainter::GlyphPatch(const PlacedCharacter& character, const Coat& coat) {
    const UiAtlas::Glyph& glyph = atlas_.GlyphOf(character.character);
    const Area area{glyph.bounds.min * character.size, glyph.bounds.max * character.size};
    return FieldPatch(area.Moved(character.pen), glyph.tile, coat);
}

UiPainter::Patch UiPainter::BoxPatch(const Area& area, float radius, float stroke, const Coat& coat) {
    const Vec2 half = glm::max(area.size() / 2.0f, 0.0f);
    // The quad must hold all the ink, or soft edges would be cut off straight. A growth of 2 with
    // a softness of 4 reaches 2 + 2 + 1.5 = 5.5 beyond the box.
    const Area reach = area.Grown(coat.grow + coat.softness / 2 + kBoxFringe);
    return {reach,
            reach.Moved(-area.center()),
            {coat.grow, coat.softness},
            {half, std::min({radius, half.x, half.y}), stroke}};
}

UiPainter::Patch UiPainter::FieldPatch(const Area& area, const Area& tile, const Coat& coat) {
    // Blank characters and tiles that found no room in the atlas end here, before the division by
    // the width.
    if (tile.size().x == 0 || area.size().x <= 0) return {};
    const float texelsPerUnit = tile.size().x / area.size().x;
    constexpr float kFarthest = kFieldSpread - kFieldFringe / 2;
    // A field knows distances only as far as its spread. Growth is served first and softness gets
    // what is left, so that growth plus half the softness never passes `kFarthest`.
    const float grow = std::min(coat.grow * texelsPerUnit, kFarthest);
    const float softness = std::min(coat.softness * texelsPerUnit, 2 * (kFarthest - grow));
    const float unused = std::max(0.0f, kFieldSpread - grow - softness / 2 - kFieldFringe);
    // Trims the margin that no ink reaches from area and tile alike, which saves blending clear
    // pixels. At 2 texels per unit, 4 unused texels take 2 units off each side of the area.
    return {area.Grown(-unused / texelsPerUnit), tile.Grown(-unused), {grow, softness}, UiBatch::kField};
}

void UiPainter::Emit(const Patch& patch, const Coat& coat, std::span<const Vec2> corners) {
    const float alpha = Clamp01(coat.color.a) * element_.alpha;
    if (patch.coords.size().x <= 0 || alpha == 0) return;

    // `corners` may hold at most kMostCorners points, as nothing below checks it.
    std::array<UiBatch::Vertex, kMostCorners> fan;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 local = patch.area.min + corners[i] * patch.area.size() + coat.offset;
        // Darkens towards the bottom: a shading of 0.2 leaves the top edge as it is and brings the
        // bottom to 0.8.
        const Vec3 color = Vec3(coat.color.r, coat.color.g, coat.color.b) * (1 - coat.shading * (1 - corners[i].y));
        // The factor `alpha` applies to all four components, which premultiplies the colour as the
        // batch expects.
        fan[i] = {element_.toClip * Vec4(local, 0, 1), Vec4(color, 1) * alpha,
                  patch.coords.min + corners[i] * patch.coords.size(), patch.edge, patch.box};
    }
    // A negative box.x marks ink from the atlas. Smaller boxes stay with the general shader, so
    // that they can share a run with the glyphs and pictures around them.
    const bool isLargeBox = patch.box.x >= 0 && PixelsAcross(LargestSquareIn(patch.area)) > kLargeBoxPixels;
    batch_.AddFan({element_.window, element_.behindScenery, isLargeBox}, std::span(fan).first(corners.size()));
}

// Measures the bottom edge after projection, so scale, rotation and camera distance count.
float UiPainter::PixelsAcross(const Area& area) const {
    return glm::distance(element_.ToScreen(area.min), element_.ToScreen({area.max.x, area.min.y}));
}

}  // namespace velmora::desktop
