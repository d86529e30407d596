/*
 * Draws a floor's items and returns them as a list of kinds with model functions, and offers one
 * of the drawings, the fruit basket, as a finished mesh. Drawing is put off: the list holds
 * functions, and the holder calls them when a model is wanted. Swaddled babies take another path,
 * through a helper that also sets their slots and a step to run on the finished object. The basket
 * mesh is built on first request and then reused. In the drawings y is up from the ground,
 * negative z faces the camera, and a Sides call lasts until the next one.
 */
#include "content/items/FloorItems.h"
#include "content/items/ItemShapes.h"
#include "content/kit/Palette.h"
#include "content/rooms/Rooms.h"

// The children's ward, the dentist, the ultrasound, the birth ward and the cafeteria.
namespace velmora::content {
namespace {

using namespace palette;

// Some colours link an item to what it is made from: kFur serves the teddy and the fur roll,
// kFormula the bottle's milk and the powder tin, kCrystalRose the second crystal and its gems. A
// change recolours both sides.
constexpr Color kFur = Color::Hex(0xB9824F);
constexpr Color kSkin = Color::Hex(0xF6C9A4);
constexpr Color kBun = Color::Hex(0xE9A84E);
constexpr Color kPatty = Color::Hex(0x7A4630);
constexpr Color kLettuce = Color::Hex(0x8FD45A);
constexpr Color kFried = Color::Hex(0xD98B3A);
constexpr Color kJuice = Color::Hex(0xFFB02E);
constexpr Color kCarrot = Color::Hex(0xFF8A2A);
constexpr Color kCrystalLilac = Color::Hex(0xC7A6FF);
constexpr Color kCrystalRose = Color::Hex(0xFF9FD0);
constexpr Color kFormula = Color::Hex(0xFFF3D6);

/// A card of three chewable bears under a clear blister.
Model GummyCard(Color gummy) {
    Model model;
    // The card's top is at 0.04, which is where the domes below begin, so its thickness and their
    // height change together.
    model.RoundBox({0.46f, 0.04f, 0.3f}, 0.02f, kWhite, {0, 0.02f, 0})
        .Box({0.44f, 0.01f, 0.05f}, gummy, {0, 0.045f, 0.11f});
    for (int bear = 0; bear < 3; ++bear) {
        // Bears sit at x -0.14, 0 and 0.14, centred on the card.
        const float x = -0.14f + 0.14f * static_cast<float>(bear);
        // Belly, head and two ears are placed relative to x, so a bear moves as a whole. The dome
        // is translucent to let it show.
        model.Sides(10)
            .Dome({0.06f, 0.05f, 0.07f}, kGlass.WithAlpha(0.45f), {x, 0.04f, -0.02f})
            .Sides(8)
            .Ellipsoid({0.035f, 0.03f, 0.04f}, gummy, {x, 0.06f, -0.01f})
            .Sphere(0.025f, gummy, {x, 0.075f, -0.05f})
            .Sphere(0.011f, gummy, {x - 0.02f, 0.09f, -0.06f})
            .Sphere(0.011f, gummy, {x + 0.02f, 0.09f, -0.06f});
    }
    return model;
}

/// A tooth brush lying on a stand, its bristles up.
Model ToothBrushShape() {
    Model model;
    // The handle is a capsule turned by 90 degrees about z, which lays it along x, with the head
    // at its right end.
    model.Box({0.3f, 0.04f, 0.12f}, kSky, {0, 0.02f, 0})
        .Sides(8)
        .Capsule(0.03f, 0.36f, kTeal, {-0.03f, 0.08f, 0}, {0, 0, 90})
        .RoundBox({0.1f, 0.03f, 0.05f}, 0.01f, kWhite, {0.18f, 0.08f, 0});
    for (int tuft = 0; tuft < 4; ++tuft) {
        // Tufts run from x 0.145 to 0.211. Their pitch of 0.022 is slightly less than their width
        // of 0.024, so they read as one row, and they start at y 0.09, a little inside the head,
        // which leaves no gap beneath.
        model.Sides(5).Cylinder(0.012f, 0.06f, kWhite, {0.145f + 0.022f * static_cast<float>(tuft), 0.12f, 0});
    }
    // The mint block covers most of the last tuft and is slightly taller than the white ones,
    // 0.065 against 0.06, so its colour comes out on top.
    return model.Box({0.02f, 0.065f, 0.05f}, kMint, {0.21f, 0.12f, 0});
}

/// A tube of tooth paste standing on its cap.
Model PasteTube() {
    // The parts are stacked end to end: the cap ends at 0.08, where the body starts, and the body
    // ends at 0.3, where the crimp starts. Changing one height means moving what stands above it.
    return Model()
        .Sides(10)
        .Cylinder(0.07f, 0.08f, kWhite, {0, 0.04f, 0})
        .Cone(0.11f, 0.12f, 0.22f, kWhite, {0, 0.19f, 0})
        .Box({0.25f, 0.04f, 0.06f}, kWhite, {0, 0.32f, 0})
        .Box({0.2f, 0.08f, 0.01f}, kBlue, {0, 0.2f, -0.12f}, {-8, 0, 0})
        .Box({0.1f, 0.03f, 0.012f}, kRed, {0, 0.26f, -0.125f}, {-8, 0, 0});
}

/// A thermometer in its cradle, the red bulb at one end.
Model Thermometer() {
    // The white tube is opaque, so the red column is moved forward to show: its front is at z
    // -0.044, while the tube's is at -0.035. The bulb's radius of 0.045 is larger than the tube's,
    // so it swells out around the end.
    return Model()
        .RoundBox({0.46f, 0.05f, 0.14f}, 0.02f, kSky, {0, 0.025f, 0})
        .Sides(8)
        .Capsule(0.035f, 0.36f, kWhite, {0.02f, 0.09f, 0}, {0, 0, 90})
        .Capsule(0.014f, 0.22f, kRed, {0.05f, 0.09f, -0.03f}, {0, 0, 90})
        .Sphere(0.045f, kRed, {-0.18f, 0.09f, 0})
        .Box({0.08f, 0.05f, 0.01f}, kInk, {0.12f, 0.09f, -0.036f});
}

/// A toy cube with a coloured letter on each face that shows.
Model LetterBlock() {
    // Panels are put on the front, the top and the right side; the other faces stay plain wood.
    // The cube's half size is 0.16, so panels at 0.162 lie just outside the wood, and the star and
    // cross a little further out again.
    return Model()
        .RoundBox({0.32f, 0.32f, 0.32f}, 0.04f, kWood, {0, 0.16f, 0})
        .RoundRect({0.24f, 0.24f}, 0.03f, kRed, {0, 0.16f, -0.162f}, kToCamera)
        .Extrude(StarOutline(0.07f), 0.01f, kYellow, {0, 0.16f, -0.17f}, kToForward)
        .RoundRect({0.24f, 0.24f}, 0.03f, kBlue, {0, 0.322f, 0})
        .Cross(0.1f, kWhite, {0, 0.325f, 0})
        .RoundRect({0.24f, 0.24f}, 0.03f, kGreen, {0.162f, 0.16f, 0}, {0, 0, -90});
}

/// A crate of blank wooden cubes.
Model BlankCubes() {
    Model model = CrateShape(kDarkWood);
    for (int cube = 0; cube < 3; ++cube) {
        // The index sets both place and turn: cube 2 stands at x 0.13, turned by 40 degrees, so
        // the cubes look tossed in instead of lined up.
        model.RoundBox({0.11f, 0.11f, 0.11f}, 0.015f, kWood, {-0.13f + 0.13f * static_cast<float>(cube), 0.24f, 0},
                       {0, 20.0f * static_cast<float>(cube), 0});
    }
    return model;
}

/// Three tins of toy paint.
Model PaintTins() {
    Model model;
    // The colour's index is also the tin's place, so the loop's count has to match this array.
    const Color colors[] = {kRed, kBlue, kYellow};
    for (int tin = 0; tin < 3; ++tin) {
        const float x = -0.14f + 0.14f * static_cast<float>(tin);
        // The paint's surface is at 0.201, just over the tin's top of 0.2. The same colour is
        // repeated on the label, so it can be told from the front as well.
        model.Sides(12)
            .Cylinder(0.07f, 0.2f, kSilver, {x, 0.1f, 0})
            .Disc(0.065f, colors[tin], {x, 0.201f, 0})
            .Box({0.11f, 0.08f, 0.01f}, colors[tin], {x, 0.1f, -0.07f});
    }
    return model;
}

/// A sitting teddy bear with a bow.
Model Teddy() {
    // Paired parts mirror each other in x, so a change to one eye, ear, arm or foot belongs to its
    // twin too. Face parts are fitted to the head by hand: at an eye's place the head's surface is
    // about 0.098 in front of its centre, and the eye's centre is at 0.095, so it is half sunk in.
    // Moving or resizing the head means moving them all.
    return Model()
        .Sides(12)
        .Ellipsoid({0.14f, 0.15f, 0.12f}, kFur, {0, 0.15f, 0})
        .Ellipsoid({0.08f, 0.07f, 0.06f}, Lighter(kFur, 0.4f), {0, 0.13f, -0.08f})
        .Sphere(0.11f, kFur, {0, 0.36f, 0})
        .Ellipsoid({0.05f, 0.04f, 0.04f}, Lighter(kFur, 0.4f), {0, 0.34f, -0.09f})
        .Sphere(0.015f, kInk, {0, 0.355f, -0.13f})
        .Sphere(0.012f, kInk, {-0.04f, 0.39f, -0.095f})
        .Sphere(0.012f, kInk, {0.04f, 0.39f, -0.095f})
        .Sphere(0.04f, kFur, {-0.08f, 0.46f, 0})
        .Sphere(0.04f, kFur, {0.08f, 0.46f, 0})
        .Ellipsoid({0.04f, 0.07f, 0.04f}, kFur, {-0.14f, 0.19f, -0.03f}, {0, 0, -30})
        .Ellipsoid({0.04f, 0.07f, 0.04f}, kFur, {0.14f, 0.19f, -0.03f}, {0, 0, 30})
        .Ellipsoid({0.05f, 0.04f, 0.07f}, kFur, {-0.08f, 0.04f, -0.08f})
        .Ellipsoid({0.05f, 0.04f, 0.07f}, kFur, {0.08f, 0.04f, -0.08f})
        .Sides(8)
        .Torus(0.03f, 0.015f, kPink, {-0.04f, 0.27f, -0.08f}, kToCamera)
        .Torus(0.03f, 0.015f, kPink, {0.04f, 0.27f, -0.08f}, kToCamera);
}

/// A roll of fur cloth.
Model FurRoll() {
    // The cloth ends at x -0.22. The paler end disc at -0.221 and the core at -0.222 are each a
    // step further out, so they don't share a plane. The 90 degree turn about z makes them face
    // left.
    return Model()
        .Sides(14)
        .Cylinder(0.13f, 0.44f, kFur, {0, 0.13f, 0}, kToRight)
        .Disc(0.13f, Lighter(kFur, 0.3f), {-0.221f, 0.13f, 0}, {0, 0, 90})
        .Disc(0.04f, kDarkWood, {-0.222f, 0.13f, 0}, {0, 0, 90});
}

/// A bag of stuffing, fluffed over its top.
Model Stuffing() {
    Model model = SackShape(kSky, kWhite);
    // The puffs sit at heights around 0.5 that are meant for the mouth of SackShape, so they need
    // new numbers if the sack's height changes.
    const Vec3 puffs[] = {{-0.08f, 0.48f, 0}, {0.08f, 0.47f, 0.03f}, {0, 0.52f, -0.05f}};
    for (const Vec3 puff : puffs) model.Sides(8).Sphere(0.07f, kWhite, puff);
    return model;
}

/// A jar of vitamins with the letter's colour on its cap and label, and a tablet on top.
Model VitaminJar(Color vitamin) {
    // The tablet rests exactly on the lid: the lid ends at 0.385, and the tablet's centre is one
    // radius of 0.035 above that. It takes a lighter tint so that it stands out from the lid of
    // the same colour.
    return Model()
        .Sides(12)
        .Lathe({{0, 0}, {0.15f, 0}, {0.16f, 0.04f}, {0.16f, 0.28f}, {0.12f, 0.32f}}, kWhite)
        .Cylinder(0.13f, 0.07f, vitamin, {0, 0.35f, 0})
        .RoundRect({0.2f, 0.16f}, 0.03f, vitamin, {0, 0.15f, -0.162f}, kToCamera)
        .Extrude(StarOutline(0.05f), 0.01f, kWhite, {0, 0.15f, -0.17f}, kToForward)
        .Capsule(0.035f, 0.1f, Lighter(vitamin, 0.3f), {0, 0.42f, 0}, {0, 0, 90});
}

/// A crate heaped with round fruit or vegetables.
Model Produce(Color fruit, Color leaf) {
    Model model = CrateShape(kWood);
    // Three in front and two behind, with y used as depth. Neighbours in a row are about 0.12
    // apart, less than the fruit's width of 0.14, so they press into each other and look heaped.
    const Vec2 heap[] = {{-0.12f, -0.06f}, {0, -0.07f}, {0.12f, -0.06f}, {-0.06f, 0.06f}, {0.06f, 0.06f}};
    for (const Vec2 spot : heap) {
        model.Sides(8).Sphere(0.07f, fruit, {spot.x, 0.24f, spot.y}).Disc(0.025f, leaf, {spot.x, 0.305f, spot.y});
    }
    return model;
}

/// A crate of carrots, tops out.
Model Carrots() {
    Model model = CrateShape(kWood);
    for (int carrot = 0; carrot < 4; ++carrot) {
        // Four carrots at a pitch of 0.1, from -0.15 to 0.15.
        const float x = -0.15f + 0.1f * static_cast<float>(carrot);
        // The root is tipped by 70 degrees about z so that it lies almost flat, while the leaves
        // stay upright, a little to the left of its middle.
        model.Sides(8)
            .Cone(0.045f, 0.01f, 0.26f, kCarrot, {x, 0.2f, 0}, {0, 0, 70})
            .Cone(0.02f, 0.04f, 0.08f, kLeaf, {x - 0.02f, 0.26f, 0});
    }
    return model;
}

/// A folded blanket, with stars of its second colour.
Model FoldedBlanket(Color cloth, Color stars) {
    // Layers are 0.09 thick but set 0.085 apart, so they overlap by 0.005 and no slit shows
    // between them. The middle one is lighter, which makes the folds readable. The top is at 0.26,
    // and the two upper stars are centred just above it; the third star goes on the front.
    return Model()
        .Slab({0.46f, 0.09f, 0.34f}, 0.04f, cloth, {0, 0.045f, 0})
        .Slab({0.46f, 0.09f, 0.34f}, 0.04f, Lighter(cloth, 0.15f), {0, 0.13f, 0})
        .Slab({0.46f, 0.09f, 0.34f}, 0.04f, cloth, {0, 0.215f, 0})
        .Extrude(StarOutline(0.05f), 0.01f, stars, {-0.1f, 0.265f, 0})
        .Extrude(StarOutline(0.04f), 0.01f, stars, {0.1f, 0.265f, 0.06f})
        .Extrude(StarOutline(0.03f), 0.01f, stars, {0.06f, 0.16f, -0.172f}, kToForward);
}

/// A roll of soft cloth.
Model ClothBolt(Color cloth) {
    // The wooden core is 0.5 long against the cloth's 0.46, so 0.02 of it sticks out at both ends.
    return Model()
        .Sides(12)
        .Cylinder(0.11f, 0.46f, cloth, {0, 0.11f, 0}, kToRight)
        .Cylinder(0.025f, 0.5f, kWood, {0, 0.11f, 0}, kToRight);
}

/// A swaddled baby: the blanket wraps all but the face and the cap.
Model SwaddledBaby(Color blanket) {
    // The head is at the left end. The hood reaches z -0.13 and the face -0.15, so the face pushes
    // out through the hood while the rest of its sphere stays covered. Eyes and mouth are placed
    // on the face by hand and have to move with it. Hood and band are tints of the blanket's
    // colour, so one argument recolours the whole wrap.
    return Model()
        .Sides(12)
        .Capsule(0.13f, 0.3f, blanket, {0.04f, 0.13f, 0}, {0, 0, 90})
        .Ellipsoid({0.15f, 0.14f, 0.13f}, Lighter(blanket, 0.2f), {-0.12f, 0.16f, 0})
        .Sphere(0.09f, kSkin, {-0.15f, 0.18f, -0.06f})
        .Dome({0.09f, 0.06f, 0.09f}, kWhite, {-0.16f, 0.23f, -0.04f})
        .Sphere(0.012f, kInk, {-0.18f, 0.19f, -0.14f})
        .Sphere(0.012f, kInk, {-0.12f, 0.19f, -0.14f})
        .Sphere(0.014f, kPink, {-0.15f, 0.16f, -0.145f})
        .Torus(0.13f, 0.02f, Darker(blanket, 0.15f), {0.1f, 0.13f, 0}, {0, 0, 90});
}

/// A baby's bottle of milk with its teat.
Model FeedingBottle() {
    // The milk is narrower than the translucent bottle, 0.09 against 0.1, and ends at 0.22 of its
    // 0.3 height, which leaves an empty space on top. The teat starts at 0.35, where the collar
    // ends.
    return Model()
        .Sides(12)
        .Cylinder(0.1f, 0.3f, kGlass.WithAlpha(0.6f), {0, 0.15f, 0})
        .Cylinder(0.09f, 0.22f, kFormula, {0, 0.11f, 0})
        .Cylinder(0.108f, 0.06f, kPink, {0, 0.32f, 0})
        .Dome({0.06f, 0.1f, 0.06f}, Color::Hex(0xF2C26B), {0, 0.35f, 0})
        .Torus(0.1f, 0.012f, kSky, {0, 0.08f, 0})
        .Torus(0.1f, 0.012f, kSky, {0, 0.2f, 0});
}

/// A tin of milk powder with its scoop.
Model FormulaTin() {
    // The lid is 0.005 wider than the tin, so it covers the wall where they overlap. The scoop's
    // handle starts at 0.35, just over the lid's top of 0.345, and rises to the right.
    return Model()
        .Sides(14)
        .Cylinder(0.15f, 0.3f, kFormula, {0, 0.15f, 0})
        .Cylinder(0.155f, 0.05f, kBlue, {0, 0.32f, 0})
        .RoundRect({0.16f, 0.12f}, 0.03f, kSky, {0, 0.15f, -0.152f}, kToCamera)
        .Extrude(HeartOutline(0.06f), 0.01f, kPink, {0, 0.15f, -0.16f}, kToForward)
        .Sides(6)
        .Rod({0.05f, 0.35f, 0}, {0.16f, 0.42f, 0}, 0.015f, kWhite);
}

/// A folded diaper with its tabs.
Model FoldedDiaper() {
    // The pad's edge is at x 0.2 and the tabs reach 0.24, so 0.04 of each shows beyond it.
    return Model()
        .Slab({0.4f, 0.12f, 0.3f}, 0.05f, kWhite, {0, 0.06f, 0})
        .RoundBox({0.3f, 0.04f, 0.1f}, 0.02f, kSky, {0, 0.125f, 0})
        .Box({0.06f, 0.02f, 0.08f}, kYellow, {-0.21f, 0.1f, 0})
        .Box({0.06f, 0.02f, 0.08f}, kYellow, {0.21f, 0.1f, 0})
        .Extrude(StarOutline(0.035f), 0.01f, kPink, {0, 0.06f, -0.152f}, kToForward);
}

/// A bale of cotton, tied.
Model CottonBale() {
    // Both straps are 0.01 larger than the bale in the directions they go round, which leaves them
    // 0.005 outside the cotton; at equal size their faces would coincide with it.
    return Model()
        .RoundBox({0.4f, 0.3f, 0.3f}, 0.1f, kWhite, {0, 0.15f, 0})
        .Box({0.41f, 0.31f, 0.03f}, kCardboard, {0, 0.15f, 0})
        .Box({0.03f, 0.31f, 0.31f}, kCardboard, {0, 0.15f, 0});
}

/// A faceted crystal pill in a little dish.
Model CrystalShape(Color crystal, float size) {
    // Two cones meet base to base. The lower tip stands on the dish at 0.04 for whatever size is
    // given, since the other terms scale with it. At size 1 the lower cone ends at 0.18 and the
    // upper starts at 0.15, an overlap that closes the seam, and the top is at 0.37; at 1.3 it is
    // at about 0.47. The dish itself doesn't scale.
    return Model()
        .Sides(12)
        .Cylinder(0.16f, 0.04f, kSilver, {0, 0.02f, 0})
        .Sides(6)
        .Cone(0.11f * size, 0.0f, 0.22f * size, crystal, {0, 0.04f + 0.22f * size, 0})
        .Cone(0.0f, 0.11f * size, 0.14f * size, Darker(crystal, 0.15f), {0, 0.04f + 0.07f * size, 0})
        .Sides(4)
        .Sphere(0.02f, kWhite, {0.03f, 0.04f + 0.25f * size, -0.04f});
}

/// A box of rough gems.
Model GemBox(Color gem) {
    Model model = CrateShape(kNavy);
    const Vec2 heap[] = {{-0.1f, -0.04f}, {0.04f, -0.06f}, {0.13f, 0.05f}, {-0.03f, 0.07f}};
    // Five sides leave the spheres coarse and angular, which is what makes them look like rough
    // stones; more sides would turn them into balls.
    for (const Vec2 spot : heap) model.Sides(5).Sphere(0.06f, gem, {spot.x, 0.23f, spot.y});
    return model;
}

/// A glass of orange juice with a straw and a slice on its rim.
Model JuiceGlass() {
    // The juice has to stay inside the glass over its whole height. At the juice's surface, y
    // 0.31, the glass has a radius of about 0.136 and the juice 0.125. The yellow disc lies just
    // beyond the outer face of the orange slice and is tilted by the same 80 degrees, so the two
    // must be turned together.
    return Model()
        .Sides(12)
        .Cone(0.11f, 0.14f, 0.36f, kGlass.WithAlpha(0.55f), {0, 0.18f, 0})
        .Cone(0.1f, 0.125f, 0.3f, kJuice, {0, 0.16f, 0})
        .Sides(6)
        .Rod({0.03f, 0.2f, 0}, {0.08f, 0.48f, 0}, 0.014f, kPink)
        .Sides(10)
        .Cylinder(0.07f, 0.02f, kOrange, {-0.12f, 0.36f, 0}, {0, 0, 80})
        .Disc(0.06f, kYellow, {-0.131f, 0.36f, 0}, {0, 0, 80});
}

/// A burger in its bun.
Model Burger() {
    // Layers are stacked by hand, each starting at or slightly below the end of the one beneath:
    // bun to 0.07, patty to 0.13, lettuce to about 0.145, cheese to 0.156, then the dome from
    // 0.155. A thicker layer means raising those above it, seeds included. The lettuce is the
    // widest, so its edge shows all round.
    return Model()
        .Sides(14)
        .RoundCylinder(0.17f, 0.07f, 0.03f, kBun, {0, 0.035f, 0})
        .RoundCylinder(0.18f, 0.06f, 0.03f, kPatty, {0, 0.1f, 0})
        .Cylinder(0.19f, 0.015f, kLettuce, {0, 0.137f, 0})
        .Cylinder(0.175f, 0.012f, kYellow, {0, 0.15f, 0})
        .Dome({0.17f, 0.12f, 0.17f}, kBun, {0, 0.155f, 0})
        .Sides(5)
        .Sphere(0.012f, kCream, {-0.05f, 0.265f, -0.05f})
        .Sphere(0.012f, kCream, {0.06f, 0.26f, 0.02f})
        .Sphere(0.012f, kCream, {0, 0.27f, 0.04f});
}

/// Fried chicken legs on a plate.
Model ChickenPlate() {
    Model model;
    model.Sides(16).Cylinder(0.22f, 0.03f, kWhite, {0, 0.015f, 0});
    for (int leg = 0; leg < 2; ++leg) {
        // The legs lie at z -0.06 and 0.06, on either side of the plate's middle.
        const float z = -0.06f + 0.12f * static_cast<float>(leg);
        // The meat of the second leg is turned by 15 degrees so that the pair doesn't look copied.
        // The bone runs on into the meat, which hides where it begins.
        model.Sides(10)
            .Ellipsoid({0.12f, 0.07f, 0.07f}, kFried, {-0.03f, 0.09f, z}, {0, 15.0f * static_cast<float>(leg), 0})
            .Sides(6)
            .Rod({0.07f, 0.08f, z}, {0.17f, 0.07f, z}, 0.02f, kCream)
            .Sphere(0.03f, kCream, {0.18f, 0.07f, z});
    }
    return model;
}

/// A chilled box of raw patties.
Model PattyBox() {
    Model model = CanisterShape(kSky, kWhite);
    // The patty's picture is placed by hand against the front of CanisterShape, so its depth of
    // -0.14 goes with that shape's size.
    return model.Sides(12).Cylinder(0.08f, 0.03f, Color::Hex(0xE37B7B), {0.06f, 0.2f, -0.14f}, kToCamera);
}

/// A tray of chicken under wrap.
Model ChickenTray() {
    Model model;
    model.RoundBox({0.44f, 0.08f, 0.32f}, 0.03f, kWhite, {0, 0.04f, 0});
    for (int piece = 0; piece < 3; ++piece) {
        model.Sides(8).Ellipsoid({0.07f, 0.05f, 0.1f}, Color::Hex(0xF4C1A8),
                                 {-0.13f + 0.13f * static_cast<float>(piece), 0.1f, 0});
    }
    // The film is a thin translucent sheet at y 0.15, the height of the pieces' tops, so it looks
    // stretched over them.
    return model.Box({0.44f, 0.01f, 0.32f}, kGlass.WithAlpha(0.35f), {0, 0.15f, 0});
}

/// Oranges and apples heaped in a wicker basket.
Model FruitBasket() {
    Model model;
    model.Sides(12).Lathe({{0, 0}, {0.18f, 0}, {0.22f, 0.16f}, {0.23f, 0.2f}}, kWood);
    // Places and colours are matched by index, so the two arrays and the loop's count must grow
    // together. The fourth piece, a green one at 0.3, lies on top of the others.
    const Vec3 fruit[] = {{-0.09f, 0.24f, 0}, {0.09f, 0.24f, 0.02f}, {0, 0.25f, -0.09f}, {0, 0.3f, 0.05f}};
    const Color colors[] = {kOrange, kRed, kOrange, kGreen};
    for (int piece = 0; piece < 4; ++piece) model.Sides(10).Sphere(0.08f, colors[piece], fruit[piece]);
    return model.Sides(6).Tube({{-0.2f, 0.2f, 0}, {-0.12f, 0.42f, 0}, {0.12f, 0.42f, 0}, {0.2f, 0.2f, 0}}, 0.02f,
                               kDarkWood);
}

/// A swaddled baby is carried in both arms, alone.
constexpr int kBabySlots = 3;

/// The baby wrapped in a blanket of that kind, who shows the skin it was born with.
ItemSpec Baby(MedicineType kind, MedicineType blanket, Color cloth) {
    // Both lambdas run after this function has returned, so they capture the colour and the
    // blanket's kind by value; references to the parameters would dangle. The blanket passed here
    // should be the kind whose cloth colour is given, since the model uses one and
    // AddSwaddledSkins the other.
    return {.kind = kind,
            .model = [cloth] { return SwaddledBaby(cloth); },
            .slots = kBabySlots,
            .extras = [blanket](GameObject& root) { AddSwaddledSkins(root, blanket); }};
}

}  // namespace

// The basket's mesh, centred on the origin instead of standing on the ground. It is built on the
// first call and kept for the rest of the program, and later calls return the same mesh; the
// language guarantees that threads arriving together still build it once.
MeshPtr FruitBasketModel() {
    static const MeshPtr basket = [] {
        const MeshPtr drawn = FruitBasket().Build();
        // The centre is known after a first build, so the basket is built twice: once to measure
        // it, then again with the drawn mesh moved back by its own centre. As drawn it stands at y
        // 0, so its foot ends up below zero.
        return Model().Add(*drawn, -drawn->bounds().center()).Build();
    }();
    return basket;
}

// The babies come from Baby, which fills in fields the braced entries leave at their defaults.
// Their second argument has to name the blanket listed above in the same colour: BlanketChildC
// goes with BlanketC, and both use kYellow.
std::vector<ItemSpec> Floor4Items() {
    using enum MedicineType;
    // Shapes without parameters are named directly and the rest wrapped in lambdas. The wrap is
    // also needed where a default argument is relied on, as with SpoolShape(kBlue), because a
    // function pointer doesn't carry defaults.
    return {
        {KidPill, [] { return GummyCard(kPink); }},
        {KidPillIngridiant1, [] { return SackShape(kWhite, kPink); }, kIngredient},
        {KidPillIngridiant2, [] { return BottleShape(kPink, kWhite); }, kIngredient},
        {KidPill1, [] { return GummyCard(kOrange); }},
        {KidPill1Ingridiant1, [] { return FlaskShape(kOrange, kWood); }, kIngredient},
        {KidPill2, [] { return GummyCard(kGreen); }},
        {KidPill2Ingridiant1, [] { return FlaskShape(kGreen, kWood); }, kIngredient},

        {ToothBrush, ToothBrushShape},
        {ToothPasta, PasteTube},
        {ToothPastaIngridient1, [] { return CanisterShape(kMint, kWhite); }, kIngredient},
        {ToothPastaIngridient2, [] { return FlaskShape(kSky, kWhite); }, kIngredient},
        {ToothBrushIngridient1, [] { return SpoolShape(kWhite, 0.16f); }, kIngredient},
        {ToothBrushIngridient2, [] { return Produce(kTeal, kWhite); }, kIngredient},
        {Termomiter, Thermometer},

        {LetterCube, LetterBlock},
        {LetterCubeIngridient1, BlankCubes, kIngredient},
        {LetterCubeIngridient2, PaintTins, kIngredient},
        {TeddyBear, Teddy},
        {TeddyBearIngridient1, FurRoll, kIngredient},
        {TeddyBearIngridient2, Stuffing, kIngredient},

        {VitaminA, [] { return VitaminJar(kOrange); }},
        {VitaminAIngridient1, Carrots, kIngredient},
        {VitaminAIngridient2, [] { return FlaskShape(kGold, kDarkWood); }, kIngredient},
        {VitaminB, [] { return VitaminJar(kRed); }},
        {VitaminBIngridient, [] { return Produce(kLeaf, kGreen); }, kIngredient},
        {VitaminC, [] { return VitaminJar(kYellow); }},
        {VitaminCIngridient, [] { return Produce(kOrange, kLeaf); }, kIngredient},

        {Blanket, [] { return FoldedBlanket(kSky, kWhite); }},
        {BlanketIngridient1, [] { return ClothBolt(kSky); }, kIngredient},
        {BlanketIngridient2, [] { return SpoolShape(kBlue); }, kIngredient},
        {BlanketB, [] { return FoldedBlanket(kPink, kWhite); }},
        {BlanketBIngridient, [] { return BottleShape(kPink, kPurple); }, kIngredient},
        {BlanketC, [] { return FoldedBlanket(kYellow, kOrange); }},
        {BlanketCIngridient, [] { return BottleShape(kYellow, kOrange); }, kIngredient},
        {BlanketD, [] { return FoldedBlanket(kMint, kTeal); }},
        {BlanketDIngridient, [] { return BottleShape(kMint, kTeal); }, kIngredient},
        {MilkBottle, FeedingBottle},
        {MilkBottleIngridient1, FormulaTin, kIngredient},
        {MilkBottleIngridient2, [] { return BottleShape(kSky, kBlue); }, kIngredient},
        Baby(BlanketChild, Blanket, kSky),
        Baby(BlanketChildB, BlanketB, kPink),
        Baby(BlanketChildC, BlanketC, kYellow),
        Baby(BlanketChildD, BlanketD, kMint),

        {JuiceCup, JuiceGlass},
        {Diaper, FoldedDiaper},
        {DiaperIngridient1, CottonBale, kIngredient},
        {DiaperIngridient2, [] { return ClothBolt(kWhite); }, kIngredient},
        {CrystalPill, [] { return CrystalShape(kCrystalLilac, 1); }},
        {CrystalPillIngridient1, [] { return SackShape(kWhite, kCrystalLilac); }, kIngredient},
        {CrystalPillIngridient2, [] { return FlaskShape(kLavender, kWhite); }, kIngredient},
        {CrystalPill2, [] { return CrystalShape(kCrystalRose, 1.3f); }},
        {CrystalPill2Ingridient, [] { return GemBox(kCrystalRose); }, kIngredient},

        {EateryBurger, Burger},
        {EateryChicken, ChickenPlate},
        {EateryBurgerIngridient, PattyBox, kIngredient},
        {EateryChickenIngridient, ChickenTray, kIngredient},
    };
}

}  // namespace velmora::content
