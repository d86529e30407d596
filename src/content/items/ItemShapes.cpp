/*
 * Builds the shared container models, each as one chain of calls on a fresh Model. Sides holds
 * until the next Sides call in the chain, so its place decides which parts it shapes. Lathe
 * profiles run from the bottom up, which turns their normals outward.
 */
#include "content/items/ItemShapes.h"

#include "content/kit/Palette.h"

namespace velmora::content {

using namespace palette;

// The cap spans heights 0.46 to 0.54 and so closes the open neck, which ends at 0.47. The label
// lies about 0.008 outside the glass and has the same ten sides, so the two do not cross.
Model BottleShape(Color glass, Color cap) {
    return Model()
        .Sides(10)
        .Lathe({{0, 0}, {0.16f, 0}, {0.17f, 0.27f}, {0.13f, 0.35f}, {0.065f, 0.4f}, {0.065f, 0.47f}}, glass)
        .Cylinder(0.085f, 0.08f, cap, {0, 0.5f, 0})
        .Lathe({{0.172f, 0.09f}, {0.176f, 0.21f}}, kWhite);
}

Model FlaskShape(Color liquid, Color stopper) {
    return Model()
        .Sides(10)
        .Lathe({{0, 0}, {0.12f, 0}, {0.19f, 0.08f}, {0.2f, 0.17f}, {0.15f, 0.27f}, {0.07f, 0.31f}}, liquid)
        .Cone(0.07f, 0.075f, 0.1f, kGlass, {0, 0.35f, 0})
        .Cone(0.06f, 0.08f, 0.08f, stopper, {0, 0.43f, 0});
}

Model SackShape(Color cloth, Color contents) {
    return Model()
        .Sides(10)
        .Lathe({{0, 0}, {0.17f, 0}, {0.22f, 0.08f}, {0.21f, 0.22f}, {0.17f, 0.32f}, {0.21f, 0.38f}}, cloth)
        .Lathe({{0.205f, 0.375f}, {0.11f, 0.45f}, {0, 0.49f}}, contents)
        .Lathe({{0.19f, 0.29f}, {0.18f, 0.33f}}, kDarkWood)
        .Disc(0.08f, contents, {0, 0.16f, -0.222f}, kToCamera);
}

Model CanisterShape(Color body, Color cap) {
    return Model()
        .RoundBox({0.38f, 0.38f, 0.26f}, 0.06f, body, {0, 0.19f, 0})
        .Sides(8)
        .Cylinder(0.065f, 0.1f, cap, {-0.1f, 0.42f, 0})
        .Sides(5)
        .Tube({{0, 0.36f, 0}, {0.02f, 0.45f, 0}, {0.13f, 0.45f, 0}, {0.15f, 0.36f, 0}}, 0.025f, Darker(body))
        .RoundRect({0.22f, 0.2f}, 0.04f, kWhite, {0, 0.19f, -0.133f}, kToCamera);
}

// The thread and its stripe scale with `radius` but the base does not: above about 0.205 the
// stripe would overhang it.
Model SpoolShape(Color thread, float radius) {
    return Model()
        .Sides(10)
        .Cylinder(0.21f, 0.05f, kWood, {0, 0.025f, 0})
        .Lathe({{radius * 0.9f, 0.05f}, {radius, 0.14f}, {radius, 0.28f}, {radius * 0.7f, 0.38f}, {0, 0.39f}}, thread)
        .Lathe({{radius * 1.02f, 0.19f}, {radius * 1.02f, 0.23f}}, Lighter(thread, 0.6f))
        .Sides(6)
        .Cylinder(0.05f, 0.1f, kDarkWood, {0, 0.42f, 0});
}

// The box is solid. The dark rectangle, 0.003 above its top to keep the two faces from flickering,
// passes for the hollow.
Model CrateShape(Color wood) {
    return Model()
        .Box({0.44f, 0.2f, 0.34f}, wood, {0, 0.1f, 0})
        .Box({0.46f, 0.04f, 0.36f}, Darker(wood, 0.15f), {0, 0.1f, 0})
        .Rect({0.38f, 0.28f}, Darker(wood, 0.45f), {0, 0.203f, 0});
}

Model StarBadge(Color color) {
    return Model().Extrude(StarOutline(0.11f), 0.04f, color, {}, kToForward);
}

}  // namespace velmora::content
