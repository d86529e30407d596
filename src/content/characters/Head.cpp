/*
 * Builds a head in layers on an ellipsoid of `kHeadRadii`: skin, face, hair, hat, accessories and
 * ailments. Most details are placed by bearing, with yaw measured from the nose and pitch upwards
 * from the middle; OnHead turns a bearing into a point and Paint lays flat shapes there. Small
 * differences in lift decide which flat layer lies in front. Hair depends on the hat, because hats
 * that cover the crown suppress or lower whatever would stick through them.
 */
#include "content/characters/Head.h"

#include <cmath>

namespace velmora::content {
namespace {

using namespace palette;

constexpr int kHeadSides = 14;
// The camera looks down, so the face sits high and the hair leans back from it.
constexpr float kEyePitch = 5;
// Shared by the eyes, the glasses, the goggles and the sockets of the skull, so that they stay
// lined up.
constexpr float kEyeYaw = 23;
constexpr float kMouthPitch = -17;
// A negative pitch tips the top backwards. This frees the forehead, since the hair is a dome that
// would otherwise come down evenly all round.
constexpr Vec3 kLeanBack{-42, 0, 0};
constexpr Color kLips = Color::Hex(0xA8404A);

/// The point `lift` above the scalp, at a bearing from the nose.
Vec3 OnHead(float yaw, float pitch, float lift = 0) {
    // Pitch is negated because a positive turn about X points the nose down. The unit direction is
    // then stretched by the radii: bearing (0, 0) gives (0, 0, 0.305), and pitch 90 with a lift of
    // 0.1 gives a point 0.4 above the centre. A negative lift sinks a part into the head.
    return (Euler({-pitch, yaw, 0}) * Vec3{0, 0, 1}) * (kHeadRadii + Vec3{lift});
}

/// Lays flat, upward-facing parts on the head.
void Paint(Model& head, const Model& flat, float yaw, float pitch, float lift = 0.003f) {
    // The inner Add stands the part up facing backwards; the outer one turns it by `yaw + 180` so
    // that it faces outwards, tilted with the scalp. The lift keeps it from coinciding with the
    // surface.
    head.Add(Model().Add(flat, {}, kToCamera), OnHead(yaw, pitch, lift), {pitch, yaw + 180, 0});
}

Model Oval(Vec2 radii, Color color, int sides = 8) {
    return Model().Add(Model().Sides(sides).Disc(1, color), {}, {}, {radii.x, 1, radii.y});
}

Color Complexion(const Look& look) {
    const Color skin = SkinColor(look.skin);
    // The first match wins, so a patient with both kGreenFace and kFever looks green. Only the
    // head is tinted: the arms and legs use the plain skin colour.
    if (look.ailments & kGreenFace) return Lerp(skin, Color::Hex(0x8FD95C), 0.75f);
    if (look.ailments & kFever) return Lerp(skin, Color::Hex(0xFF6F61), 0.6f);
    if (look.ailments & kPale) return Lerp(skin, Color::Hex(0xA5CFFA), 0.75f);
    return skin;
}

Model Eye(const Look& look) {
    // kDizzy wins over kSleepless, as an eye can show only one of them.
    if (look.ailments & kDizzy) {
        return Model().Rect({0.11f, 0.028f}, kInk, {}, {0, 45, 0}).Rect({0.11f, 0.028f}, kInk, {}, {0, -45, 0});
    }
    if (look.ailments & kSleepless) {
        return Oval({0.06f, 0.055f}, kLavender).Rect({0.1f, 0.028f}, kInk, {0, 0.002f, 0.015f});
    }
    // The highlight is 0.002 above the pupil. Up in this flat layout becomes outwards once painted
    // on the face.
    return Oval({0.04f, 0.058f}, kInk).Add(Oval({0.016f, 0.018f}, kWhite, 5).Unlit(), {0.01f, 0.002f, 0.022f});
}

void AddFace(Model& head, const Look& look) {
    const Color skin = Complexion(look);
    // Masks out kBelly, so a patient with nothing but a belly keeps the smile.
    const bool unhappy = (look.ailments & ~kBelly) != 0;
    for (const float side : {-1.0f, 1.0f}) {
        Paint(head, Eye(look), side * kEyeYaw, kEyePitch);
        Paint(head, Oval({0.048f, 0.032f}, Lerp(skin, kRed, 0.3f), 6), side * 39, -11);
        if (unhappy) {
            Paint(head, Model().Rect({0.09f, 0.022f}, Darker(look.hairColor), {}, {0, side * -22, 0}), side * 24, 22);
        }
        head.Sides(5).Ellipsoid({0.04f, 0.06f, 0.05f}, skin, OnHead(side * 88, -6));
    }
    const bool sniffling = look.ailments & kCold;
    head.Sides(6).Sphere(sniffling ? 0.06f : 0.032f, sniffling ? kRed : Lerp(skin, kRed, 0.12f), OnHead(0, -5));

    const std::vector<Vec2> smile{{-0.062f, 0.018f}, {-0.04f, -0.02f}, {0, -0.036f}, {0.04f, -0.02f}, {0.062f, 0.018f}};
    // The polygon lies flat, so half a turn about Y puts it upside down and makes the smile a
    // frown, drawn 3 degrees lower.
    Paint(head, Model().Polygon(smile, kLips, {}, {0, unhappy ? 180 : 0, 0}), 0, kMouthPitch - (unhappy ? 3.0f : 0.0f));
}

// True for hats that enclose the top of the head. Hair then leaves out its fringe and quiff and
// moves curls and buns down; a new hat of this kind must be listed here.
bool CoversCrown(Hat hat) {
    return hat == Hat::Cap || hat == Hat::HardHat || hat == Hat::ScrubCap || hat == Hat::ChefHat ||
           hat == Hat::NightCap || hat == Hat::Beret;
}

void AddHair(Model& head, const Look& look) {
    const Color color = look.hairColor;
    const bool bareheaded = !CoversCrown(look.hat);
    if (look.hair == Hair::Bald) {
        if (look.age == Age::Baby) {
            head.Sides(6).Ellipsoid({0.04f, 0.07f, 0.05f}, color, OnHead(0, 65), {30, 0, 20});
        } else {
            // Wider than the head (0.37 against 0.335) and reaching further back, but ending at
            // about 0.2 in front, where the face is at 0.305. Only a fringe at the sides and back
            // shows, and the crown stays bare.
            head.Sides(10).Ellipsoid({0.37f, 0.12f, 0.27f}, color, {0, 0.03f, -0.07f}, {-15, 0, 0});
        }
        return;
    }
    // A cap 0.028 larger than the head, common to all styles but Bald. Short hair is this alone.
    head.Sides(kHeadSides).Dome(kHeadRadii + Vec3{0.028f}, color, {0, 0, -0.005f}, kLeanBack).Sides(8);
    if (bareheaded) {
        head.Ellipsoid({0.2f, 0.075f, 0.11f}, color, OnHead(-16, 47, -0.005f), {40, -16, 8});
        head.Ellipsoid({0.12f, 0.06f, 0.09f}, color, OnHead(42, 40, -0.005f), {45, 42, -12});
    }
    switch (look.hair) {
        case Hair::Quiff:
            if (bareheaded) head.Ellipsoid({0.16f, 0.11f, 0.17f}, color, OnHead(20, 80, 0.02f), {-22, 20, 0});
            break;
        case Hair::Curly:
            // Bearings from 60 round to 300 leave the face open. Under a hat the curls drop from
            // pitch 42 to 5, below its brim.
            for (const float yaw : {60.0f, 120.0f, 180.0f, 240.0f, 300.0f}) {
                head.Sides(7).Sphere(0.17f, color, OnHead(yaw, bareheaded ? 42 : 5, -0.04f));
            }
            if (bareheaded) head.Sphere(0.19f, color, OnHead(0, 80, -0.04f));
            break;
        case Hair::Bob:
            // The front of this shape is at 0.205, behind the face at 0.305, so the hair hangs
            // beside the cheeks without covering them.
            head.Sides(12).Ellipsoid({0.395f, 0.29f, 0.29f}, color, {0, -0.03f, -0.085f});
            break;
        case Hair::Bun:
            head.Sphere(0.14f, color, OnHead(180, bareheaded ? 52 : 0, 0.09f));
            break;
        case Hair::Ponytail:
            head.Ellipsoid({0.11f, 0.23f, 0.11f}, color, {0, -0.02f, -0.41f}, {18, 0, 0});
            break;
        case Hair::Pigtails:
            head.AddMirrored(
                Model().Sides(8).Ellipsoid({0.1f, 0.17f, 0.1f}, color, {0.41f, 0.03f, -0.08f}, {0, 0, 28}));
            break;
        case Hair::Short:
        // Already handled by the early return; listed so that the switch names every style.
        case Hair::Bald:
            break;
    }
}

/// An open strip round the head, `height` above its middle.
Model Band(float radius, float height, float width, Color color) {
    // The last point runs inwards to radius 0.2 to close the gap between band and head as seen
    // from above. A band of radius 0.355, height 0.15 and width 0.06 narrows from 0.367 at 0.12 to
    // 0.343 at 0.18.
    return Model()
        .Sides(kHeadSides)
        .Lathe(
            {{radius + 0.012f, height - width / 2}, {radius - 0.012f, height + width / 2}, {0.2f, height + width / 2}},
            color);
}

/// Made upright; the caller leans it back with the hair.
Model HatModel(Hat hat, Color color) {
    Model model;
    model.Sides(12);
    switch (hat) {
        case Hat::NurseCap:
            // Like the chef's hat, this is white whatever `color` is.
            return model.RoundBox({0.36f, 0.2f, 0.17f}, 0.06f, kWhite, {0, 0.35f, 0.1f})
                .Cross(0.13f, kRed, {0, 0.37f, 0.188f}, kToForward)
                .Cross(0.1f, kRed, {0, 0.452f, 0.1f});
        case Hat::Cap:
            return model.Dome({0.37f, 0.29f, 0.36f}, color, {0, 0.1f, 0})
                .Sides(8)
                .Ellipsoid({0.24f, 0.03f, 0.2f}, Darker(color), {0, 0.13f, 0.33f});
        case Hat::HardHat:
            return model.Lathe({{0.42f, 0.1f}, {0.35f, 0.14f}, {0.31f, 0.28f}, {0.18f, 0.39f}, {0, 0.42f}}, color)
                .Sides(8)
                .Ellipsoid({0.06f, 0.17f, 0.3f}, Lighter(color), {0, 0.28f, 0});
        case Hat::ScrubCap:
            return model.Lathe({{0.365f, 0.06f}, {0.36f, 0.22f}, {0.26f, 0.35f}, {0, 0.39f}}, color);
        case Hat::HeadMirror:
            return model.Add(Band(0.355f, 0.15f, 0.06f, color))
                .Sides(10)
                .Cylinder(0.1f, 0.05f, kSteel, {0, 0.2f, 0.39f}, {78, 0, 0})
                .Add(Model().Sides(10).Disc(0.072f, kWhite).Unlit(), {0, 0.206f, 0.417f}, {78, 0, 0});
        case Hat::ChefHat:
            return model.Lathe({{0.31f, 0.16f}, {0.28f, 0.38f}, {0.38f, 0.46f}, {0.33f, 0.6f}, {0, 0.65f}}, kWhite);
        case Hat::Beret:
            return model.Ellipsoid({0.37f, 0.13f, 0.36f}, color, {0.04f, 0.27f, 0.02f}, {0, 0, -12})
                .Sides(5)
                .Rod({0.06f, 0.38f, 0}, {0.08f, 0.46f, 0}, 0.02f, color);
        case Hat::Headband:
            return Band(0.355f, 0.15f, 0.08f, color);
        case Hat::NightCap:
            return model.Lathe({{0.37f, 0.08f}, {0.31f, 0.27f}, {0.14f, 0.47f}, {0, 0.64f}}, color)
                .Sides(6)
                .Sphere(0.075f, kWhite, {0, 0.65f, 0});
        case Hat::None:
            break;
    }
    // Without a hat the model is empty, so the caller can add it unconditionally.
    return model;
}

// Handles only what is worn on the head; Chest adds the stethoscope and the bow tie.
void AddAccessories(Model& head, const Look& look) {
    for (const float side : {-1.0f, 1.0f}) {
        if (look.accessories & kGlasses) {
            Paint(head, Model().Sides(10).Ring(0.078f, 0.1f, kInk), side * kEyeYaw, kEyePitch, 0.012f);
        }
        if (look.accessories & kGoggles) {
            // The lens is partly transparent, so the eyes painted beneath still show. The lift of
            // 0.016 puts goggles in front of glasses at 0.012.
            const Color lens{0.5f, 0.88f, 1, 0.45f};
            Paint(head, Model().Sides(10).Ring(0.088f, 0.122f, kOrange).Disc(0.09f, lens), side * kEyeYaw, kEyePitch,
                  0.016f);
        }
        if (look.accessories & kMoustache) {
            head.Sides(6).Ellipsoid({0.075f, 0.03f, 0.03f}, look.hairColor, OnHead(side * 11, -13), {0, 0, side * -14});
        }
        if (look.accessories & kHeadphones) {
            head.Sides(8).Cylinder(0.1f, 0.08f, kSlate, OnHead(side * 90, 0, 0.045f), kToRight);
        }
    }
    if (look.accessories & kHeadphones) {
        std::vector<Vec3> arch;
        // Pitch runs past 90, so the arch starts at the right ear, crosses the top and comes down
        // to pitch 180, which is the left ear.
        for (const float pitch : {0.0f, 35.0f, 70.0f, 110.0f, 145.0f, 180.0f})
            arch.push_back(OnHead(90, pitch, 0.065f));
        head.Sides(4).Tube(arch, 0.03f, kSlate);
    }
    if (look.accessories & kMask) head.Sides(10).Ellipsoid({0.27f, 0.13f, 0.19f}, kWhite, {0, -0.1f, 0.17f});
}

void AddAilments(Model& head, const Look& look) {
    // Unlike the tints in Complexion, these are independent and can be combined. The red nose of a
    // cold is part of the face.
    const auto has = [&](Ailment ailment) { return (look.ailments & ailment) != 0; };
    if (has(kFever)) {
        head.Sides(8).Ellipsoid({0.2f, 0.09f, 0.19f}, kSky, OnHead(0, 80, 0.09f), {10, 0, 8});
        head.Sides(6).Cylinder(0.055f, 0.07f, kWhite, OnHead(0, 80, 0.2f));
        // Starts at pitch -20, exactly where the mouth of an unhappy face is, so moving the mouth
        // means moving the thermometer.
        head.Sides(4).Rod(OnHead(4, -20), {0.17f, -0.08f, 0.45f}, 0.02f, kWhite);
        head.Sides(5).Sphere(0.035f, kRed, {0.17f, -0.08f, 0.45f});
    }
    if (has(kSpots)) {
        // Each pair is {yaw, pitch}. The lift of 0.006 keeps spots in front of the cheeks, which
        // use the default 0.003.
        for (const Vec2 spot : {Vec2{-44, 8}, {-30, -22}, {3, 22}, {45, 10}, {28, -25}, {55, -16}, {-56, -14}}) {
            Paint(head, Oval({0.03f, 0.03f}, kRed, 6), spot.x, spot.y, 0.006f);
        }
    }
    if (has(kBump)) {
        head.Sides(8).Ellipsoid({0.1f, 0.16f, 0.1f}, Lerp(kPink, kRed, 0.4f), OnHead(60, 62, 0.06f), {10, 0, -22});
        Paint(head, Model().Cross(0.14f, kCream, {}, {0, 45, 0}), -40, -8, 0.008f);
    }
    if (has(kDizzy)) {
        for (const float yaw : {30.0f, 150.0f, 270.0f}) {
            head.Add(Model().Polygon(StarOutline(0.11f), kStar).Unlit(), OnHead(yaw, 52, 0.22f));
        }
    }
    if (has(kHeadBandage)) {
        // The two strips lean to opposite sides, 10 and -14 degrees, so they cross like a wound
        // bandage.
        head.Add(Band(0.352f, 0.15f, 0.13f, kWhite), {}, {-20, 0, 10});
        head.Add(Band(0.325f, 0.22f, 0.1f, kWall), {}, {-22, 0, -14});
        Paint(head, Model().Cross(0.1f, kRed), 10, 44, 0.095f);
    }
    if (has(kToothache)) {
        // Mixed from Complexion rather than the plain skin, so the swelling matches a face that is
        // also tinted.
        head.Sides(8).Sphere(0.13f, Lerp(Complexion(look), kRed, 0.35f), OnHead(42, -20, -0.05f));
        head.Sides(12).Torus(0.345f, 0.04f, kWhite, {0, 0.01f, 0.03f}, kToForward);
        head.AddMirrored(Model().Sides(5).Ellipsoid({0.05f, 0.1f, 0.04f}, kWhite, {0.07f, 0.45f, 0.03f}, {0, 0, -35}));
    }
    if (has(kGloom)) {
        head.Sides(8).Ellipsoid({0.16f, 0.13f, 0.13f}, kSteel, {0, 0.66f, 0});
        head.AddMirrored(Model()
                             .Sides(6)
                             .Ellipsoid({0.13f, 0.09f, 0.11f}, kSteel, {0.16f, 0.61f, 0})
                             .Sides(4)
                             .Ellipsoid({0.025f, 0.05f, 0.025f}, kBlue, {0.11f, 0.45f, 0.03f}));
    }
}

}  // namespace

Model HeadModel(const Look& look) {
    Model head;
    head.Sides(kHeadSides).Ellipsoid(kHeadRadii, Complexion(look));
    AddFace(head, look);
    AddHair(head, look);
    // Hats lean back less than the hair's 42 degrees, and they take the outfit's trim colour.
    head.Add(HatModel(look.hat, look.trim), {}, {-20, 0, 0});
    AddAccessories(head, look);
    AddAilments(head, look);
    return head;
}

Model SkullModel() {
    Model skull;
    skull.Sides(12).Ellipsoid(kHeadRadii, kWall).RoundBox({0.3f, 0.16f, 0.26f}, 0.06f, kWall, {0, -0.24f, 0.11f});
    for (const float side : {-1.0f, 1.0f}) Paint(skull, Oval({0.08f, 0.09f}, kInk), side * kEyeYaw, kEyePitch);
    Paint(skull, Oval({0.035f, 0.04f}, kInk, 3), 0, -15);
    // The jaw's front is at 0.11 + 0.13 = 0.24, so the gaps between the teeth sit 0.003 before it.
    for (const float x : {-0.06f, 0.0f, 0.06f}) skull.Rect({0.016f, 0.08f}, kInk, {x, -0.25f, 0.243f}, kToForward);
    return skull;
}

}  // namespace velmora::content
