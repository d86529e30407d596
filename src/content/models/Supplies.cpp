/*
 * Assembles the ingredient dispenser, the medicine rack and the trash bin from primitive shapes,
 * with y = 0 as the floor and -Z as the front. The calls build fresh models and share only
 * constants, so none depends on another having run. The rack takes its heights from the slot table
 * in the header, while the dispenser and the bin use their own numbers, so a change to their
 * height must be matched by hand in the header's take point and mouth. The bin's lid is returned
 * apart from its body because it has to turn.
 */
#include "content/kit/Palette.h"
#include "content/models/Stations.h"

namespace velmora::content::models {
namespace {

using namespace palette;

constexpr float kStandTop = 0.7f;
constexpr float kCrateDepth = 0.22f;

// The origin is the middle of the base, so a carton is placed by the height it stands on. The
// labels sit 0.002 outside the faces (top 0.162 against 0.16) so that they don't flicker against
// them.
Model Carton(Color ingredient) {
    return Model()
        .RoundBox({0.24f, 0.16f, 0.2f}, 0.03f, ingredient, {0, 0.08f, 0})
        .Rect({0.1f, 0.2f}, kWhite, {0, 0.162f, 0})
        .Rect({0.12f, 0.08f}, kWhite, {0, 0.08f, -0.102f}, kToCamera);
}

Model Bottle(Color ingredient) {
    return Model()
        .Sides(8)
        .Cylinder(0.075f, 0.18f, ingredient, {0, 0.09f, 0})
        .Cone(0.075f, 0.035f, 0.05f, ingredient, {0, 0.205f, 0})
        .Cylinder(0.04f, 0.05f, kWhite, {0, 0.25f, 0})
        .Rect({0.1f, 0.08f}, kWhite, {0, 0.09f, -0.073f}, kToCamera);
}

}  // namespace

Model Dispenser(Color ingredient, IngredientLook look) {
    Model model;
    // A white stand with a badge of what it gives, under an open crate.
    model.RoundBox({0.76f, kStandTop, 0.66f}, 0.05f, kWhite, {0, kStandTop / 2, 0})
        .RoundRect({0.46f, 0.36f}, 0.06f, Lighter(ingredient, 0.55f), {0, 0.4f, -0.332f}, kToCamera)
        .Box({0.8f, 0.06f, 0.7f}, kSilver, {0, 0.03f, 0})
        .Box({0.86f, kCrateDepth, 0.72f}, kWood, {0, kStandTop + kCrateDepth / 2, 0})
        .Box({0.88f, 0.04f, 0.74f}, kDarkWood, {0, kStandTop + kCrateDepth / 2, 0})
        .Rect({0.76f, 0.62f}, Darker(kWood, 0.5f), {0, kStandTop + kCrateDepth + 0.003f, 0})
        .Shadow({0.84f, 0.72f});
    // The crate is a solid box whose dark top, at 0.923, passes for its inside. Bases go at 0.7 +
    // 0.22 - 0.08 = 0.84, below that top, so the goods look buried in a heap: a carton 0.16 tall
    // shows only its upper 0.077.
    const float heap = kStandTop + kCrateDepth - 0.08f;
    if (look == IngredientLook::Box) {
        // Half sunk into the stand's front at z = -0.33, so the badge shows its item in relief.
        model.Add(Carton(ingredient), {0, 0.4f - 0.09f, -0.34f}, {}, Vec3{0.9f});
        const Vec3 spots[] = {{-0.2f, 0, -0.14f}, {0.16f, 0, -0.16f}, {-0.18f, 0, 0.15f}, {0.2f, 0, 0.14f}};
        float yaw = -10;
        // The yaw grows before it is used, so the four cartons turn by 7, 24, 41 and 58 degrees.
        for (const Vec3 spot : spots) model.Add(Carton(ingredient), spot + Vec3{0, heap, 0}, {0, yaw += 17, 0});
        // One carton's height above the heap, so it rests on the four below.
        model.Add(Carton(ingredient), {0, heap + 0.16f, 0}, {0, 8, 0});
    } else {
        model.Add(Bottle(ingredient), {0, 0.4f - 0.13f, -0.34f}, {}, Vec3{0.95f});
        for (const float z : {-0.15f, 0.15f})
            for (const float x : {-0.26f, 0.0f, 0.26f}) model.Add(Bottle(ingredient), {x, heap, z + x * 0.1f});
    }
    return model;
}

Model MedicineShelf(Color product) {
    constexpr float kWidth = 1.4f, kDepth = 0.5f, kTop = 1.5f;
    Model model;
    model.Box({kWidth, kTop, 0.04f}, Lighter(product, 0.7f), {0, kTop / 2, kDepth / 2 - 0.02f})
        .Box({kWidth - 0.04f, kShelfSlots[0].y - 0.06f, kDepth - 0.04f}, kWhite, {0, (kShelfSlots[0].y - 0.06f) / 2, 0})
        .Rect({kWidth - 0.2f, 0.08f}, product, {0, 0.2f, -kDepth / 2 - 0.002f}, kToCamera)
        .AddMirrored(Model().RoundBox({0.07f, kTop + 0.06f, kDepth + 0.04f}, 0.03f, product,
                                      {kWidth / 2 + 0.02f, (kTop + 0.06f) / 2, 0}))
        // The header: the product's colour with the cross.
        .RoundBox({kWidth + 0.1f, 0.26f, 0.08f}, 0.04f, product, {0, kTop + 0.12f, -0.04f})
        .RoundRect({0.34f, 0.18f}, 0.04f, kWhite, {0, kTop + 0.12f, -0.082f}, kToCamera)
        .Cross(0.14f, product, {0, kTop + 0.12f, -0.086f}, kToCamera)
        .Shadow({kWidth + 0.1f, kDepth + 0.06f});
    // Slots 0 and 3 stand for the lower and the upper row, so the table must keep three slots to a
    // row, lower row first. Each board is 0.05 thick and centred 0.025 below its slots, which puts
    // its top exactly at their height. The upper board's underside is at 0.93, leaving 0.47 for
    // items on the lower one.
    for (const float y : {kShelfSlots[0].y, kShelfSlots[3].y}) {
        model.RoundBox({kWidth, 0.05f, kDepth}, 0.02f, kWhite, {0, y - 0.025f, 0})
            .Box({kWidth, 0.06f, 0.03f}, Lighter(product, 0.2f), {0, y - 0.01f, -kDepth / 2});
        for (const float x : {-0.23f, 0.23f}) model.Box({0.025f, 0.1f, kDepth - 0.06f}, kSilver, {x, y + 0.05f, 0.02f});
    }
    // A pale pad marks each slot, so that an empty shelf still shows where things go.
    for (const Vec3 slot : kShelfSlots)
        model.RoundRect({0.36f, 0.34f}, 0.05f, Lighter(product, 0.6f), slot + Vec3{0, 0.003f, 0.02f});
    return model;
}

TrashBinParts TrashBin() {
    constexpr float kRim = 1.0f;
    constexpr Vec3 kHinge{0, kRim, 0.34f};
    TrashBinParts parts;
    parts.body.RoundBox({0.72f, kRim - 0.06f, 0.62f}, 0.1f, kGreen, {0, (kRim - 0.06f) / 2 + 0.02f, 0})
        .RoundBox({0.8f, 0.07f, 0.7f}, 0.03f, Darker(kGreen, 0.15f), {0, kRim - 0.035f, 0})
        .RoundBox({0.74f, 0.05f, 0.64f}, 0.02f, Darker(kGreen, 0.15f), {0, 0.36f, 0})
        .Rect({0.62f, 0.54f}, Darker(kGreen, 0.6f), {0, kRim + 0.001f, 0})
        // A white bin on the front says what it is for.
        .RoundRect({0.34f, 0.36f}, 0.06f, kWhite, {0, 0.66f, -0.312f}, kToCamera)
        .Polygon({{-0.08f, 0.1f}, {0.08f, 0.1f}, {0.06f, -0.11f}, {-0.06f, -0.11f}}, kGreen, {0, 0.64f, -0.316f},
                 kToCamera)
        .Rect({0.2f, 0.03f}, kGreen, {0, 0.77f, -0.316f}, kToCamera)
        .Box({0.3f, 0.05f, 0.05f}, kSlate, {0, kRim - 0.12f, 0.36f})
        .Sides(8)
        .AddMirrored(Model().Cylinder(0.1f, 0.06f, kInk, {0.36f, 0.1f, 0.22f}, kToRight))
        .Shadow({0.82f, 0.72f});
    // Modelled about the hinge, not its own middle: it reaches from z = -0.70 to 0.02, which at
    // the hinge's z of 0.34 becomes -0.36 to 0.36, centred over the bin. Its underside is at y =
    // 0, so it rests on the rim when closed.
    parts.lid.RoundBox({0.82f, 0.07f, 0.72f}, 0.035f, Darker(kGreen, 0.05f), {0, 0.035f, -0.34f})
        .RoundBox({0.3f, 0.05f, 0.07f}, 0.025f, Darker(kGreen, 0.3f), {0, 0.03f, -0.7f});
    parts.lidHinge = kHinge;
    return parts;
}

}  // namespace velmora::content::models
