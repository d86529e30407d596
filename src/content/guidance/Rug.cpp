/*
 * Draws flat markings on the floor with world-space canvases turned to lie face up. Sizes come in
 * metres and are divided by kMetresPerUnit, while insets, strokes and gaps are already in canvas
 * units. AddRug stacks its plates and gives two of them to a RugPlane; AddCornerMarks puts its
 * marks under one rect that carries the component for all of them.
 */
#include "content/guidance/Rug.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/cosmetic/Pulses.h"

namespace velmora::content {
namespace {

// Lifted a little, as a picture at the very height of the floor would flicker through it.
constexpr float kAboveFloor = 0.025f;
// In canvas units.
constexpr float kCornerRadius = 20;
constexpr float kOutlineWidth = 6;
constexpr float kOutlineInset = 4;
constexpr float kIconShare = 0.56f;
// The corner marks, in canvas units: each arm's length and width, and their gap from the spot's edge.
constexpr float kCornerArm = 34;
constexpr float kCornerWidth = 10;
constexpr float kCornerGap = 14;

ui::Image& AddPlate(ui::Canvas& canvas, std::string name, const RugLook& look, float inset, Color color) {
    // The inset counts at both edges, so an inset of 4 makes the plate 8 units smaller each way.
    const Vec2 size = look.size / ui::Canvas::kMetresPerUnit - 2 * inset;
    auto& plate = ui::Add<ui::Image>(canvas, std::move(name), {.size = size});
    // Taking the inset off the radius keeps the curves parallel: the backing has 20, the plates
    // inside it 16.
    plate.cornerRadius = look.round ? ui::Image::kPill : kCornerRadius - inset;
    plate.color = color;
    return plate;
}

}  // namespace

RugPlane& AddRug(GameObject& parent, Vec3 at, const RugLook& look) {
    GameObject& root = parent.AddChild("Rug", at + kUp * kAboveFloor);
    ui::Canvas& canvas = ui::AddCanvas(root, "Canvas", ui::Canvas::Mode::World);
    canvas.transform().SetLocalRotation(Euler({90, 0, 0}));

    // The dark backing is what lets a white pad show on a pale floor.
    AddPlate(canvas, "Backing", look, 0, palette::kNavy.WithAlpha(0.42f));
    // Added from the bottom up: backing, wash, outline, icon. Wash and outline are separate images
    // because the RugPlane is given each for a different use.
    ui::Image& wash = AddPlate(canvas, "Wash", look, kOutlineInset, palette::kWhite.WithAlpha(0.3f));
    ui::Image& outline = AddPlate(canvas, "Outline", look, kOutlineInset, palette::kWhite);
    outline.stroke = kOutlineWidth;
    if (look.icon) {
        // Each side is scaled by itself, so the icon's box has the pad's proportions: a pad of 2.4
        // by 1.2 m gives 1.344 by 0.672 m.
        const Vec2 size = look.size * kIconShare / ui::Canvas::kMetresPerUnit;
        ui::Add<ui::Image>(canvas, "Icon", {.size = size}).sprite = look.icon;
    }

    auto& rug = root.AddComponent<RugPlane>();
    rug.m_RugSprite = outline;
    rug.m_ColorRugUi = wash;
    rug.m_ColorRug = look.tint;
    return rug;
}

void AddCornerMarks(GameObject& parent, Vec2 size) {
    GameObject& root = parent.AddChild("Corners", kUp * kAboveFloor);
    ui::Canvas& canvas = ui::AddCanvas(root, "Canvas", ui::Canvas::Mode::World);
    canvas.transform().SetLocalRotation(Euler({90, 0, 0}));
    const Vec2 span = size / ui::Canvas::kMetresPerUnit + 2 * kCornerGap;
    GameObject& marks = ui::AddRect(canvas.gameObject(), "Marks", {.size = span});
    for (const Vec2 corner : {ui::kTopLeft, ui::kTopRight, ui::kBottomLeft, ui::kBottomRight}) {
        // Each arm lies along an edge, from the corner inwards.
        const Vec2 inwards{corner.x == 0 ? 1.0f : -1.0f, corner.y == 0 ? 1.0f : -1.0f};
        // Half an arm inwards from its anchor puts the arm's outer corner exactly on the spot's
        // corner. At anchor (0, 0), the 34 by 10 arm is centred on (17, 5) and the 10 by 34 arm on
        // (5, 17), and together they form an L.
        for (const Vec2 arm : {Vec2{kCornerArm, kCornerWidth}, Vec2{kCornerWidth, kCornerArm}}) {
            auto& piece =
                ui::Add<ui::Image>(marks, "Mark", {.position = inwards * arm / 2.0f, .size = arm, .anchor = corner});
            piece.color = palette::kWhite;
        }
    }
    marks.AddComponent<UIEnviromentCornersImage>();
}

}  // namespace velmora::content
