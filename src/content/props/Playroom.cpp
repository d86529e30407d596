/*
 * Builds the toys, playground pieces and rainbow board of the children's floor from simple shapes,
 * and names each in a Prop constant at the end. Builders work on their own and share only the
 * palette and the rainbow colours. Tilted pieces have the positions of their attached parts worked
 * out by hand, so an angle can't be changed alone. The board is assembled flat and then turned
 * upright, while the rest is built in place.
 */
#include <cmath>

#include "content/kit/Palette.h"
#include "content/props/Props.h"

// The children's floor: toys, a playground and its bright boards.
namespace velmora::content::props {
namespace {

using namespace palette;

// RainbowPoster reads one entry for each of its six bands, outermost first, so the list must not
// become shorter than that loop.
constexpr Color kRainbow[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};

Model Slide(Color accent) {
    Model model;
    model.Box({0.08f, 1.3f, 0.08f}, kSilver, {-0.35f, 0.65f, 0.9f})
        .Box({0.08f, 1.3f, 0.08f}, kSilver, {0.35f, 0.65f, 0.9f})
        .RoundBox({0.8f, 0.08f, 0.6f}, 0.03f, accent, {0, 1.3f, 0.75f});
    // Rungs are at 0.3, 0.58, 0.86 and 1.14, the last one just below the platform at 1.3.
    for (int rung = 0; rung < 4; ++rung) {
        model.Box({0.7f, 0.05f, 0.05f}, kWhite, {0, 0.3f + 0.28f * static_cast<float>(rung), 1.05f});
    }
    // Bed and side rails share one tilt and one centre in z, with the rails 0.06 higher. Change
    // the angle on all three or the rails leave the bed. The -35 degrees raise the end at positive
    // z, where the platform is.
    return model.RoundBox({0.7f, 0.06f, 1.6f}, 0.03f, kYellow, {0, 0.7f, -0.15f}, {-35, 0, 0})
        .Box({0.06f, 0.16f, 1.6f}, kRed, {-0.36f, 0.76f, -0.15f}, {-35, 0, 0})
        .Box({0.06f, 0.16f, 1.6f}, kRed, {0.36f, 0.76f, -0.15f}, {-35, 0, 0})
        .Shadow({0.9f, 2.2f}, {0, 0, 0.2f});
}

Model Seesaw(Color accent) {
    return Model()
        .Sides(8)
        .Cone(0.2f, 0.08f, 0.35f, kSlate, {0, 0.175f, 0})
        .RoundBox({2.0f, 0.06f, 0.3f}, 0.03f, accent, {0, 0.38f, 0}, {0, 0, 8})
        .RoundBox({0.3f, 0.08f, 0.32f}, 0.04f, kYellow, {-0.85f, 0.29f, 0}, {0, 0, 8})
        .RoundBox({0.3f, 0.08f, 0.32f}, 0.04f, kYellow, {0.85f, 0.53f, 0}, {0, 0, 8})
        .Sides(6)
        .Rod({-0.8f, 0.32f, -0.12f}, {-0.8f, 0.55f, -0.12f}, 0.02f, kSilver)
        .Rod({0.8f, 0.56f, -0.12f}, {0.8f, 0.79f, -0.12f}, 0.02f, kSilver)
        .Shadow({2.0f, 0.4f});
}

// The head is at negative x, with a single eye on the side at negative z. The legs start inside
// the body, whose lower edge is at 0.37, so no joint shows.
Model RockingHorse(Color accent) {
    return Model()
        .Sides(12)
        .Torus(0.55f, 0.04f, kWood, {0, 0.55f, 0}, {0, 90, 0})
        .Ellipsoid({0.38f, 0.18f, 0.16f}, accent, {0, 0.55f, 0})
        .Ellipsoid({0.12f, 0.2f, 0.1f}, accent, {-0.32f, 0.75f, 0}, {0, 0, -25})
        .Ellipsoid({0.16f, 0.09f, 0.09f}, accent, {-0.42f, 0.9f, 0}, {0, 0, 15})
        .Sphere(0.025f, kInk, {-0.46f, 0.94f, -0.08f})
        .Box({0.3f, 0.08f, 0.04f}, kYellow, {-0.25f, 0.9f, 0}, {0, 0, -40})
        .RoundBox({0.22f, 0.05f, 0.2f}, 0.02f, kRed, {0.05f, 0.72f, 0})
        .Sides(6)
        .Rod({-0.2f, 0.45f, 0.1f}, {-0.2f, 0.1f, 0.12f}, 0.03f, accent)
        .Rod({0.2f, 0.45f, 0.1f}, {0.2f, 0.1f, 0.12f}, 0.03f, accent)
        .Rod({-0.2f, 0.45f, -0.1f}, {-0.2f, 0.1f, -0.12f}, 0.03f, accent)
        .Rod({0.2f, 0.45f, -0.1f}, {0.2f, 0.1f, -0.12f}, 0.03f, accent)
        .Shadow({1.2f, 0.45f});
}

// The toys are placed partly below the rim of the chest, which is at 0.5, so they seem to stick
// out of it. The two brown shapes overlap between 0.73 and 0.76 and read as one figure.
Model ToyChest(Color accent) {
    return Model()
        .RoundBox({1.1f, 0.5f, 0.6f}, 0.06f, accent, {0, 0.25f, 0})
        .RoundBox({1.14f, 0.08f, 0.64f}, 0.04f, Lighter(accent, 0.3f), {0, 0.53f, 0.08f}, {-25, 0, 0})
        .Sphere(0.13f, kRed, {-0.28f, 0.6f, -0.05f})
        .RoundBox({0.2f, 0.2f, 0.2f}, 0.03f, kYellow, {0.05f, 0.6f, -0.05f}, {0, 25, 10})
        .Sides(8)
        .Ellipsoid({0.1f, 0.12f, 0.09f}, Color::Hex(0xB9824F), {0.3f, 0.64f, -0.05f})
        .Sphere(0.07f, Color::Hex(0xB9824F), {0.3f, 0.8f, -0.05f})
        .Extrude(StarOutline(0.1f), 0.02f, kWhite, {0, 0.25f, -0.31f}, {90, 0, 0})
        .Shadow({1.15f, 0.65f});
}

Model Balloons(Color accent) {
    Model model;
    // Colours and positions are matched by index, so both lists need an entry for each of the
    // loop's four balloons.
    const Color colors[] = {accent, kYellow, kBlue, kRed};
    const Vec3 tops[] = {{-0.2f, 2.0f, 0}, {0.15f, 2.15f, 0.05f}, {0, 2.35f, -0.05f}, {0.3f, 1.85f, -0.1f}};
    for (int balloon = 0; balloon < 4; ++balloon) {
        model.Sides(10).Ellipsoid({0.2f, 0.25f, 0.2f}, colors[balloon], tops[balloon]);
        // Strings share one start, the top of the weight at 0.3. Each ends 0.25 below its
        // balloon's centre, which is the balloon's half-height and so its lowest point.
        model.Sides(4).Rod({0, 0.3f, 0}, tops[balloon] - Vec3{0, 0.25f, 0}, 0.006f, kWhite);
    }
    return model.Sides(10).Cylinder(0.14f, 0.3f, kSlate, {0, 0.15f, 0}).RoundShadow(0.2f);
}

// The walls' front is at z = -0.6; door and windows lie 0.003 ahead of it. The door is 0.7 high
// and centred at 0.35, so it reaches the ground.
Model PlayHouse(Color accent) {
    return Model()
        .RoundBox({1.4f, 1.0f, 1.2f}, 0.05f, kCream, {0, 0.5f, 0})
        .Extrude({{-0.8f, 0}, {0.8f, 0}, {0, 0.6f}}, 1.3f, accent, {0, 1.0f, 0.65f}, {0, 0, 0})
        .RoundRect({0.4f, 0.7f}, 0.15f, kWood, {0, 0.35f, -0.603f}, {-90, 0, 0})
        .RoundRect({0.3f, 0.3f}, 0.05f, kSky, {-0.45f, 0.6f, -0.603f}, {-90, 0, 0})
        .RoundRect({0.3f, 0.3f}, 0.05f, kSky, {0.45f, 0.6f, -0.603f}, {-90, 0, 0})
        .Extrude(HeartOutline(0.15f), 0.02f, kRed, {0, 1.25f, -0.66f}, {90, 0, 0})
        .Shadow({1.5f, 1.3f});
}

// The bucket is a cone that widens upwards from 0.1 to 0.12, and the rod starts level with its
// rim.
Model Sandpit(Color accent) {
    constexpr Color kSand = Color::Hex(0xF4DE9C);
    return Model()
        .RoundBox({2.2f, 0.2f, 1.6f}, 0.06f, accent, {0, 0.1f, 0})
        .RoundRect({2.0f, 1.4f}, 0.1f, kSand, {0, 0.16f, 0})
        .Sides(8)
        .Dome({0.3f, 0.15f, 0.25f}, Darker(kSand, 0.1f), {-0.4f, 0.16f, 0.1f})
        .Cone(0.1f, 0.12f, 0.15f, kRed, {0.5f, 0.24f, -0.2f})
        .Rod({0.5f, 0.32f, -0.2f}, {0.6f, 0.45f, -0.2f}, 0.015f, kRed)
        .Shadow({2.2f, 1.6f});
}

Model RainbowPoster(Color accent) {
    Model arcs;
    for (int band = 0; band < 6; ++band) {
        // Each band is 0.045 wide, the same as the step between bands, so one band's inner edge is
        // the next one's outer edge: 0.36 to 0.315, then 0.315 to 0.27, down to 0.09.
        const float outer = 0.36f - 0.045f * static_cast<float>(band);
        std::vector<Vec2> outline;
        constexpr int kSteps = 12;
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = 3.14159265f * static_cast<float>(step) / kSteps;
            // The outer edge runs from right to left and the inner one returns, giving a closed
            // outline of 26 points. The 0.12 taken off lowers the half circle, whose base would
            // otherwise be at the middle of the board.
            outline.push_back({outer * std::cos(angle), outer * std::sin(angle) - 0.12f});
        }
        for (int step = kSteps; step >= 0; --step) {
            const float angle = 3.14159265f * static_cast<float>(step) / kSteps;
            const float inner = outer - 0.045f;
            outline.push_back({inner * std::cos(angle), inner * std::sin(angle) - 0.12f});
        }
        arcs.Polygon(outline, kRainbow[band], {0, 0.001f * static_cast<float>(band), 0}, {-90, 0, 0});
    }
    // The 90 degrees here cancel the -90 given to every band, so the arcs lie flat on the face.
    // The face is then turned upright together with them.
    const Model face = Model().RoundRect({0.86f, 0.66f}, 0.05f, kWhite).Add(arcs, {0, 0.004f, 0}, {90, 0, 0});
    const Model board = Model().RoundBox({1.0f, 0.8f, 0.1f}, 0.045f, accent).Add(face, {0, 0, -0.053f}, {-90, 0, 0});
    // The centre of 1.12 puts the lower edge of a board 0.8 high at 0.72, level with the boards in
    // Furnishings.cpp. Their helper is in an unnamed namespace there, so the numbers are repeated
    // here and have to be kept equal by hand.
    return Model().Add(board, {0, 1.12f, -0.12f}, {14, 0, 0});
}

}  // namespace

const Prop kSlide{"Slide", Slide, {0.9f, 2.2f}};
const Prop kSeesaw{"Seesaw", Seesaw, {2.0f, 0.45f}};
const Prop kRockingHorse{"RockingHorse", RockingHorse, {1.2f, 0.45f}};
const Prop kToyChest{"ToyChest", ToyChest, {1.15f, 0.65f}};
const Prop kBalloons{"Balloons", Balloons, {0.3f, 0.3f}};
const Prop kPlayHouse{"PlayHouse", PlayHouse, {1.5f, 1.3f}};
const Prop kSandpit{"Sandpit", Sandpit, {2.2f, 1.6f}};
// No floor size, as with the boards and decals in Furnishings.cpp.
const Prop kRainbowPoster{"RainbowPoster", RainbowPoster};

}  // namespace velmora::content::props
