/*
 * Builds low-poly models of clinic equipment out of primitive shapes, and pairs each builder with
 * a name and a floor size in the Prop constants at the end. A builder takes an accent colour and
 * returns a Model standing on y = 0, centred near the origin, with its front towards negative z.
 * Counter, Bottle, Flask and Carton are shared parts that the larger pieces place with Add. Shape
 * calls run in order: a Sides count holds for the shapes after it until the next Sides call.
 * Details on a front face sit a few thousandths ahead of it, so that they don't share its plane.
 */
#include "content/kit/Palette.h"
#include "content/props/Props.h"

namespace velmora::content::props {
namespace {

using namespace palette;

// Height of the worktop's upper face. Whatever stands on a Counter is placed at this y, so
// changing it moves the counter and its load together.
constexpr float kWorktop = 0.76f;

/// A run of cupboards under a worktop.
Model Counter(int doors, Color accent) {
    constexpr float kDoorWidth = 0.6f;
    // Two doors give 1.3 and three give 1.9, the widths repeated by hand in the Prop sizes of the
    // pieces built on Counter.
    const float width = kDoorWidth * static_cast<float>(doors) + 0.1f;
    Model model;
    model.Box({width - 0.06f, 0.68f, 0.5f}, kWhite, {0, 0.34f, 0})
        .RoundBox({width, 0.09f, 0.58f}, 0.04f, kSilver, {0, kWorktop - 0.045f, 0})
        .Shadow({width, 0.55f});
    for (int door = 0; door < doors; ++door) {
        // Centres the row of doors on x = 0: two doors land at -0.3 and 0.3, three at -0.6, 0 and
        // 0.6.
        const float x = kDoorWidth * (static_cast<float>(2 * door + 1 - doors)) / 2;
        // The cupboard is 0.5 deep, so its front is at z = -0.25. The door lies 0.003 ahead of
        // that and the handle another 0.004 ahead of the door.
        model.Rect({0.53f, 0.52f}, Lighter(accent, 0.2f), {x, 0.34f, -0.253f}, kToCamera);
        model.Rect({0.2f, 0.04f}, kWhite, {x, 0.48f, -0.257f}, kToCamera);
    }
    return model;
}

Model Bottle(Color color) {
    return Model()
        .Sides(6)
        .Cylinder(0.07f, 0.17f, color, {0, 0.085f, 0})
        .Cylinder(0.05f, 0.05f, kWhite, {0, 0.195f, 0});
}

// Lathe points are radius and height. The glass starts at the very point where the liquid ends,
// {0.08, 0.15}, so the two meet without a gap, and its last point has radius 0 to close the top.
Model Flask(Color liquid) {
    return Model()
        .Sides(8)
        .Lathe({{0.14f, 0}, {0.08f, 0.15f}}, liquid)
        .Lathe({{0.08f, 0.15f}, {0.04f, 0.24f}, {0.045f, 0.34f}, {0, 0.34f}}, kGlass);
}

// Rests on y = 0 whatever its size, so callers pass the height of the surface it stands on. The
// tape and the cross follow from `size` too: a carton 0.42 high gets a cross of 0.21.
Model Carton(Vec3 size) {
    return Model()
        .Box(size, kCardboard, {0, size.y / 2, 0})
        .Rect({0.09f, size.z}, kCream, {0, size.y + 0.003f, 0})
        .Cross(size.y * 0.5f, kRed, {0, size.y / 2, -size.z / 2 - 0.003f}, kToCamera);
}

// The red case is 0.26 high and centred 0.13 above the worktop, so it rests on it. Bottles have
// their base at y = 0 and need only the worktop height.
Model Cabinet(Color accent) {
    return Counter(2, accent)
        .RoundBox({0.42f, 0.26f, 0.24f}, 0.04f, kRed, {-0.3f, kWorktop + 0.13f, 0.03f})
        .Cross(0.17f, kWhite, {-0.3f, kWorktop + 0.13f, -0.093f}, kToCamera)
        .Add(Bottle(kOrange), {0.2f, kWorktop, 0.05f})
        .Add(Bottle(accent), {0.42f, kWorktop, -0.03f});
}

Model MedicineCabinet(Color accent) {
    Model model;
    model.RoundBox({1.1f, 1.5f, 0.45f}, 0.05f, kWhite, {0, 0.75f, 0})
        .Rect({0.92f, 0.8f}, kGlass, {0, 1, -0.228f}, kToCamera)
        .Rect({0.92f, 0.42f}, accent, {0, 0.31f, -0.228f}, kToCamera)
        .Cross(0.28f, kWhite, {0, 0.31f, -0.232f}, kToCamera)
        .Rect({0.92f, 0.04f}, kWhite, {0, 0.99f, -0.232f}, kToCamera)
        .Shadow({1.1f, 0.45f});
    // The 5 in the index below must match the number of colours here. With four bottles to a
    // shelf, the upper row starts on pink rather than red, so no column repeats a colour.
    const Color labels[] = {kRed, kYellow, kBlue, kGreen, kPink};
    int bottle = 0;
    for (const float y : {0.73f, 1.13f}) {
        for (const float x : {-0.32f, -0.11f, 0.11f, 0.32f}) {
            model.Rect({0.13f, 0.2f}, labels[bottle++ % 5], {x, y, -0.232f}, kToCamera);
            model.Rect({0.08f, 0.05f}, kWhite, {x, y + 0.125f, -0.232f}, kToCamera);
        }
    }
    return model;
}

// The basin's profile climbs the outside to the rim and comes back down inside. The water disc, of
// radius 0.18, is slightly wider than the inner wall at its height, about 0.176, so its edge is
// buried in the wall and leaves no gap.
Model Sink(Color accent) {
    return Counter(2, accent)
        .Sides(10)
        .Lathe({{0.19f, 0}, {0.25f, 0.1f}, {0.2f, 0.1f}, {0.17f, 0.05f}}, kWhite, {-0.15f, kWorktop, -0.02f})
        .Disc(0.18f, kSky, {-0.15f, kWorktop + 0.06f, -0.02f})
        .Sides(5)
        .Tube({{-0.15f, kWorktop, 0.24f}, {-0.15f, 1.04f, 0.22f}, {-0.15f, 1.08f, 0.12f}, {-0.15f, 1, 0.05f}}, 0.028f,
              kSteel)
        .Add(Bottle(kPink), {0.38f, kWorktop, 0.08f});
}

Model LabBench(Color accent) {
    // Built about its own origin with its foot at y = 0, so one Add can stand it on the worktop.
    const Model microscope = Model()
                                 .Box({0.26f, 0.05f, 0.3f}, kSlate, {0, 0.025f, 0})
                                 .Sides(6)
                                 .Tube({{0.08f, 0, 0}, {0.14f, 0.2f, 0}, {0.03f, 0.34f, 0}}, 0.04f, kWhite)
                                 .Rod({-0.07f, 0.16f, 0}, {0.05f, 0.48f, 0}, 0.045f, kSlate);
    // The last argument of Add scales a flask. As its base is at y = 0, it stays on the worktop at
    // any scale: 0.8 gives a height of about 0.27 and 1.15 about 0.39.
    return Counter(3, accent)
        .Add(microscope, {0.55f, kWorktop, 0})
        .Add(Flask(kGreen), {-0.65f, kWorktop, 0.03f})
        .Add(Flask(kPink), {-0.3f, kWorktop, -0.05f}, {}, Vec3{0.8f})
        .Add(Flask(kPurple), {0.05f, kWorktop, 0.07f}, {}, Vec3{1.15f});
}

Model Rack(Color accent) {
    Model model;
    model.Shadow({1.7f, 0.6f});
    // AddMirrored adds the part and its reflection across x = 0, so the two passes give four
    // posts.
    for (const float z : {-0.27f, 0.27f})
        model.AddMirrored(Model().Box({0.07f, 1.2f, 0.07f}, accent, {0.82f, 0.6f, z}));
    // Shelves are 0.05 thick, which puts their upper faces at 0.145 and 0.825. The cartons below
    // repeat those two heights and must move with the shelves.
    for (const float y : {0.12f, 0.8f}) model.Box({1.66f, 0.05f, 0.58f}, kSilver, {0, y, 0});
    return model.Add(Carton({0.55f, 0.42f, 0.45f}), {-0.42f, 0.145f, -0.03f})
        .Add(Carton({0.5f, 0.36f, 0.45f}), {0.35f, 0.145f, -0.03f})
        .Add(Carton({0.45f, 0.4f, 0.42f}), {0.42f, 0.825f, 0})
        .Add(Carton({0.5f, 0.3f, 0.42f}), {-0.3f, 0.825f, 0}, {0, 8, 0});
}

// The colour goes unused but stays in the signature, as Prop takes builders of one shape. The top
// carton sits at 0.57, the 0.12 of the pallet plus the 0.45 of the cartons under it.
Model Pallet(Color) {
    return Model()
        .Box({1.15f, 0.12f, 0.95f}, kDarkWood, {0, 0.06f, 0})
        .Add(Carton({0.52f, 0.45f, 0.8f}), {-0.28f, 0.12f, 0})
        .Add(Carton({0.52f, 0.45f, 0.8f}), {0.28f, 0.12f, 0})
        .Add(Carton({0.55f, 0.38f, 0.5f}), {-0.08f, 0.57f, 0.05f}, {0, -14, 0})
        .Shadow({1.15f, 0.95f});
}

Model DripStand(Color) {
    return Model()
        .Sides(5)
        .Cone(0.22f, 0.03f, 0.1f, kSteel, {0, 0.05f, 0})
        .Tube({{0, 0, 0}, {0, 1.45f, 0}, {0.08f, 1.52f, 0}, {0.2f, 1.48f, 0}}, 0.022f, kSteel)
        .RoundBox({0.2f, 0.3f, 0.1f}, 0.05f, kRed, {0.2f, 1.3f, 0})
        .RoundShadow(0.2f);
}

// Three panels set 0.48 apart and turned by 18 degrees in alternating directions. A panel 0.5 wide
// spans about 0.476 once turned, so neighbouring edges nearly meet and form a zigzag; angle and
// spacing depend on each other.
Model Curtain(Color accent) {
    Model model;
    for (const float x : {-0.48f, 0.0f, 0.48f}) {
        const Model panel = Model()
                                .Box({0.5f, 1, 0.03f}, Lighter(accent, x == 0 ? 0.3f : 0.5f), {0, 0.7f, 0})
                                .Box({0.52f, 0.04f, 0.05f}, kSteel, {0, 1.22f, 0})
                                .AddMirrored(Model().Box({0.04f, 1.2f, 0.04f}, kSteel, {0.25f, 0.6f, 0}));
        // Comparing a float with 0 is exact here, as x comes straight from the literals in the
        // loop.
        model.Add(panel, {x, 0, 0}, {0, x == 0 ? -18 : 18, 0});
    }
    return model.Shadow({1.5f, 0.3f});
}

// The worktop's upper face is at 0.77. The bottle stands there, and the roll, lying on its side
// with radius 0.09, is centred at 0.86 to touch it.
Model Trolley(Color accent) {
    Model model;
    model.RoundBox({0.75f, 0.62f, 0.5f}, 0.05f, accent, {0, 0.43f, 0})
        .Box({0.8f, 0.04f, 0.54f}, kWhite, {0, 0.75f, 0})
        .AddMirrored(Model().Box({0.08f, 0.13f, 0.42f}, kSlate, {0.27f, 0.065f, 0}))
        .Add(Bottle(kYellow), {0.22f, 0.77f, 0.08f})
        .Cylinder(0.09f, 0.2f, kCream, {-0.15f, 0.86f, 0}, kToRight)
        .Shadow({0.75f, 0.5f});
    for (const float y : {0.26f, 0.43f, 0.6f}) model.Rect({0.5f, 0.05f}, kWhite, {0, y, -0.253f}, kToCamera);
    return model;
}

Model Oxygen(Color) {
    const Model tank = Model()
                           .Sides(8)
                           .Lathe({{0.15f, 0}, {0.15f, 0.72f}}, kGreen)
                           .Dome({0.15f, 0.16f, 0.15f}, kWhite, {0, 0.72f, 0})
                           .Sides(6)
                           .Cylinder(0.05f, 0.12f, kGold, {0, 0.92f, 0});
    // The second tank is squashed to 0.85 of its height only. Its base is at y = 0, so it still
    // stands on the floor.
    return Model().Add(tank, {-0.17f, 0, 0}).Add(tank, {0.17f, 0, 0.03f}, {}, {1, 0.85f, 1}).Shadow({0.65f, 0.35f});
}

Model Wheelchair(Color accent) {
    // One side only, at positive x; mirroring supplies the other. The tyre's outer radius, 0.27 +
    // 0.04, equals its centre height of 0.31, so it just touches the floor.
    const Model side = Model()
                           .Sides(10)
                           .Torus(0.27f, 0.04f, kInk, {0.33f, 0.31f, 0.08f}, kToRight)
                           .Cylinder(0.24f, 0.02f, kSilver, {0.33f, 0.31f, 0.08f}, kToRight)
                           .Sides(4)
                           .Tube({{0.24f, 0.05f, -0.34f},
                                  {0.26f, 0.42f, -0.25f},
                                  {0.26f, 0.44f, 0.22f},
                                  {0.26f, 0.95f, 0.28f},
                                  {0.26f, 0.97f, 0.42f}},
                                 0.028f, kSteel);
    return Model()
        .AddMirrored(side)
        .RoundBox({0.52f, 0.09f, 0.5f}, 0.04f, accent, {0, 0.46f, -0.02f})
        .RoundBox({0.52f, 0.42f, 0.07f}, 0.03f, accent, {0, 0.72f, 0.24f})
        .Shadow({0.7f, 0.7f});
}

// The dial is assembled lying flat, with face and needle stacked upwards in y, and only then
// tilted as a whole at the top of the post. The layers thus keep their order at any tilt.
Model Scale(Color accent) {
    return Model()
        .RoundBox({0.5f, 0.1f, 0.5f}, 0.04f, accent, {0, 0.05f, 0})
        .Box({0.08f, 1, 0.06f}, kSteel, {0, 0.55f, 0.21f})
        .Add(Model()
                 .Cylinder(0.19f, 0.07f, accent)
                 .Sides(10)
                 .Disc(0.15f, kWhite, {0, 0.038f, 0})
                 .Rect({0.025f, 0.14f}, kRed, {0.03f, 0.042f, 0.05f}, {0, 30, 0}),
             {0, 1.12f, 0.18f}, {-60, 0, 0})
        .Shadow({0.5f, 0.5f});
}

// The ring starts at radius 0.2, where the disc ends, so both can share one depth without
// overlapping. Sides(0) ends the count of 12 used for them before the laundry is added.
Model Washer(Color accent) {
    return Model()
        .RoundBox({0.8f, 0.9f, 0.7f}, 0.07f, kWhite, {0, 0.45f, 0})
        .Sides(12)
        .Ring(0.2f, 0.27f, kSteel, {0, 0.4f, -0.353f}, kToCamera)
        .Disc(0.2f, kBlue, {0, 0.4f, -0.353f}, kToCamera)
        .Rect({0.6f, 0.08f}, accent, {0, 0.77f, -0.353f}, kToCamera)
        .Sides(0)
        .RoundBox({0.45f, 0.09f, 0.36f}, 0.04f, kSky, {0, 0.94f, 0})
        .RoundBox({0.42f, 0.09f, 0.34f}, 0.04f, kPink, {0.02f, 1.02f, 0}, {0, 10, 0})
        .Shadow({0.8f, 0.7f});
}

// The water's edge, at radius 0.22, lies between the inner and outer walls at that height, which
// hides the seam.
Model MopBucket(Color) {
    return Model()
        .Sides(10)
        .Lathe({{0.2f, 0}, {0.26f, 0.38f}, {0.22f, 0.38f}, {0.21f, 0.3f}}, kYellow)
        .Disc(0.22f, kSky, {0, 0.32f, 0})
        .Sides(5)
        .Rod({0, 0.2f, 0}, {0.2f, 1.3f, 0.15f}, 0.028f, kWood)
        .RoundShadow(0.26f);
}

}  // namespace

// The last pair is the size on the floor in x and z. Nothing derives it from the model, so a
// builder that changes its width or depth needs its entry changed as well.
const Prop kCabinet{"Cupboard", Cabinet, {1.3f, 0.58f}};
const Prop kMedicineCabinet{"MedicineCabinet", MedicineCabinet, {1.1f, 0.45f}};
const Prop kSink{"Sink", Sink, {1.3f, 0.58f}};
const Prop kLabBench{"LabBench", LabBench, {1.9f, 0.58f}};
const Prop kRack{"Rack", Rack, {1.7f, 0.6f}};
const Prop kPallet{"Pallet", Pallet, {1.15f, 0.95f}};
const Prop kDripStand{"DripStand", DripStand, {0.35f, 0.35f}};
const Prop kCurtain{"Curtain", Curtain, {1.5f, 0.25f}};
const Prop kTrolley{"Trolley", Trolley, {0.8f, 0.55f}};
const Prop kOxygen{"Oxygen", Oxygen, {0.65f, 0.35f}};
const Prop kWheelchair{"Wheelchair", Wheelchair, {0.75f, 0.8f}};
const Prop kScale{"Scale", Scale, {0.5f, 0.5f}};
const Prop kWasher{"Washer", Washer, {0.8f, 0.7f}};
const Prop kMopBucket{"MopBucket", MopBucket, {0.5f, 0.5f}};

}  // namespace velmora::content::props
