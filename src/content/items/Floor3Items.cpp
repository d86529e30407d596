/*
 * Pairs item kinds with functions that draw them and hands the pairs out as one list. The helpers
 * put a Model together from primitives; those without parameters enter the list by name, while
 * coloured ones are wrapped in lambdas that fix their colours. Making the list draws nothing: a
 * model is built when the function held in an ItemSpec is called. The drawings share conventions:
 * y is up from the ground, negative z faces the camera, and a Sides call holds for the shapes
 * after it until the next one.
 */
#include "content/items/FloorItems.h"
#include "content/items/ItemShapes.h"
#include "content/kit/Palette.h"

// Therapy, music, art, the brain scan, sleep and the coffee shop.
namespace velmora::content {
namespace {

using namespace palette;

// Several of these colours tie a finished item to its ingredient, so a change here recolours both.
// kMintLeaf, for one, paints the green sleeping tablet and the jar it is made from.
constexpr Color kVinylBlack = Color::Hex(0x2A2733);
constexpr Color kChocolate = Color::Hex(0x6B3E26);
constexpr Color kDough = Color::Hex(0xE8B46A);
constexpr Color kStrawberry = Color::Hex(0xF26D8F);
constexpr Color kCoffee = Color::Hex(0x5A3522);
constexpr Color kHoney = Color::Hex(0xF2B33D);
constexpr Color kMintLeaf = Color::Hex(0x5FCB8A);
constexpr Color kMoon = Color::Hex(0xF5EFC8);

/// A jar of herbal medicine with a flower on its lid.
Model HerbalJar() {
    return Model()
        .Sides(12)
        .Lathe({{0, 0}, {0.16f, 0}, {0.17f, 0.05f}, {0.17f, 0.26f}, {0.13f, 0.3f}}, kLavender)
        .Cylinder(0.14f, 0.07f, kWood, {0, 0.33f, 0})
        .RoundRect({0.2f, 0.13f}, 0.03f, kWhite, {0, 0.15f, -0.172f}, kToCamera)
        .Sides(6)
        .Sphere(0.035f, kYellow, {0, 0.4f, 0})
        .Ellipsoid({0.05f, 0.02f, 0.03f}, kPink, {0.06f, 0.39f, 0})
        .Ellipsoid({0.05f, 0.02f, 0.03f}, kPink, {-0.06f, 0.39f, 0})
        .Ellipsoid({0.03f, 0.02f, 0.05f}, kPink, {0, 0.39f, -0.06f})
        .Ellipsoid({0.03f, 0.02f, 0.05f}, kPink, {0, 0.39f, 0.06f});
}

/// A bunch of flowers tied with a ribbon.
Model Bouquet() {
    // The calls below change this model in place, so their results can be dropped.
    Model model;
    model.Sides(5);
    const Color petals[] = {kPink, kYellow, kLavender, kWhite, kOrange};
    // The count must match the number of petal colours, because the index reads straight from that
    // array.
    for (int flower = 0; flower < 5; ++flower) {
        // The heads spread evenly from -0.12 to 0.12 while the stems share one foot at the origin,
        // which gives the fan.
        const float x = -0.12f + 0.06f * static_cast<float>(flower);
        // Odd flowers stand higher: flowers 1 and 3 reach 0.37, the others 0.32, so neighbouring
        // heads don't line up.
        const float top = 0.32f + 0.05f * static_cast<float>(flower % 2);
        model.Rod({0, 0, 0}, {x, top, 0}, 0.012f, kLeaf)
            .Sphere(0.055f, petals[flower], {x, top, 0})
            .Sphere(0.022f, kYellow, {x, top, -0.045f});
    }
    // At the ribbon's upper edge, y 0.13, the outermost stem is 0.12 * 0.13 / 0.32 = 0.049 from
    // the middle, just inside the 0.05 radius. A wider fan needs a wider ribbon.
    return model.Sides(8).Cylinder(0.05f, 0.06f, kPurple, {0, 0.1f, 0});
}

/// A water jug with a handle.
Model WaterJug() {
    // The wall is translucent so that the water inside shows. The water's radius of 0.13 stays
    // under the wall's 0.14 at the foot, which keeps the two surfaces apart.
    return Model()
        .Sides(10)
        .Lathe({{0, 0}, {0.14f, 0}, {0.16f, 0.18f}, {0.12f, 0.32f}, {0.1f, 0.36f}}, kSky.WithAlpha(0.75f))
        .Sides(5)
        .Tube({{0.12f, 0.3f, 0}, {0.22f, 0.26f, 0}, {0.2f, 0.1f, 0}, {0.14f, 0.08f, 0}}, 0.022f, kWhite)
        .Sides(10)
        .Cylinder(0.13f, 0.12f, Color::Hex(0x6FC4F2), {0, 0.07f, 0});
}

/// A record standing on its edge, so that its label shows on a stack.
Model Record(Color label, Color rim) {
    // The vinyl's front face is at z -0.015, and the groove ring, label and hole follow at -0.017,
    // -0.018 and -0.02. These small steps keep flat layers from sharing a plane and flickering; a
    // new layer needs its own depth.
    return Model()
        .Sides(20)
        .Cylinder(0.22f, 0.03f, kVinylBlack, {0, 0.22f, 0}, kToCamera)
        .Ring(0.12f, 0.2f, Lighter(kVinylBlack, 0.15f), {0, 0.22f, -0.017f}, kToCamera)
        .Disc(0.08f, label, {0, 0.22f, -0.018f}, kToCamera)
        .Disc(0.012f, kInk, {0, 0.22f, -0.02f}, kToCamera)
        .Torus(0.215f, 0.012f, rim, {0, 0.22f, 0}, kToCamera)
        .Box({0.3f, 0.02f, 0.06f}, rim, {0, 0.01f, 0});
}

/// A box of labels, one of each colour.
Model LabelBox() {
    // The crate is the base model, and the labels are added to it at heights chosen by hand, so
    // they depend on the proportions of CrateShape.
    Model model = CrateShape(kCardboard);
    const Color colors[] = {kRed, kBlue, kYellow, kGreen};
    for (int sheet = 0; sheet < 4; ++sheet) {
        // The labels stand at x -0.15, -0.05, 0.05 and 0.15, centred on the crate, and lean so
        // that their faces can be seen.
        model.Sides(12).Cylinder(0.07f, 0.02f, colors[sheet], {-0.15f + 0.1f * static_cast<float>(sheet), 0.2f, 0},
                                 {-20, 0, 0});
    }
    return model;
}

/// Three sawn logs, bound together.
Model Logs() {
    Model model;
    model.Sides(8);
    // The upper log is about 0.189 from each lower one, a little more than two radii of 0.09, so
    // it nestles between them without cutting in.
    const Vec3 at[] = {{-0.1f, 0.08f, 0}, {0.1f, 0.08f, 0}, {0, 0.24f, 0}};
    for (const Vec3 log : at) {
        // A log is 0.34 long, so its front end is at z -0.17; the pale cut face goes 0.002 in
        // front of that to stay visible.
        model.Cylinder(0.09f, 0.34f, kWood, log, kToCamera)
            .Disc(0.07f, kCardboard, log + Vec3{0, 0, -0.172f}, kToCamera);
    }
    return model.Torus(0.18f, 0.012f, kRed, {0, 0.14f, 0}, kToCamera);
}

/// A rack of paint tubes.
Model PaintTubes() {
    Model model;
    // The rack's top is at 0.06, where the tubes begin: they are 0.22 tall and centred at 0.17.
    // Their caps start at 0.28, the tubes' upper end, so a change of height has to move the parts
    // above it too.
    model.Box({0.44f, 0.06f, 0.24f}, kWood, {0, 0.03f, 0});
    const Color colors[] = {kRed, kYellow, kBlue, kGreen, kPurple};
    for (int tube = 0; tube < 5; ++tube) {
        // A pitch of 0.08 against a tube width of 0.07 leaves a gap of 0.01 between neighbours.
        const float x = -0.16f + 0.08f * static_cast<float>(tube);
        model.Sides(8)
            .Cylinder(0.035f, 0.22f, colors[tube], {x, 0.17f, 0})
            .Cylinder(0.02f, 0.04f, kWhite, {x, 0.3f, 0});
    }
    return model;
}

/// A wooden paint box opened to its palette of colours.
Model PaintBox() {
    Model model;
    model.RoundBox({0.46f, 0.08f, 0.32f}, 0.02f, kWood, {0, 0.04f, 0})
        .RoundBox({0.46f, 0.3f, 0.04f}, 0.02f, kDarkWood, {0, 0.2f, 0.16f}, {-12, 0, 0});
    const Color colors[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    for (int well = 0; well < 6; ++well) {
        // Three columns by remainder, two rows by the test on the next line. Well 4 gets column 1,
        // so x is 0, and falls in the back row at z 0.06.
        const float x = -0.14f + 0.14f * static_cast<float>(well % 3);
        const float z = well < 3 ? -0.06f : 0.06f;
        // The box's top is at 0.08, so the paint lies 0.002 above it and isn't hidden by the wood.
        model.Sides(10).Disc(0.05f, colors[well], {x, 0.082f, z});
    }
    return model.Sides(5).Rod({-0.2f, 0.1f, -0.13f}, {0.2f, 0.1f, -0.13f}, 0.012f, kCream);
}

/// A painted canvas on its frame, standing on a small foot.
Model Canvas() {
    // The hill's outline is given relative to the canvas centre and ends exactly at its half size
    // of 0.2 by 0.16. The sun shares the hill's depth of -0.023, which works because the two don't
    // overlap; if they are moved together, one needs a different depth.
    return Model()
        .Box({0.44f, 0.36f, 0.04f}, kWood, {0, 0.22f, 0})
        .Rect({0.4f, 0.32f}, kWhite, {0, 0.22f, -0.021f}, kToCamera)
        .Polygon({{-0.2f, -0.16f}, {-0.05f, 0.05f}, {0.06f, -0.05f}, {0.2f, 0.1f}, {0.2f, -0.16f}}, kLeaf,
                 {0, 0.22f, -0.023f}, kToCamera)
        .Sides(10)
        .Disc(0.05f, kYellow, {0.1f, 0.32f, -0.023f}, kToCamera)
        .Box({0.3f, 0.04f, 0.1f}, kDarkWood, {0, 0.02f, 0});
}

/// A bundle of frame slats.
Model Slats() {
    Model model;
    for (int slat = 0; slat < 4; ++slat) {
        const int layer = slat / 2;  // Two layers of two.
        // The remainder picks both the shade and the side, the layer picks the height. Slat 3 is
        // plain wood at y 0.085 and z 0.04. The pitches of 0.055 and 0.08 exceed the slat's
        // thickness and width, so thin gaps separate them.
        model.Box({0.48f, 0.05f, 0.07f}, slat % 2 ? kWood : Lighter(kWood, 0.15f),
                  {0, 0.03f + 0.055f * static_cast<float>(layer), -0.04f + 0.08f * static_cast<float>(slat % 2)});
    }
    // The strap is wider and higher than the stack: the slats end at y 0.11 and z 0.075, the strap
    // at 0.125 and 0.09.
    return model.Box({0.04f, 0.13f, 0.18f}, kRed, {0, 0.06f, 0});
}

/// A roll of canvas cloth.
Model ClothRoll() {
    // The roll's radius equals its centre height, so it rests on the ground. The thin box is the
    // loose end of the cloth, lying flat towards the camera.
    return Model()
        .Sides(12)
        .Cylinder(0.12f, 0.44f, kCream, {0, 0.12f, 0}, kToRight)
        .Disc(0.04f, kDarkWood, {0.222f, 0.12f, 0}, kToRight)
        .Box({0.3f, 0.015f, 0.2f}, kCream, {0.05f, 0.008f, -0.12f});
}

/// A prescription on a clipboard whose clip is in the colour of its kind.
Model Clipboard(Color clip, Color stamp) {
    Model model;
    // Boxes take the board's lean of -10 directly. Rect and Disc lie flat when unrotated, so they
    // need -90 to stand up as well, hence -100. A new lean has to be changed in both forms.
    model.RoundBox({0.32f, 0.42f, 0.03f}, 0.02f, kWood, {0, 0.21f, 0}, {-10, 0, 0})
        .Rect({0.27f, 0.34f}, kWhite, {0, 0.2f, -0.02f}, {-100, 0, 0})
        .RoundBox({0.14f, 0.05f, 0.05f}, 0.015f, clip, {0, 0.41f, 0.03f}, {-10, 0, 0});
    // The lines of writing step down by 0.055, from y 0.32 to 0.155, which leaves the lower part
    // of the sheet for the stamp.
    for (int line = 0; line < 4; ++line) {
        model.Rect({0.18f, 0.018f}, kSlate,
                   {-0.02f, 0.32f - 0.055f * static_cast<float>(line), -0.04f + 0.01f * static_cast<float>(line)},
                   {-100, 0, 0});
    }
    return model.Sides(10).Disc(0.05f, stamp, {0.07f, 0.1f, -0.06f}, {-100, 0, 0});
}

/// A ream of paper.
Model PaperReam() {
    // The wrapper is 0.01 wider and deeper than the paper, so it stands 0.005 proud on the sides,
    // and the label lies 0.002 in front of it.
    return Model()
        .Box({0.42f, 0.16f, 0.3f}, kWhite, {0, 0.08f, 0})
        .Box({0.43f, 0.08f, 0.31f}, kSky, {0, 0.08f, 0})
        .Rect({0.14f, 0.05f}, kWhite, {0, 0.08f, -0.157f}, kToCamera);
}

/// A squat ink pot.
Model InkPot(Color ink) {
    // The pen starts at y 0.25, inside the cap that ends at 0.265, so no gap shows where it leaves
    // the pot.
    return Model()
        .Sides(12)
        .Lathe({{0, 0}, {0.17f, 0}, {0.18f, 0.12f}, {0.1f, 0.18f}, {0.07f, 0.2f}}, ink)
        .Cylinder(0.08f, 0.07f, kInk, {0, 0.23f, 0})
        .Sides(5)
        .Rod({0.02f, 0.25f, 0}, {0.16f, 0.45f, 0.02f}, 0.012f, kWhite);
}

/// A printer's ink cartridge.
Model Cartridge(Color ink) {
    // The ink colour appears on the front window and on the block on top, so the kind can be told
    // from either side.
    return Model()
        .RoundBox({0.34f, 0.22f, 0.2f}, 0.04f, kSlate, {0, 0.11f, 0})
        .RoundRect({0.26f, 0.12f}, 0.03f, ink, {0, 0.12f, -0.102f}, kToCamera)
        .Box({0.08f, 0.06f, 0.1f}, ink, {0, 0.25f, 0});
}

/// A round sleeping tablet with a moon on it; `dot` marks the coated kinds.
Model SleepTablet(Color tablet, Color moon) {
    // One closed outline: the first five points run down the outer edge, the last three come back
    // up the inner edge. At the middle the edges are at -0.1 and -0.04, so the moon is 0.06 thick
    // there. Reordering the points would make the outline cross itself.
    const std::vector<Vec2> crescent = {{0.02f, 0.1f},  {-0.06f, 0.07f},  {-0.1f, 0},  {-0.06f, -0.07f},
                                        {0.02f, -0.1f}, {-0.02f, -0.05f}, {-0.04f, 0}, {-0.02f, 0.05f}};
    return Model()
        .Sides(16)
        .RoundCylinder(0.2f, 0.12f, 0.04f, tablet, {0, 0.06f, 0})
        .Polygon(crescent, moon, {0.02f, 0.122f, 0})
        .Extrude(StarOutline(0.035f), 0.01f, moon, {0.08f, 0.123f, 0.06f});
}

/// A jar of honey or of mint leaves.
Model LidJar(Color contents, Color lid) {
    // The contents' colour is given to the jar's wall itself, so there is no separate filling to
    // keep in step.
    return Model()
        .Sides(12)
        .Lathe({{0, 0}, {0.15f, 0}, {0.16f, 0.04f}, {0.16f, 0.26f}, {0.12f, 0.3f}}, contents)
        .Cylinder(0.13f, 0.06f, lid, {0, 0.32f, 0})
        .Box({0.2f, 0.1f, 0.01f}, kWhite, {0, 0.15f, -0.16f});
}

/// A bottle of milk.
Model MilkJug() {
    // A profile of two points away from the axis turns into an open band. Its radii and heights
    // are set by hand to go round the shape BottleShape returns, so a change there calls for new
    // numbers here.
    return BottleShape(kWhite, kSky).Lathe({{0.171f, 0.23f}, {0.168f, 0.27f}}, kBlue);
}

// Dough and icing are two rings of the same radius. The icing is thinner but raised by 0.02, so
// its top reaches 0.17 against the dough's 0.16 and it shows on the upper side, while the dough
// stays bare below.
Model Donut(Color icing, Color sprinkles) {
    Model model;
    model.Sides(16).Torus(0.16f, 0.08f, kDough, {0, 0.08f, 0}).Torus(0.16f, 0.07f, icing, {0, 0.1f, 0});
    // These are positions on the ground plane, with y used as depth. They lie between about 0.156
    // and 0.168 from the centre, close to the ring's radius of 0.16, so the sprinkles land on its
    // crest and not in the hole.
    const Vec2 dots[] = {{0.16f, 0}, {-0.12f, 0.1f}, {0.05f, -0.16f}, {-0.1f, -0.12f}, {0.1f, 0.13f}};
    for (const Vec2 dot : dots) model.Sides(4).Box({0.04f, 0.015f, 0.015f}, sprinkles, {dot.x, 0.17f, dot.y});
    return model;
}

/// A basket of strawberries.
Model StrawberryBasket() {
    Model model = CrateShape(kCream);
    // Three berries in front and two behind, set in the gaps; the second coordinate is used as
    // depth.
    const Vec2 berries[] = {{-0.12f, -0.06f}, {0, -0.06f}, {0.12f, -0.06f}, {-0.06f, 0.06f}, {0.06f, 0.06f}};
    for (const Vec2 berry : berries) {
        // The cone is turned by 180 degrees, which brings its wide end up and its tip down.
        model.Sides(8)
            .Cone(0.06f, 0.02f, 0.1f, kStrawberry, {berry.x, 0.22f, berry.y}, {180, 0, 0})
            .Disc(0.04f, kLeaf, {berry.x, 0.225f, berry.y});
    }
    return model;
}

/// A take-away cup of coffee with its lid and sleeve.
Model CoffeeCup() {
    // The sleeve has to follow the cup's slope. Between y 0.12 and 0.24 the cup's radius grows
    // from 0.133 to 0.147, and the sleeve's from 0.135 to 0.15, so it hugs the cup from just
    // outside.
    return Model()
        .Sides(12)
        .Cone(0.12f, 0.16f, 0.36f, kWhite, {0, 0.18f, 0})
        .Cone(0.135f, 0.15f, 0.12f, kCardboard, {0, 0.18f, 0})
        .Cylinder(0.17f, 0.04f, kCoffee, {0, 0.38f, 0})
        .Sides(8)
        .Cylinder(0.03f, 0.03f, kCoffee, {0.08f, 0.41f, 0})
        .Extrude(HeartOutline(0.08f), 0.01f, kWhite, {0, 0.18f, -0.145f}, kToCamera);
}

}  // namespace

// Entries are plain aggregates in field order: kind, model function, then kIngredient where it
// applies; fields left out keep their defaults. The enumerators follow the spelling of
// MedicineType, so CofeCup or PrescriptionIngrdiant2 can't be respelled here alone.
std::vector<ItemSpec> Floor3Items() {
    using enum MedicineType;
    // The vector is filled from an initializer list, which copies its elements, so an ItemSpec has
    // to stay copyable.
    return {
        {TherapyMedicine, HerbalJar},
        {TherapyIngridiant1, Bouquet, kIngredient},
        {TherapyIngridiant2, WaterJug, kIngredient},

        {Vinyl, [] { return Record(kWhite, kSlate); }},
        {VinylBlue, [] { return Record(kBlue, kSky); }},
        {VinylOrange, [] { return Record(kOrange, kYellow); }},
        {VinylIngridiant1, [] { return SackShape(kCardboard, kVinylBlack); }, kIngredient},
        {VinylIngridiant2, LabelBox, kIngredient},

        {PaintSetIngridiant1, Logs, kIngredient},
        {PaintSetIngridiant2, PaintTubes, kIngredient},
        {PaintSet, PaintBox},
        {PaintCanvas, Canvas},
        {PaintCanvasIngridiant1, Slats, kIngredient},
        {PaintCanvasIngridiant2, ClothRoll, kIngredient},

        {Prescription, [] { return Clipboard(kSilver, kRed); }},
        {PrescriptionBlue, [] { return Clipboard(kBlue, kBlue); }},
        {PrescriptionPurple, [] { return Clipboard(kPurple, kPurple); }},
        {PrescriptionIngridiant1, PaperReam, kIngredient},
        {PrescriptionIngrdiant2, [] { return InkPot(kInk); }, kIngredient},
        {PrescriptionBlueIngridiant, [] { return Cartridge(kBlue); }, kIngredient},
        {PrescriptionPurpleIngridiant, [] { return InkPot(kPurple); }, kIngredient},

        {SleepingPill, [] { return SleepTablet(kMoon, kNavy); }},
        {SleepingGreenPill, [] { return SleepTablet(kMintLeaf, kWhite); }},
        {SleepingYellowPill, [] { return SleepTablet(kHoney, kWhite); }},
        {SleepingPillIngridiant1, [] { return SackShape(kLavender, kPurple); }, kIngredient},
        {SleepingPillIngridiant2, MilkJug, kIngredient},
        {SleepingGreenPillIngridiant, [] { return LidJar(kMintLeaf, kWhite); }, kIngredient},
        {SleepingYellowPillIngridiant, [] { return LidJar(kHoney, kWood); }, kIngredient},

        {DonutChocolate, [] { return Donut(kChocolate, kWhite); }},
        {DonutStrawberry, [] { return Donut(kStrawberry, kYellow); }},
        {DonutChocolateIngridiant, [] { return SackShape(kCream, kChocolate); }, kIngredient},
        {DonutStrawberryIngridiant, StrawberryBasket, kIngredient},
        {CofeCup, CoffeeCup},
        {CoffeBeansIngridiant, [] { return CanisterShape(kCoffee, kCream); }, kIngredient},
    };
}

}  // namespace velmora::content
