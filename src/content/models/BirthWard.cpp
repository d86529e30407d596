/*
 * Builds the furniture of a maternity ward and a family eatery table, along with a swaddled baby
 * and a heart for the monitor. Each function returns a new Model, and most of the furniture starts
 * from Legs and stacks its boxes on top. Where people lie, sit or eat, heights come from shared
 * constants, so the furniture follows when those change. Slight overlaps hide the joints, and
 * small offsets keep flat decorations in front of the surface behind them.
 */
#include "content/models/BirthWard.h"

#include "content/kit/Palette.h"

namespace velmora::content::models {
namespace {

using namespace palette;

// Puts a leg at each corner of a rectangle centred on the origin. The spread is measured between
// leg centres, so {0.4, 0.3} gives x of -0.2 and 0.2 and z of -0.15 and 0.15. Each cylinder is
// centred at half its height, so it stands on the floor and ends exactly at that height.
Model Legs(Vec2 spread, float height, Color color) {
    Model model;
    for (const float x : {-spread.x / 2, spread.x / 2}) {
        for (const float z : {-spread.y / 2, spread.y / 2})
            model.Sides(8).Cylinder(0.035f, height, color, {x, height / 2, z});
    }
    return model;
}

}  // namespace

// This bed stands on a central column instead of Legs. Each grip is three rods forming an
// upside-down U, modelled on the right and mirrored to the left.
Model BirthBed(Color accent) {
    // The column ends at kTop - 0.2, exactly the underside of the frame. The sheet's top is at
    // kTop + 0.09, so its heart at kTop + 0.092 stays visible.
    constexpr float kTop = kBirthBedLie.y - 0.05f;
    Model model;
    model.Sides(14)
        .Cylinder(0.14f, kTop - 0.2f, kSilver, {0, (kTop - 0.2f) / 2, 0})
        .Cylinder(0.45f, 0.06f, kSteel, {0, 0.03f, 0})
        .Sides(0)
        .RoundBox({0.9f, 0.12f, 1.9f}, 0.05f, kSilver, {0, kTop - 0.14f, 0})
        .RoundBox({0.86f, 0.14f, 1.3f}, 0.07f, kWhite, {0, kTop - 0.04f, -0.3f})
        // The raised back, and a pink sheet over the foot.
        .RoundBox({0.86f, 0.14f, 0.7f}, 0.07f, kWhite, {0, kTop + 0.12f, 0.6f}, {-25, 0, 0})
        .RoundBox({0.5f, 0.12f, 0.26f}, 0.06f, kWhite, {0, kTop + 0.32f, 0.86f}, {-25, 0, 0})
        .RoundBox({0.92f, 0.06f, 0.9f}, 0.04f, accent, {0, kTop + 0.06f, -0.5f})
        .Polygon(HeartOutline(0.16f), kWhite, {0, kTop + 0.092f, -0.55f});
    // Grips either side.
    model.AddMirrored(Model()
                          .Rod({0.5f, kTop - 0.05f, 0.1f}, {0.5f, kTop + 0.2f, 0.1f}, 0.02f, kSteel)
                          .Rod({0.5f, kTop + 0.2f, 0.1f}, {0.5f, kTop + 0.2f, -0.3f}, 0.02f, kSteel)
                          .Rod({0.5f, kTop + 0.2f, -0.3f}, {0.5f, kTop - 0.05f, -0.3f}, 0.02f, kSteel));
    return model.Shadow({1.0f, 2.0f});
}

// The screen and its trace form a Model of their own so that Unlit is called on them and not on
// the cabinet. They step forward from the casing's face at z -0.04 to -0.045 and -0.047.
Model BirthMonitor(Color accent) {
    Model model = Legs({0.4f, 0.3f}, 0.5f, kSteel);
    model.RoundBox({0.5f, 0.3f, 0.4f}, 0.05f, kWhite, {0, 0.62f, 0})
        .Box({0.06f, 0.5f, 0.06f}, kSteel, {0, 1.0f, 0.1f})
        .RoundBox({0.54f, 0.42f, 0.08f}, 0.04f, accent, {0, 1.36f, 0})
        .Add(Model()
                 .Rect({0.44f, 0.32f}, kScreen, {0, 1.36f, -0.045f}, kToCamera)
                 .Rect({0.36f, 0.015f}, kCash, {0, 1.3f, -0.047f}, kToCamera)
                 .Unlit())
        .Sides(8)
        .Disc(0.03f, kCash, {-0.18f, 0.64f, -0.205f}, kToCamera)
        .Disc(0.03f, kYellow, {-0.08f, 0.64f, -0.205f}, kToCamera)
        .Shadow({0.56f, 0.46f});
    return model;
}

// Modelled around the origin and apart from BirthMonitor, so it can be moved on its own, and the
// caller has to position it.
Model MonitorHeart() {
    return Model().Extrude(HeartOutline(0.12f), 0.03f, kPink).Unlit();
}

// The basket spans 0.45 to 0.75, so it rests exactly on the legs. The hood and the mobile mark +Z
// as the head end.
Model Crib(Color accent) {
    Model model = Legs({0.5f, 0.8f}, 0.45f, kWood);
    model.RoundBox({0.6f, 0.3f, 0.9f}, 0.1f, kWhite, {0, 0.6f, 0})
        .RoundBox({0.5f, 0.08f, 0.8f}, 0.04f, Lighter(accent, 0.3f), {0, 0.66f, 0})
        .RoundBox({0.64f, 0.06f, 0.94f}, 0.03f, accent, {0, 0.76f, 0})
        // A hood over the head end, with a bow.
        .Dome({0.3f, 0.25f, 0.24f}, accent, {0, 0.76f, 0.2f}, kToForward)
        .Sphere(0.05f, kPink, {0, 1.0f, 0.16f})
        .Sphere(0.035f, kPink, {-0.07f, 1.0f, 0.16f})
        .Sphere(0.035f, kPink, {0.07f, 1.0f, 0.16f})
        // A mobile of stars on a bent rod over the head.
        .Tube({{0.28f, 0.7f, 0.42f}, {0.28f, 1.3f, 0.42f}, {0, 1.4f, 0.2f}}, 0.015f, kWood);
    // Indexed by the loop below, so the number of colours and the loop's bound must change
    // together.
    constexpr Color kStars[] = {kYellow, kSky, kPink};
    for (int star = 0; star < 3; ++star) {
        // The stars hang at x -0.12, 0 and 0.12. Each thread ends at 1.24, just inside the top of
        // a star centred at 1.2.
        const float x = -0.12f + 0.12f * static_cast<float>(star);
        model.Rod({x, 1.38f, 0.2f}, {x, 1.24f, 0.2f}, 0.004f, kSteel)
            .Extrude(StarOutline(0.05f), 0.02f, kStars[star], {x, 1.2f, 0.2f});
    }
    return model.Shadow({0.7f, 1.0f});
}

// The legs end at 0.62, inside the wooden top that starts at 0.60. The lower shelf is held between
// them at 0.15 to 0.25.
Model ChangingTable(Color accent) {
    Model model = Legs({0.66f, 0.36f}, 0.62f, kWood);
    model.RoundBox({0.76f, 0.16f, 0.46f}, 0.05f, kWood, {0, 0.68f, 0})
        .RoundBox({0.7f, 0.06f, 0.4f}, 0.03f, accent, {0, 0.78f, 0})
        .RoundBox({0.66f, 0.1f, 0.36f}, 0.02f, kWood, {0, 0.2f, 0})
        .RoundBox({0.2f, 0.12f, 0.16f}, 0.04f, kWhite, {-0.18f, 0.32f, 0})
        .RoundBox({0.2f, 0.12f, 0.16f}, 0.04f, kSky, {0.12f, 0.32f, 0});
    return model.Shadow({0.8f, 0.5f});
}

Model MotherBed(Color accent) {
    // The mattress surface is exactly at the height of kMotherBedLie, and the blanket rises 0.08
    // above it.
    constexpr float kTop = kMotherBedLie.y;
    Model model = Legs({0.9f, 1.8f}, kTop - 0.2f, kDarkWood);
    model.RoundBox({1.0f, 0.14f, 1.96f}, 0.05f, kWood, {0, kTop - 0.22f, 0})
        .RoundBox({0.94f, 0.18f, 1.9f}, 0.07f, kWhite, {0, kTop - 0.09f, 0})
        .RoundBox({0.62f, 0.13f, 0.34f}, 0.06f, kWhite, {0, kTop + 0.06f, 0.72f}, {-10, 0, 0})
        .RoundBox({1.0f, 0.12f, 1.3f}, 0.05f, accent, {0, kTop + 0.02f, -0.3f});
    // Even hearts go left and odd ones right. Heart 3, for example, is in row 1, at x 0.22 and z
    // -0.2.
    for (int heart = 0; heart < 4; ++heart) {
        const float x = heart % 2 == 0 ? -0.22f : 0.22f;
        const int row = heart / 2;  // two hearts a row
        const float z = -0.6f + 0.4f * static_cast<float>(row);
        model.Polygon(HeartOutline(0.12f), kWhite, {x, kTop + 0.082f, z});
    }
    // The head board with a flower.
    model.Slab({1.06f, 0.8f, 0.08f}, 0.3f, kWood, {0, kTop + 0.1f, 0.98f}, kToCamera)
        .Sides(10)
        .Disc(0.1f, kYellow, {0, kTop + 0.3f, 0.935f}, kToCamera);
    // Petals sit 72 degrees apart on a circle of radius 0.14, starting at +X. They overlap the
    // yellow disc, whose z of 0.935 keeps it in front of their 0.937, while both stay in front of
    // the board's face at 0.94.
    for (int petal = 0; petal < 5; ++petal) {
        const float angle = 2 * kPi * static_cast<float>(petal) / 5;
        model.Disc(0.07f, kPink, {0.14f * std::cos(angle), kTop + 0.3f + 0.14f * std::sin(angle), 0.937f}, kToCamera);
    }
    return model.Shadow({1.1f, 2.04f});
}

Model RockingChair(Color accent) {
    Model model;
    // The runner's middle points are at 0.03, the same as its radius, so it touches the floor
    // there and curls up at both ends. The rear post leans back and runs up to 1.0 to carry the
    // backrest, while the front one stops inside the seat.
    for (const float x : {-0.34f, 0.34f}) {
        model.Tube({{x, 0.1f, -0.4f}, {x, 0.03f, -0.1f}, {x, 0.03f, 0.2f}, {x, 0.12f, 0.42f}}, 0.03f, kDarkWood)
            .Rod({x, 0.05f, -0.2f}, {x, 0.44f, -0.2f}, 0.025f, kDarkWood)
            .Rod({x, 0.05f, 0.25f}, {x, 1.0f, 0.32f}, 0.025f, kDarkWood);
    }
    model.RoundBox({0.66f, 0.08f, 0.56f}, 0.04f, kWood, {0, 0.46f, 0})
        .RoundBox({0.6f, 0.1f, 0.5f}, 0.05f, accent, {0, 0.52f, 0})
        .RoundBox({0.66f, 0.56f, 0.06f}, 0.04f, kWood, {0, 0.78f, 0.3f}, {-10, 0, 0})
        .RoundBox({0.56f, 0.46f, 0.08f}, 0.04f, accent, {0, 0.8f, 0.26f}, {-10, 0, 0});
    return model.Shadow({0.8f, 0.9f});
}

// The baby lies along X with its head at -X and its eyes on the -Z side. The origin is the middle
// of the body, not a point on the floor, and there is no shadow, so it can be placed at any
// height.
Model SwaddledBaby(Color blanket, Color skin) {
    return Model()
        .Capsule(0.09f, 0.3f, blanket, {0, 0, 0}, kToRight)
        .Sphere(0.075f, skin, {-0.15f, 0.03f, 0})
        .Dome({0.08f, 0.07f, 0.08f}, Lighter(blanket, 0.3f), {-0.16f, 0.05f, 0}, {0, 0, 30})
        .Sphere(0.012f, kInk, {-0.2f, 0.04f, -0.06f})
        .Sphere(0.012f, kInk, {-0.15f, 0.04f, -0.07f})
        .Torus(0.1f, 0.015f, kWhite, {0.05f, 0, 0}, kToRight);
}

// kEateryTableTop is the middle of the white slab, so the surface is 0.025 higher. The napkin
// holder is 0.1 tall and centred 0.075 up, which puts its base right on that surface.
Model EateryTable(Color accent) {
    Model model = Legs({1.0f, 0.5f}, kEateryTableTop - 0.03f, kSteel);
    model.Slab({1.2f, 0.05f, 0.7f}, 0.1f, kWhite, {0, kEateryTableTop, 0.1f})
        .Slab({1.22f, 0.02f, 0.72f}, 0.1f, accent, {0, kEateryTableTop - 0.035f, 0.1f})
        // A napkin holder and a little menu.
        .RoundBox({0.1f, 0.1f, 0.06f}, 0.02f, kSilver, {0, kEateryTableTop + 0.075f, 0.35f})
        .Box({0.16f, 0.12f, 0.01f}, kYellow, {0.18f, kEateryTableTop + 0.085f, 0.36f}, {-10, 0, 0});
    // The grown-up's chair.
    const Vec3 adult = kEateryAdultSeat;
    // The legs are built around the origin, then shifted to the seat's x and z with y left at 0 to
    // keep them on the floor. The backrest is on the -Z side, so the sitter faces +Z, towards the
    // table.
    model.Add(Legs({0.36f, 0.36f}, adult.y - 0.04f, kSteel), {adult.x, 0, adult.z})
        .RoundBox({0.46f, 0.08f, 0.46f}, 0.04f, accent, {adult.x, adult.y - 0.02f, adult.z})
        .RoundBox({0.46f, 0.5f, 0.06f}, 0.04f, accent, {adult.x, adult.y + 0.26f, adult.z - 0.22f}, {10, 0, 0});
    // The child's high chair, with a tray in front.
    const Vec3 child = kEateryChildSeat;
    // Built like the adult's chair but from kEateryChildSeat, so each chair can be moved without
    // touching the other.
    model.Add(Legs({0.36f, 0.36f}, child.y - 0.04f, kWood), {child.x, 0, child.z})
        .RoundBox({0.4f, 0.08f, 0.4f}, 0.04f, kYellow, {child.x, child.y - 0.02f, child.z})
        .RoundBox({0.4f, 0.4f, 0.06f}, 0.04f, kYellow, {child.x, child.y + 0.22f, child.z - 0.2f}, {10, 0, 0})
        .Rod({child.x - 0.18f, child.y + 0.1f, child.z}, {child.x + 0.18f, child.y + 0.1f, child.z}, 0.02f, kRed);
    return model.Shadow({1.8f, 1.2f}, {0, 0, -0.05f});
}

}  // namespace velmora::content::models
