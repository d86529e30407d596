/*
 * Models the first floor's items from simple solids and lists them in one table, where each kind
 * of medicine is paired with a function that builds its shape. Ingredients carry an extra mark in
 * their row. The upgraded kinds call the same shape functions as the plain ones with other
 * colours, then pass the result through Starred.
 */
#include "content/items/FloorItems.h"
#include "content/items/ItemShapes.h"
#include "content/kit/Palette.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr Color kSyrup = Color::Hex(0xE0408A);
constexpr Color kSerum = Color::Hex(0x4FD86B);
constexpr Color kCrystal = Color::Hex(0x52DDF0);

Model Capsule(Color left, Color right) {
    // Radius and distance from the middle, for one half. The last radius of 0 closes the tip, and
    // the open end at 0 is closed by the other half. Turned both ways, it makes a capsule 0.52
    // long and 0.28 thick, centred on the origin.
    const std::vector<Vec2> half = {{0.14f, 0}, {0.14f, 0.12f}, {0.12f, 0.19f}, {0.07f, 0.24f}, {0, 0.26f}};
    return Model().Sides(10).Lathe(half, left, {}, kToLeft).Lathe(half, right, {}, kToRight);
}

// The roll lies along X with its middle at 0.14, its own radius, so it rests on y = 0. Stripes are
// slightly larger than the gauze to show on it, both round the roll and on the loose end, and the
// core sticks out 0.01 at each end.
Model BandageRoll(Color gauze, Color stripe) {
    return Model()
        .Sides(10)
        .Cylinder(0.14f, 0.42f, gauze, {0, 0.14f, 0}, kToRight)
        .Cylinder(0.145f, 0.12f, stripe, {0, 0.14f, 0}, kToRight)
        .Box({0.42f, 0.02f, 0.22f}, gauze, {0, 0.01f, -0.11f})
        .Box({0.12f, 0.026f, 0.22f}, stripe, {0, 0.013f, -0.112f})
        .Sides(6)
        .Cylinder(0.055f, 0.44f, kDarkWood, {0, 0.14f, 0}, kToRight);
}

// Lies along X with the needle to the left. The parts meet end to end: serum from -0.15 to 0.05,
// then the white part to 0.13, with the nozzle from -0.2 to -0.15. A longer barrel means shifting
// all that follows it.
Model SyringeShape(Color serum, Color plunger) {
    return Model()
        .Sides(8)
        .Cylinder(0.095f, 0.2f, serum, {-0.05f, 0, 0}, kToRight)
        .Cylinder(0.095f, 0.08f, kWhite, {0.09f, 0, 0}, kToRight)
        .Box({0.03f, 0.22f, 0.3f}, plunger, {0.14f, 0, 0})
        .Cylinder(0.09f, 0.03f, plunger, {0.26f, 0, 0}, kToRight)
        .Cone(0.09f, 0.03f, 0.05f, kWhite, {-0.175f, 0, 0}, kToLeft)
        .Sides(4)
        .Rod({0.14f, 0, 0}, {0.26f, 0, 0}, 0.035f, kSilver)
        .Cone(0.022f, 0.004f, 0.12f, kSlate, {-0.25f, 0, 0}, kToLeft);
}

// The bottle's front is at z = -0.13, the label at -0.133 and the cross at -0.137. These small
// steps keep the flat layers from flickering through each other.
Model SyrupBottle(Color syrup, Color cap) {
    return Model()
        .RoundBox({0.34f, 0.27f, 0.26f}, 0.07f, syrup, {0, 0.135f, 0})
        .Sides(8)
        .Cylinder(0.085f, 0.1f, cap, {0, 0.31f, 0})
        .Rect({0.2f, 0.15f}, kWhite, {0, 0.135f, -0.133f}, kToCamera)
        .Cross(0.12f, Darker(syrup), {0, 0.135f, -0.137f}, kToCamera);
}

Model Defibrillator() {
    const std::vector<Vec2> bolt = {{0.03f, 0.12f},   {-0.07f, -0.02f}, {-0.01f, -0.02f},
                                    {-0.03f, -0.12f}, {0.07f, 0.03f},   {0.01f, 0.03f}};
    // Only the right paddle is built, off centre at x = 0.16; AddMirrored adds it on both sides.
    const Model paddle = Model()
                             .Box({0.11f, 0.04f, 0.16f}, kSilver, {0.16f, 0.22f, 0})
                             .Box({0.05f, 0.06f, 0.12f}, kInk, {0.16f, 0.27f, 0});
    return Model()
        .RoundBox({0.5f, 0.2f, 0.34f}, 0.05f, kYellow, {0, 0.1f, 0})
        .Polygon(bolt, kRed, {0, 0.204f, 0})
        .Rect({0.26f, 0.09f}, kScreen, {0, 0.1f, -0.173f}, kToCamera)
        .AddMirrored(paddle);
}

// The heart is 0.04 deep and centred on the glass's radius of 0.16, so its back half is sunk in
// the wall and leaves no gap behind it.
Model AdrenalineVial() {
    return Model()
        .Sides(10)
        .Lathe({{0, 0}, {0.16f, 0}, {0.16f, 0.24f}, {0.1f, 0.3f}}, kOrange)
        .Cylinder(0.12f, 0.08f, kSilver, {0, 0.33f, 0})
        .Disc(0.07f, kRed, {0, 0.373f, 0})
        .Extrude(HeartOutline(0.2f), 0.04f, kWhite, {0, 0.13f, -0.16f});
}

Model CrossedPlasters() {
    Model model;
    // Half a plaster's thickness, so the lower one rests on the floor. The next is 0.08 higher, at
    // 0.12, and its top at 0.16 is what the pad at 0.163 and the cross at 0.166 are set on.
    float y = 0.04f;
    for (const float yaw : {-32.0f, 32.0f}) {
        model.Slab({0.52f, 0.08f, 0.17f}, 0.08f, yaw < 0 ? kLavender : kPurple, {0, y, 0}, {0, yaw, 0});
        y += 0.08f;
    }
    // Turned by 32 degrees like the upper plaster, which is the last one laid.
    return model.Rect({0.17f, 0.13f}, kWhite, {0, 0.163f, 0}, {0, 32, 0}).Cross(0.1f, kRed, {0, 0.166f, 0}, {0, 32, 0});
}

// The cross leans with the glass. Between its two upper points the wall goes in 0.12 while rising
// 0.24, a slope of about 63 degrees, and at the cross's height of 0.12 its radius is 0.15, just
// behind the cross at 0.156.
Model Potion() {
    return Model()
        .Sides(10)
        .Lathe({{0, 0}, {0.19f, 0}, {0.19f, 0.04f}, {0.07f, 0.28f}}, kTeal)
        .Cylinder(0.07f, 0.08f, kGlass, {0, 0.31f, 0})
        .Sides(6)
        .Sphere(0.075f, kPurple, {0, 0.39f, 0})
        .Cross(0.12f, kWhite, {0, 0.12f, -0.156f}, {-63, 0, 0});
}

// One crystal is used three times: a larger one in the middle, about 0.32 tall, and two at the
// sides whose places and leans mirror each other.
Model CrystalCrate() {
    const Model crystal = Model().Sides(5).Lathe({{0.05f, 0}, {0.085f, 0.17f}, {0, 0.28f}}, kCrystal);
    return CrateShape(kWood)
        .Add(crystal, {0, 0.18f, 0.03f}, {}, Vec3(1.15f))
        .Add(crystal, {-0.09f, 0.16f, -0.03f}, {-10, 0, 25})
        .Add(crystal, {0.09f, 0.16f, -0.03f}, {-10, 0, -25});
}

// The blue band and the core's disc each stand 0.003 off the roll. The loose sheet runs from the
// middle of the front to x = 0.24, past the roll's edge at 0.18, so that it hangs free.
Model ToiletRoll() {
    return Model()
        .Sides(12)
        .Cylinder(0.18f, 0.28f, kWhite, {0, 0.14f, 0})
        .Lathe({{0.183f, 0.11f}, {0.183f, 0.17f}}, kSky)
        .Disc(0.07f, kDarkWood, {0, 0.283f, 0})
        .Box({0.24f, 0.28f, 0.012f}, kWhite, {0.12f, 0.14f, -0.176f});
}

/// The stronger form of a medicine is the same shape in gold, with a star.
Model Starred(Model medicine, Vec3 at) {
    // The model is taken by value, so the star goes on this copy alone.
    return medicine.Add(StarBadge(kWhite), at);
}

}  // namespace

std::vector<ItemSpec> Floor1Items() {
    using enum MedicineType;
    // Shapes that need colours are wrapped in a lambda, while those without arguments are named
    // directly. A new upgraded kind needs its own place for the star, since the shapes differ in
    // height and origin.
    return {
        {Pill, [] { return Capsule(kRed, kWhite); }},
        {Pill_BagIgridiant, [] { return SackShape(kCream, kRed); }, kIngredient},
        {Pill_BottleIgridiant, [] { return CanisterShape(kBlue, kWhite); }, kIngredient},

        {Syrup, [] { return SyrupBottle(kSyrup, kWhite); }},
        {SimpleSyrup_Pink_Bottle_Igridiant, [] { return BottleShape(kPink, kWhite); }, kIngredient},
        {SimpleSyrup_Purple_Bottle_Igridiant, [] { return FlaskShape(kPurple, kWood); }, kIngredient},

        {Bandage, [] { return BandageRoll(kCream, kOrange); }},
        {Bandage_Thread_Ingridient1, [] { return SpoolShape(kOrange); }, kIngredient},
        {Bandage_Thread_Ingridient2, [] { return SpoolShape(kTeal); }, kIngredient},

        {Syringe, [] { return SyringeShape(kSerum, kBlue); }},
        {Syringe_Ingridient_1, CrystalCrate, kIngredient},
        {Syringe_Ingridient_2, [] { return BottleShape(kSerum, kSlate); }, kIngredient},

        {Upgraded_Pill,
         [] {
             return Starred(Capsule(kGold, kPurple), {0.08f, 0.14f, -0.02f});
         }},
        {Upgraded_Syrup,
         [] {
             // The cap's top is at 0.36, so the star sits just over it.
             return Starred(SyrupBottle(kGold, kPurple), {0, 0.38f, 0});
         }},
        {Upgraded_Bandage,
         [] {
             // Just over the top of the roll, which is at 0.28.
             return Starred(BandageRoll(kGold, kPurple), {0, 0.29f, 0});
         }},
        {Upgraded_Syringe,
         [] {
             return Starred(SyringeShape(kGold, kPurple), {-0.04f, 0.1f, 0});
         }},

        {ElectricShock, Defibrillator},
        {Andrenaline, AdrenalineVial},
        {SpecBandage, CrossedPlasters},
        {SpecialSyrup, Potion},
        {Toilet_Paper, ToiletRoll},
    };
}

}  // namespace velmora::content
