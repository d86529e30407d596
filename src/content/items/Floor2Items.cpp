#include "content/items/FloorItems.h"
#include "content/items/ItemShapes.h"
#include "content/kit/Palette.h"

// The second floor's items: ointments for the X-ray's patients, the surgery's dressings, tools and drips, the
// plaster room's scissors and the prosthesis room's printed limbs.
namespace velmora::content {
namespace {

using namespace palette;

constexpr Color kOintmentGreen = Color::Hex(0x3FBF7F);
constexpr Color kOintmentBlue = Color::Hex(0x3D7BE0);
constexpr Color kAmber = Color::Hex(0xF2A93B);
constexpr Color kRose = Color::Hex(0xE8577A);
constexpr Color kChrome = Color::Hex(0xC9D3DE);

/// A squeezed tube lying on its side: a cap on the left, the crimped end on the right.
Model OintmentTube(Color body, Color cap) {
    return Model()
        .Sides(10)
        .Cone(0.1f, 0.075f, 0.34f, body, {0.02f, 0.1f, 0}, kToRight)
        .Box({0.05f, 0.16f, 0.03f}, body, {0.21f, 0.1f, 0})
        .Box({0.02f, 0.17f, 0.035f}, Darker(body), {0.235f, 0.1f, 0})
        .Cylinder(0.06f, 0.09f, cap, {-0.2f, 0.1f, 0}, kToRight)
        .Rect({0.16f, 0.1f}, kWhite, {0.02f, 0.1f, -0.094f}, kToCamera)
        .Cross(0.07f, body, {0.02f, 0.1f, -0.097f}, kToCamera);
}

/// A squat jar of cream with a screw lid.
Model CreamJar(Color cream, Color lid) {
    return Model()
        .Sides(12)
        .RoundCylinder(0.2f, 0.2f, 0.04f, kWhite, {0, 0.1f, 0})
        .Cylinder(0.17f, 0.02f, cream, {0, 0.21f, 0})
        .RoundCylinder(0.21f, 0.08f, 0.03f, lid, {0, 0.25f, 0})
        .Lathe({{0.203f, 0.06f}, {0.205f, 0.14f}}, cream);
}

/// A paint tin with its colour running down the side.
Model PaintTin(Color paint) {
    return Model()
        .Sides(12)
        .Cylinder(0.18f, 0.3f, kChrome, {0, 0.15f, 0})
        .Lathe({{0.183f, 0.12f}, {0.183f, 0.24f}}, paint)
        .Cylinder(0.185f, 0.03f, paint, {0, 0.31f, 0})
        .Ellipsoid({0.05f, 0.07f, 0.02f}, paint, {0.06f, 0.08f, -0.175f})
        .Sides(6)
        .Tube({{-0.16f, 0.3f, 0}, {-0.1f, 0.42f, 0}, {0.1f, 0.42f, 0}, {0.16f, 0.3f, 0}}, 0.015f, kSlate);
}

/// A folded surgical pad, sealed in blue with a white cross.
Model DressingPad() {
    return Model()
        .Slab({0.46f, 0.08f, 0.32f}, 0.04f, kOintmentBlue, {0, 0.04f, 0})
        .Slab({0.4f, 0.06f, 0.26f}, 0.03f, Lighter(kOintmentBlue, 0.5f), {0, 0.1f, 0})
        .Rect({0.16f, 0.16f}, kWhite, {0, 0.132f, 0})
        .Cross(0.12f, kOintmentBlue, {0, 0.134f, 0});
}

/// Two rolls of plain white gauze, one on the other.
Model GauzeRolls() {
    const Model roll = Model()
                           .Sides(10)
                           .Cylinder(0.11f, 0.2f, kWhite, {}, kToForward)
                           .Disc(0.045f, kSilver, {0, 0, -0.101f}, kToCamera);
    return Model().Add(roll, {-0.12f, 0.11f, 0}).Add(roll, {0.12f, 0.11f, 0}).Add(roll, {0, 0.3f, 0});
}

/// A dropper bottle of dye.
Model DyeBottle(Color dye) {
    return Model()
        .Sides(10)
        .Lathe({{0, 0}, {0.13f, 0}, {0.14f, 0.24f}, {0.06f, 0.3f}}, dye)
        .Cylinder(0.05f, 0.06f, kWhite, {0, 0.33f, 0})
        .Cone(0.045f, 0.015f, 0.1f, kWhite, {0, 0.41f, 0})
        .Rect({0.14f, 0.1f}, kWhite, {0, 0.12f, -0.139f}, kToCamera);
}

/// A steel case for surgical instruments, with a red cross and a handle.
Model ToolCase() {
    return Model()
        .RoundBox({0.48f, 0.22f, 0.3f}, 0.04f, kChrome, {0, 0.11f, 0})
        .Box({0.49f, 0.025f, 0.31f}, kSteel, {0, 0.17f, 0})
        .Sides(6)
        .Tube({{-0.1f, 0.22f, 0}, {-0.08f, 0.29f, 0}, {0.08f, 0.29f, 0}, {0.1f, 0.22f, 0}}, 0.02f, kSlate)
        .Rect({0.13f, 0.13f}, kWhite, {0, 0.09f, -0.152f}, kToCamera)
        .Cross(0.1f, kRed, {0, 0.09f, -0.155f}, kToCamera);
}

/// A bundle of steel sheets, strapped.
Model MetalSheets() {
    Model model;
    for (int sheet = 0; sheet < 4; ++sheet) {
        model.Box({0.46f, 0.045f, 0.3f}, sheet % 2 ? kSteel : kChrome,
                  {0.01f * static_cast<float>(sheet), 0.025f + 0.05f * static_cast<float>(sheet), 0});
    }
    return model.Box({0.05f, 0.22f, 0.32f}, kOrange, {0, 0.1f, 0});
}

/// An ingot, narrower on top.
Model Ingot(Color metal) {
    const Model bar = Model()
                          .Cone(0.2f, 0.15f, 0.12f, metal, {0, 0.06f, 0})
                          .Box({0.16f, 0.02f, 0.03f}, Lighter(metal, 0.3f), {0, 0.125f, 0});
    return Model()
        .Add(bar, {-0.11f, 0, 0}, {}, {0.55f, 1, 0.8f})
        .Add(bar, {0.11f, 0, 0}, {}, {0.55f, 1, 0.8f})
        .Add(bar, {0, 0.12f, 0}, {0, 90, 0}, {0.55f, 1, 0.8f});
}

/// A drip bag of liquid with its line coiled below.
Model DripBag(Color liquid) {
    return Model()
        .RoundBox({0.3f, 0.36f, 0.1f}, 0.05f, Lighter(liquid, 0.55f), {0, 0.24f, 0})
        .RoundBox({0.26f, 0.24f, 0.11f}, 0.05f, liquid, {0, 0.19f, 0})
        .Rect({0.14f, 0.08f}, kWhite, {0, 0.3f, -0.056f}, kToCamera)
        .Sides(6)
        .Cylinder(0.03f, 0.06f, kWhite, {0, 0.44f, 0})
        .Torus(0.07f, 0.012f, kGlass, {0, 0.04f, -0.02f}, kToCamera)
        .Cylinder(0.025f, 0.05f, kWhite, {0, 0.04f, 0});
}

/// A pair of scissors lying open, finger loops to the left.
Model ScissorsShape() {
    const Model blade = Model().Sides(6).Cone(0.035f, 0.006f, 0.3f, kChrome, {0.16f, 0, 0}, kToRight);
    return Model()
        .Add(blade, {0, 0.04f, 0}, {0, 12, 0})
        .Add(blade, {0, 0.05f, 0}, {0, -12, 0})
        .Sides(10)
        .Torus(0.07f, 0.022f, kOintmentBlue, {-0.12f, 0.04f, 0.07f})
        .Torus(0.07f, 0.022f, kOintmentBlue, {-0.12f, 0.04f, -0.07f})
        .Cylinder(0.025f, 0.03f, kSlate, {0, 0.06f, 0});
}

/// A printed leg: a socket, a shin rod and a foot.
Model LegShape(Color shell, Color joint) {
    return Model()
        .Sides(10)
        .Cone(0.1f, 0.12f, 0.14f, shell, {0, 0.42f, 0})
        .Sphere(0.06f, joint, {0, 0.33f, 0})
        .Cylinder(0.035f, 0.22f, joint, {0, 0.2f, 0})
        .RoundBox({0.22f, 0.07f, 0.1f}, 0.035f, shell, {0.05f, 0.04f, 0});
}

/// A printed arm: a socket, a forearm and an open hand.
Model ArmShape(Color shell, Color joint) {
    const Model finger = Model().Capsule(0.02f, 0.07f, shell, {}, kToRight);
    Model arm = Model()
                    .Sides(10)
                    .Cone(0.09f, 0.07f, 0.12f, shell, {-0.19f, 0.09f, 0}, kToRight)
                    .Sphere(0.05f, joint, {-0.1f, 0.09f, 0})
                    .Cylinder(0.04f, 0.16f, joint, {0, 0.09f, 0}, kToRight)
                    .RoundBox({0.1f, 0.05f, 0.11f}, 0.025f, shell, {0.13f, 0.09f, 0});
    for (int digit = 0; digit < 3; ++digit)
        arm.Add(finger, {0.21f, 0.09f, -0.035f + 0.035f * static_cast<float>(digit)});
    return arm.Add(finger, {0.14f, 0.09f, -0.07f}, {0, 50, 0});
}

Model Gilded(Model limb, Vec3 badgeAt) {
    return limb.Add(StarBadge(kWhite), badgeAt);
}

}  // namespace

std::vector<ItemSpec> Floor2Items() {
    using enum MedicineType;
    return {
        {Ointment_Ingridient_2, [] { return SackShape(kLeaf, kGreen); }, kIngredient},
        {Ointment_Ingridient_1, [] { return CreamJar(kCream, kMint); }, kIngredient},
        {Ointment, [] { return OintmentTube(kWhite, kMint); }},
        {Ointment_ColorPaint_Ingridient_1, [] { return PaintTin(kOintmentGreen); }, kIngredient},
        {Ointment_ColorPaint_Ingridient_2, [] { return PaintTin(kOintmentBlue); }, kIngredient},
        {Ointment_Color_1, [] { return OintmentTube(kOintmentGreen, kWhite); }},
        {Ointment_Color_2, [] { return OintmentTube(kOintmentBlue, kWhite); }},

        {OperationBandage, DressingPad},
        {OperationBandage_Ingridient_Bandage, GauzeRolls, kIngredient},
        {OperationBandage_Ingridient_Paint, [] { return DyeBottle(kOintmentBlue); }, kIngredient},
        {OperationToolBox, ToolCase},
        {OperationToolBox_Ingridient_Metal, MetalSheets, kIngredient},

        {Dropper_1, [] { return DripBag(kAmber); }},
        {Dropper_2, [] { return DripBag(kRose); }},
        {Dropper1_Ingridiant_1, [] { return BottleShape(kAmber, kWhite); }, kIngredient},
        {Dropper1_Ingridiant_2, [] { return CanisterShape(kYellow, kWhite); }, kIngredient},
        {Dropper2_Ingridiant_1, [] { return FlaskShape(kRose, kWhite); }, kIngredient},
        {Dropper2_Ingridiant_2, [] { return CanisterShape(kPink, kSlate); }, kIngredient},

        {Scissors, ScissorsShape},

        {LegPrinted, [] { return LegShape(kWhite, kSteel); }},
        {ArmPrinted, [] { return ArmShape(kWhite, kSteel); }},
        {LegGoldPrinted,
         [] {
             return Gilded(LegShape(kGold, kWhite), {0, 0.5f, 0});
         }},
        {ArmGoldPrinted,
         [] {
             return Gilded(ArmShape(kGold, kWhite), {-0.19f, 0.16f, 0});
         }},
        {MetalIngridiant, [] { return Ingot(kChrome); }, kIngredient},
        {GoldIngridiant, [] { return Ingot(kGold); }, kIngredient},
    };
}

}  // namespace velmora::content
