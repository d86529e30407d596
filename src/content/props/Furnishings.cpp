/*
 * Builds furniture, plants, floor decals and framed boards as models made of simple shapes, and
 * lists each in a Prop constant at the end. Builders take an accent colour, which some leave
 * unused, and put the front towards negative z. Pot and Leaves make up the plants, while Board
 * frames a picture that its caller has laid out flat, as the posters, the screen and the signs do.
 * Stacked flat layers are kept apart by small height steps, which decide what shows on top. Pieces
 * that stand on the floor carry a size; decals and boards give none.
 */
#include "content/kit/Palette.h"
#include "content/props/Props.h"

namespace velmora::content::props {
namespace {

using namespace palette;

constexpr Color kSoil = Color::Hex(0x7B5A44);
// Height of a decal's lowest layer above the floor. Higher layers use multiples of it, so that no
// two overlapping layers share a plane.
constexpr float kDecalLift = 0.006f;

// The soil disc has radius 0.21 and lies just under a rim whose opening is 0.2, so its edge is
// tucked beneath the rim. Plants start at y = 0.4, a little below the soil.
Model Pot(Color color) {
    return Model()
        .Sides(10)
        .Lathe({{0.17f, 0}, {0.25f, 0.34f}, {0.25f, 0.42f}, {0.2f, 0.42f}}, color)
        .Disc(0.21f, kSoil, {0, 0.415f, 0})
        .RoundShadow(0.26f);
}

/// Leaves fanning out from a point, `droop` degrees from upright.
Model Leaves(int count, Vec3 radii, float droop, Color color) {
    // The centre is raised by 0.9 of the half-length, not all of it, so each leaf reaches slightly
    // past the shared point and the bases overlap instead of leaving a hole.
    const Model leaf = Model().Sides(5).Ellipsoid(radii, color, {0, radii.y * 0.9f, 0});
    Model fan;
    // Spreads the leaves evenly round the vertical: five leaves stand at 0, 72, 144, 216 and 288
    // degrees. A count of zero gives an empty model, as the division is then never reached.
    for (int i = 0; i < count; ++i)
        fan.Add(leaf, {}, {droop, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0});
    return fan;
}

Model Plant(Color accent) {
    return Pot(accent)
        .Add(Leaves(5, {0.13f, 0.27f, 0.05f}, 42, kLeaf), {0, 0.4f, 0})
        .Add(Leaves(3, {0.12f, 0.34f, 0.05f}, 14, Lighter(kLeaf, 0.2f)), {0, 0.4f, 0}, {0, 30, 0});
}

// Both crowns hang from the trunk's upper end, {0.03, 1.15, 0}, and must move with it. The lower
// six leaves are 60 degrees apart, so turning the upper three by 30 puts them exactly over the
// gaps. A droop of 88 lays the lower ones almost flat.
Model Palm(Color) {
    return Pot(kWhite)
        .Sides(5)
        .Rod({0, 0.4f, 0}, {0.03f, 1.15f, 0}, 0.05f, kDarkWood)
        .Add(Leaves(6, {0.13f, 0.3f, 0.04f}, 88, kLeaf), {0.03f, 1.15f, 0})
        .Add(Leaves(3, {0.12f, 0.26f, 0.04f}, 42, Lighter(kLeaf, 0.25f)), {0.03f, 1.15f, 0}, {0, 30, 0});
}

Model Planter(Color accent) {
    Model model;
    model.RoundBox({1.6f, 0.4f, 0.5f}, 0.06f, kWood, {0, 0.2f, 0}).Shadow({1.6f, 0.5f});
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        // The side count is set again on every pass because the flower after this dome changes it
        // to 5.
        model.Sides(8).Dome({0.3f, 0.33f, 0.22f}, x == 0 ? Lighter(kLeaf, 0.15f) : kLeaf, {x, 0.38f, 0});
        model.Sides(5).Sphere(0.06f, x == 0 ? kYellow : accent, {x + 0.07f, 0.66f, -0.1f});
    }
    return model;
}

// One arm and one seat cushion are modelled at positive x and mirrored. The cushion spans x from
// 0.01 to 0.69, which leaves a narrow seam in the middle. The yellow pillow is added outside the
// mirrored part, so there is just one.
Model Sofa(Color accent) {
    return Model()
        .RoundBox({1.7f, 0.3f, 0.7f}, 0.08f, Darker(accent, 0.12f), {0, 0.17f, 0})
        .RoundBox({1.6f, 0.6f, 0.22f}, 0.1f, accent, {0, 0.52f, 0.26f})
        .AddMirrored(Model()
                         .RoundBox({0.2f, 0.5f, 0.72f}, 0.09f, accent, {0.8f, 0.32f, 0})
                         .RoundBox({0.68f, 0.15f, 0.52f}, 0.06f, Lighter(accent, 0.3f), {0.35f, 0.38f, -0.09f}))
        .RoundBox({0.3f, 0.3f, 0.12f}, 0.06f, kYellow, {0.48f, 0.58f, 0.08f}, {20, 12, 0})
        .Shadow({1.8f, 0.75f});
}

// The tabletop's upper face is at 0.435, and the heights of the flat box and the cup are worked
// out from it.
Model CoffeeTable(Color accent) {
    return Model()
        .RoundCylinder(0.42f, 0.07f, 0.03f, kWood, {0, 0.4f, 0})
        .Cone(0.16f, 0.06f, 0.38f, kWhite, {0, 0.19f, 0})
        .Box({0.22f, 0.02f, 0.3f}, accent, {-0.12f, 0.445f, 0}, {0, 20, 0})
        .Cylinder(0.055f, 0.1f, kWhite, {0.19f, 0.485f, 0.08f})
        .RoundShadow(0.4f);
}

Model Bookshelf(Color accent) {
    Model model;
    model.RoundBox({1.3f, 1.3f, 0.4f}, 0.04f, kWood, {0, 0.65f, 0}).Shadow({1.3f, 0.4f});
    const Color covers[] = {kRed, accent, kYellow, kNavy, kMint, kPeach, kPurple};
    // Runs on across both shelves, so the upper one starts at book 6 with the purple cover instead
    // of repeating the lower one's colours.
    int book = 0;
    for (const float y : {0.12f, 0.72f}) {
        model.Rect({1.14f, 0.48f}, kDarkWood, {0, y + 0.24f, -0.203f}, kToCamera);
        // Gives six books to a shelf, from -0.46 to 0.34. The limit of 0.4 lies well away from
        // both 0.34 and the next step, 0.5, so rounding in the repeated addition can't change the
        // count.
        for (float x = -0.46f; x < 0.4f; x += 0.16f, ++book) {
            // Heights cycle through 0.3, 0.35 and 0.4, all below the 0.48 of the shelf opening.
            // Half the height is added to y so that the books stand on the shelf's lower edge.
            const float height = 0.3f + 0.05f * static_cast<float>(book % 3);
            model.Box({0.13f, height, 0.08f}, covers[book % 7], {x, y + height / 2, -0.21f});
        }
    }
    // The globe's lowest point is at 1.48 - 0.15 = 1.33, the middle of its stand, whose base is on
    // the shelf's top at 1.3.
    return model.Sphere(0.15f, kBlue, {0.35f, 1.48f, 0}).Cone(0.1f, 0.03f, 0.06f, kGold, {0.35f, 1.33f, 0});
}

Model Lockers(Color accent) {
    Model model;
    model.RoundBox({1.4f, 1.4f, 0.45f}, 0.05f, kSilver, {0, 0.7f, 0}).Shadow({1.4f, 0.45f});
    // Doors are 0.39 wide and 0.44 apart, which leaves a silver strip of 0.05 between them.
    for (const float x : {-0.44f, 0.0f, 0.44f}) {
        model.RoundRect({0.39f, 1.22f}, 0.04f, accent, {x, 0.7f, -0.228f}, kToCamera);
        model.Rect({0.04f, 0.16f}, kWhite, {x + 0.11f, 0.65f, -0.232f}, kToCamera);
        for (const float y : {1.06f, 1.15f}) model.Rect({0.22f, 0.035f}, Darker(accent), {x, y, -0.232f}, kToCamera);
    }
    return model;
}

// The bottle's profile uses heights measured from the floor: it begins at 0.8, the top of the
// body, and ends at radius 0 to close itself.
Model WaterCooler(Color) {
    return Model()
        .RoundBox({0.42f, 0.8f, 0.4f}, 0.06f, kWhite, {0, 0.4f, 0})
        .Rect({0.26f, 0.24f}, kSteel, {0, 0.56f, -0.203f}, kToCamera)
        .Box({0.06f, 0.06f, 0.08f}, kRed, {-0.06f, 0.63f, -0.22f})
        .Box({0.06f, 0.06f, 0.08f}, kBlue, {0.06f, 0.63f, -0.22f})
        .Lathe({{0.07f, 0.8f}, {0.18f, 0.9f}, {0.18f, 1.16f}, {0.13f, 1.23f}, {0, 1.24f}}, Lerp(kSky, kBlue, 0.35f))
        .Shadow({0.45f, 0.42f});
}

Model VendingMachine(Color accent) {
    Model model;
    model.RoundBox({1, 1.6f, 0.65f}, 0.08f, accent, {0, 0.8f, 0})
        .RoundRect({0.58f, 0.95f}, 0.04f, kGlass, {-0.12f, 1, -0.328f}, kToCamera)
        .Rect({0.16f, 0.4f}, kInk, {0.32f, 1.1f, -0.328f}, kToCamera)
        .RoundRect({0.58f, 0.2f}, 0.04f, kInk, {-0.12f, 0.3f, -0.328f}, kToCamera)
        .Shadow({1, 0.65f});
    const Color snacks[] = {kRed, kYellow, kGreen, kOrange};
    // Counts across rows. With three snacks to a row and four colours, the rows start on red,
    // orange and green, so the columns don't line up in colour.
    int snack = 0;
    for (const float y : {0.7f, 1.0f, 1.3f}) {
        for (const float x : {-0.3f, -0.12f, 0.06f}) {
            model.Rect({0.12f, 0.19f}, snacks[snack++ % 4], {x, y, -0.332f}, kToCamera);
        }
    }
    return model;
}

Model Aquarium(Color) {
    // The tail is at positive x, so a fish faces negative x unless it is turned; the yellow one
    // gets 180 degrees to swim the other way.
    const auto fish = [](Color color) {
        return Model()
            .Sides(6)
            .Ellipsoid({0.11f, 0.07f, 0.04f}, color)
            .Sides(3)
            .Cone(0.07f, 0, 0.1f, color, {0.13f, 0, 0}, kToLeft);
    };
    // The water is a half-transparent box enclosing the fish and leaves, added after them. It
    // stands on the cabinet's top at 0.5 and reaches 1.1, so whatever is moved inside should stay
    // between those heights.
    return Model()
        .RoundBox({1.5f, 0.5f, 0.55f}, 0.05f, kWood, {0, 0.25f, 0})
        .Rect({1.38f, 0.46f}, kCream, {0, 0.51f, 0})
        .Add(Leaves(3, {0.05f, 0.2f, 0.03f}, 15, kLeaf), {0.48f, 0.5f, 0.08f})
        .Add(fish(kOrange), {-0.3f, 0.82f, -0.1f})
        .Add(fish(kYellow), {0.15f, 0.7f, -0.1f}, {0, 180, 0})
        .Box({1.4f, 0.6f, 0.48f}, Color::Hex(0x4FC3F7, 0.5f), {0, 0.8f, 0})
        .Shadow({1.5f, 0.55f});
}

/// A woven carpet: a border, a field with a diamond in the middle and bands near its ends, and a fringe.
Model Rug(Color accent) {
    const Color border = Lighter(accent, 0.3f);
    const Color field = Lighter(accent, 0.7f);
    Model model;
    // Layers rise from 1 to 1.6, 2.2 and 2.8 times the lift. The bands share 2.2 with the larger
    // diamond, which is possible because the diamond ends at x = 0.75 and the bands begin at 1.01.
    model.Rect({2.8f, 1.8f}, border, {0, kDecalLift, 0})
        .Rect({2.5f, 1.5f}, field, {0, 1.6f * kDecalLift, 0})
        .Polygon({{0, 0.5f}, {0.75f, 0}, {0, -0.5f}, {-0.75f, 0}}, border, {0, 2.2f * kDecalLift, 0})
        .Polygon({{0, 0.3f}, {0.45f, 0}, {0, -0.3f}, {-0.45f, 0}}, kWhite, {0, 2.8f * kDecalLift, 0});
    for (const float x : {-1.05f, 1.05f}) {
        model.Rect({0.08f, 1.5f}, border, {x, 2.2f * kDecalLift, 0});
        // Nine tassels run from z = -0.8 to 0.8. They begin at x = 1.4, right where the border
        // ends, so they can use the border's own height.
        for (int tassel = 0; tassel < 9; ++tassel) {
            const float z = -0.8f + 0.2f * static_cast<float>(tassel);
            model.Rect({0.16f, 0.05f}, kCream, {x > 0 ? 1.48f : -1.48f, kDecalLift, z});
        }
    }
    return model;
}

Model FloorCross(Color accent) {
    return Model()
        .Disc(1.15f, Lighter(accent, 0.5f), {0, kDecalLift, 0})
        .Cross(1.3f, kWhite, {0, 1.6f * kDecalLift, 0});
}

Model FloorArrow(Color accent) {
    return Model().Polygon({{0, 0.3f}, {-0.45f, -0.05f}, {-0.45f, -0.3f}, {0, 0.05f}, {0.45f, -0.3f}, {0.45f, -0.05f}},
                           Lighter(accent, 0.45f), {0, kDecalLift, 0});
}

/// A framed picture on top of a low wall; `picture` lies flat about the origin.
Model Board(Vec2 size, Color frame, Color ground, const Model& picture) {
    // Taking 0.14 off both sides leaves 0.07 of frame all round. The picture goes on while the
    // face is still flat, where y is the stacking direction and z is up the picture.
    const Model face = Model().RoundRect(size - Vec2{0.14f}, 0.05f, ground).Add(picture, {0, 0.004f, 0});
    const Model board = Model().RoundBox({size.x, size.y, 0.1f}, 0.045f, frame).Add(face, {0, 0, -0.053f}, kToCamera);
    // Half the height is added so that the lower edge is at 0.72 before the tilt, whatever the
    // board's size: a board 0.85 high is centred at 1.145.
    return Model().Add(board, {0, 0.72f + size.y / 2, -0.12f}, {14, 0, 0});
}

Model Pulse(float width, Color color) {
    const std::vector<Vec2> line{{-0.5f, 0}, {-0.2f, 0}, {-0.1f, 0.18f}, {0.03f, -0.16f}, {0.12f, 0}, {0.5f, 0}};
    std::vector<Vec2> outline;
    outline.reserve(2 * line.size());
    for (const Vec2 point : line) outline.push_back((point + Vec2{0, 0.03f}) * width);
    for (auto point = line.rbegin(); point != line.rend(); ++point)
        outline.push_back((*point - Vec2{0, 0.03f}) * width);
    return Model().Polygon(outline, color);
}

Model HeartPoster(Color accent) {
    return Board({0.85f, 0.85f}, accent, kWhite,
                 Model().Polygon(HeartOutline(0.56f), kRed).Add(Pulse(0.5f, kWhite), {0, 0.003f, 0.03f}));
}

Model EyeChart(Color accent) {
    Model letters;
    for (int row = 0; row < 4; ++row) {
        // Letter sizes fall from 0.17 to 0.065 over the four rows, and row n holds n + 1 letters.
        // A fifth row would get 0.03 and sit below the face.
        const float size = 0.17f - 0.035f * static_cast<float>(row);
        for (int i = 0; i <= row; ++i) {
            // `2 * i - row` centres each row, and neighbours are 1.6 sizes apart. Row 1, with size
            // 0.135, has its letters at -0.108 and 0.108.
            const Vec3 at{(static_cast<float>(2 * i - row)) * size * 0.8f, 0, 0.26f - 0.185f * static_cast<float>(row)};
            letters.Sides(6).Ring(size * 0.25f, size * 0.55f, kInk, at);
        }
    }
    return Board({0.7f, 0.95f}, accent, kWhite, letters);
}

Model PillPoster(Color accent) {
    // A corner radius of 0.12 is half the pill's height, so its ends are fully round. The red part
    // ends at x = 0.28 like the white one, so their round ends coincide and the left half stays
    // white.
    const Model pill =
        Model().RoundRect({0.56f, 0.24f}, 0.12f, kWhite).RoundRect({0.3f, 0.24f}, 0.12f, kRed, {0.13f, 0.003f, 0});
    return Board({0.85f, 0.85f}, kWhite, accent, Model().Add(pill, {}, {0, -40, 0}));
}

Model WallScreen(Color) {
    // Unlit is applied to the line before Board receives it, so the frame and the face are not
    // part of that call.
    return Board({1.3f, 0.8f}, kSlate, kScreen, Pulse(1.05f, kMint).Unlit());
}

Model CrossSign(Color) {
    return Board({0.85f, 0.85f}, kWhite, kEmergency, Model().Cross(0.52f, kWhite));
}

// Only the heads come from the loop, as the bodies differ. Both bodies span z from -0.27 to 0.09,
// which keeps the two figures level.
Model ToiletSign(Color accent) {
    Model figures;
    for (const float x : {-0.2f, 0.2f}) figures.Disc(0.07f, kWhite, {x, 0, 0.18f});
    figures.RoundRect({0.17f, 0.36f}, 0.04f, kWhite, {-0.2f, 0, -0.09f});
    figures.Polygon({{0.15f, 0.09f}, {0.05f, -0.27f}, {0.35f, -0.27f}, {0.25f, 0.09f}}, kWhite);
    return Board({0.95f, 0.8f}, kWhite, accent, figures);
}

}  // namespace

const Prop kPlant{"Plant", Plant, {0.5f, 0.5f}};
const Prop kPalm{"Palm", Palm, {0.5f, 0.5f}};
const Prop kPlanter{"Planter", Planter, {1.6f, 0.5f}};
const Prop kSofa{"Sofa", Sofa, {1.8f, 0.75f}};
const Prop kCoffeeTable{"CoffeeTable", CoffeeTable, {0.8f, 0.8f}};
const Prop kBookshelf{"Bookshelf", Bookshelf, {1.3f, 0.45f}};
const Prop kLockers{"Lockers", Lockers, {1.4f, 0.45f}};
const Prop kWaterCooler{"WaterCooler", WaterCooler, {0.45f, 0.45f}};
const Prop kVendingMachine{"VendingMachine", VendingMachine, {1, 0.65f}};
const Prop kAquarium{"Aquarium", Aquarium, {1.5f, 0.55f}};
// From here on no size is given, so these entries take whatever Prop has by default.
const Prop kRug{"Carpet", Rug};
const Prop kFloorCross{"FloorCross", FloorCross};
const Prop kFloorArrow{"FloorArrow", FloorArrow};
const Prop kHeartPoster{"HeartPoster", HeartPoster};
const Prop kEyeChart{"EyeChart", EyeChart};
const Prop kPillPoster{"PillPoster", PillPoster};
const Prop kWallScreen{"WallScreen", WallScreen};
const Prop kCrossSign{"CrossSign", CrossSign};
const Prop kToiletSign{"ToiletSign", ToiletSign};

}  // namespace velmora::content::props
