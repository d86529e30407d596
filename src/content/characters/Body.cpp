/*
 * Builds a character's mesh, and a skeleton that fits the same joints, out of rigid parts. Each
 * builder models one part about its own joint, so limbs hang from the origin along -Y and the
 * floor lies `kHipHeight` below the top of a leg. Assemble then binds the parts to bones purely by
 * their place in the list. Clothes, accessories and ailments below the neck are chosen here from
 * the Look; HeadModel supplies the rest.
 */
#include "content/characters/Body.h"

#include "content/characters/Head.h"
#include "content/kit/Kit.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr int kTorsoSides = 12;
// Flattens the depth only: a layer of radius 0.24 reaches at most 0.192 forward, which is about
// where the painted fronts sit.
constexpr Vec3 kTorsoSquash{1, 1, 0.8f};
constexpr Vec3 kHeadCentre{0, 0.28f, 0.01f};
/// The camera is high, and should see faces.
constexpr Vec3 kChinUp{-10, 0, 0};

/// A layer of clothing round the chest, from {radius, height} points.
void Wrap(Model& chest, const std::vector<Vec2>& profile, Color color) {
    chest.Add(Model().Sides(kTorsoSides).Lathe(profile, color), {}, {}, kTorsoSquash);
}

void PaintFront(Model& chest, Vec2 size, Color color, Vec2 at, float depth = 0.19f) {
    chest.Rect(size, color, {at.x, at.y, depth}, kToForward);
}

// Decides two things: a skirt leaves the legs bare, and it gives the hips the colour of the top.
bool WearsSkirt(const Look& look) {
    return look.outfit == Outfit::Dress || look.outfit == Outfit::Gown;
}

void AddOutfit(Model& chest, const Look& look) {
    // The base layer under every outfit. A later layer shows only where it is wider at the same
    // height: the shirt's collar is 0.2 at height 0.475, where this one has narrowed to about
    // 0.18.
    Wrap(chest, {{0.24f, 0.04f}, {0.24f, 0.3f}, {0.215f, 0.45f}, {0.09f, 0.54f}}, look.top);
    switch (look.outfit) {
        case Outfit::Shirt:
            Wrap(chest, {{0.2f, 0.475f}, {0.11f, 0.545f}}, look.trim);
            break;
        case Outfit::Striped:
            for (const float y : {0.11f, 0.25f}) Wrap(chest, {{0.245f, y}, {0.245f, y + 0.07f}}, look.trim);
            break;
        case Outfit::Dress:
            Wrap(chest, {{0.335f, -0.17f}, {0.32f, -0.12f}}, look.trim);
            Wrap(chest, {{0.32f, -0.12f}, {0.243f, 0.15f}}, look.top);
            // The belt begins below the skirt's upper edge. At height 0.13 the skirt is about
            // 0.249 wide, so 0.25 just covers the join.
            Wrap(chest, {{0.25f, 0.13f}, {0.246f, 0.2f}}, look.trim);
            break;
        case Outfit::Gown:
            Wrap(chest, {{0.31f, -0.22f}, {0.243f, 0.2f}}, look.top);
            break;
        case Outfit::Scrubs:
            Wrap(chest, {{0.26f, -0.03f}, {0.243f, 0.12f}}, look.top);
            // The crosses are white whatever the trim, so with scrubs the trim can show only in
            // the hat.
            chest.Cross(0.13f, kWhite, {0, 0.24f, 0.19f}, kToForward).Cross(0.2f, kWhite, {0, 0.2f, -0.19f}, kToCamera);
            break;
        case Outfit::Coat:
            Wrap(chest, {{0.3f, -0.17f}, {0.243f, 0.15f}}, look.top);
            PaintFront(chest, {0.11f, 0.3f}, look.trim, {0, 0.27f});
            chest.Cross(0.17f, look.trim, {0, 0.25f, -0.19f}, kToCamera);
            break;
        case Outfit::Overalls:
            Wrap(chest, {{0.248f, 0.02f}, {0.248f, 0.29f}}, look.bottom);
            chest.AddMirrored(Model().Sides(4).Tube(
                {{0.1f, 0.27f, 0.18f}, {0.13f, 0.46f, 0.13f}, {0.13f, 0.46f, -0.13f}, {0.1f, 0.27f, -0.18f}}, 0.03f,
                look.bottom));
            break;
        case Outfit::Apron:
            Wrap(chest, {{0.248f, 0.1f}, {0.248f, 0.16f}}, look.trim);
            chest.RoundBox({0.29f, 0.52f, 0.06f}, 0.03f, look.trim, {0, 0.13f, 0.18f}, {-4, 0, 0});
            break;
        case Outfit::Vest:
            Wrap(chest, {{0.25f, 0.06f}, {0.25f, 0.3f}, {0.224f, 0.45f}}, look.trim);
            // A strip in the top's colour makes the vest look open. It sits further out than the
            // default depth because the vest is 0.01 wider than the base layer.
            PaintFront(chest, {0.08f, 0.34f}, look.top, {0, 0.24f}, 0.197f);
            break;
    }
}

Model Chest(const Look& look) {
    Model chest;
    AddOutfit(chest, look);
    if (look.accessories & kStethoscope) {
        chest.Sides(4).Tube({{-0.15f, 0.49f, 0.07f},
                             {-0.11f, 0.36f, 0.185f},
                             {0, 0.28f, 0.205f},
                             {0.11f, 0.36f, 0.185f},
                             {0.15f, 0.49f, 0.07f}},
                            0.02f, kInk);
        chest.Sides(6).Cylinder(0.042f, 0.03f, kSilver, {0, 0.24f, 0.205f}, kToForward);
    }
    if (look.accessories & kBowTie) {
        chest.AddMirrored(Model().Sides(4).Cone(0.06f, 0, 0.1f, kRed, {0.045f, 0.42f, 0.19f}, kToLeft));
    }
    if (look.ailments & kBelly) chest.Sides(10).Sphere(0.23f, look.top, {0, 0.13f, 0.15f});
    if (look.ailments & kCold) {
        chest.Sides(8).Torus(0.17f, 0.07f, kRed, {0, 0.49f, 0});
        chest.Box({0.1f, 0.28f, 0.04f}, kRed, {0.09f, 0.33f, 0.2f}, {-6, 0, 8});
    }
    if (look.ailments & kNeckBrace) chest.Sides(10).Cone(0.2f, 0.26f, 0.15f, kWhite, {0, 0.52f, 0.01f});
    return chest;
}

Model Arm(const Look& look, bool injured) {
    const Color skin = SkinColor(look.skin);
    // A long sleeve ends at -0.3, inside the hand, whose top is at about -0.28. A short one needs
    // a bare forearm to bridge the gap.
    const bool longSleeve = look.outfit == Outfit::Coat || look.outfit == Outfit::Vest || look.age == Age::Baby;
    const float cuff = longSleeve ? -0.3f : -0.16f;
    Model arm;
    // Both ends of the profile lie on the axis, which closes the sleeve. Without the arm this
    // stump is all that remains, so kNoArm wins over kArmCast.
    arm.Sides(7).Lathe({{0, cuff}, {0.078f, cuff}, {0.082f, 0}, {0.055f, 0.055f}, {0, 0.07f}}, look.top);
    if (injured && (look.ailments & kNoArm)) return arm;
    if (!longSleeve) arm.Sides(6).Lathe({{0.055f, -0.34f}, {0.06f, cuff}}, skin);
    if (injured && (look.ailments & kArmCast)) arm.Sides(8).Capsule(0.115f, 0.36f, kWhite, {0, -0.22f, 0});
    return arm.Sides(7).Sphere(0.078f, skin, {0, 0.02f - kArmLength, 0});
}

Model Leg(const Look& look, bool injured) {
    const Color cloth = WearsSkirt(look) ? SkinColor(look.skin) : look.bottom;
    const bool missing = injured && (look.ailments & kNoLeg);
    const float hem = missing ? -0.18f : -0.39f;
    Model leg;
    leg.Sides(7).Lathe({{0, hem}, {0.08f, hem}, {0.105f, 0}, {0, 0.06f}}, cloth);
    if (missing) return leg;
    if (injured && (look.ailments & kLegCast)) {
        return leg.Sides(8)
            .Capsule(0.13f, 0.4f, kWhite, {0, -0.26f, 0})
            .Dome({0.13f, 0.17f, 0.2f}, kWhite, {0, -kHipHeight, 0.06f});
    }
    const Color shoe = look.age == Age::Baby ? kWhite : kSlate;
    // The hip is `kHipHeight` above the floor, so the shoe's centre is 0.065 up and its sole dips
    // 0.005 into the ground. The hem at -0.39 ends inside the shoe.
    return leg.Sides(8).Ellipsoid({0.095f, 0.07f, 0.145f}, shoe, {0, 0.065f - kHipHeight, 0.04f});
}

Model Assemble(std::array<Model, kSkeleton.size()> parts) {
    Model body;
    // The index in the list becomes the bone's index, so two swapped parts would move with each
    // other's joints.
    for (std::size_t bone = 0; bone < parts.size(); ++bone) body.Add(parts[bone].BindTo(static_cast<int>(bone)));
    return body;
}

Model CharacterModel(const Look& look) {
    Model hips;
    Wrap(hips, {{0, -0.1f}, {0.2f, -0.07f}, {0.236f, 0.06f}}, WearsSkirt(look) ? look.top : look.bottom);
    // Young bodies are shrunk as a whole by BodyScale, so the head is enlarged to stay childlike:
    // a baby's ends up at 1.4 * 0.36, about half an adult's. Its centre is raised by the same
    // factor to keep the chin at the neck.
    const float headScale = look.age == Age::Adult ? 1.0f : (look.age == Age::Child ? 1.22f : 1.4f);
    // The left arm and the right leg are the injured ones, so a patient with both casts wears them
    // on opposite sides.
    return Assemble({Model().RoundShadow(0.3f), hips, Chest(look),
                     Model().Add(HeadModel(look), kHeadCentre * headScale, kChinUp, Vec3{headScale}), Arm(look, true),
                     Arm(look, false), Leg(look, false), Leg(look, true)});
}

Model LongBone(float length) {
    Model bone;
    bone.Sides(6).Rod({}, {0, -length, 0}, 0.032f, kWall);
    for (const float along : {0.0f, 0.5f, 1.0f}) bone.Sphere(0.058f, kWall, {0, -length * along, 0});
    return bone;
}

Model SkeletonModel() {
    Model ribs;
    ribs.Sides(6).Rod({0, 0, -0.08f}, {0, 0.55f, -0.06f}, 0.04f, kWall).Sides(8);
    for (const float y : {0.2f, 0.31f, 0.42f})
        ribs.Add(Model().Sides(8).Torus(0.11f + y / 5, 0.03f, kWall), {0, y, 0}, {}, kTorsoSquash);
    const Model arm = LongBone(kArmLength);
    // The knob at the end has a radius of 0.058, so shortening the leg by 0.06 keeps it just above
    // the floor.
    const Model leg = LongBone(kHipHeight - 0.06f);
    return Assemble({Model().RoundShadow(0.3f), Model().Sides(8).Ellipsoid({0.18f, 0.08f, 0.12f}, kWall), ribs,
                     Model().Add(SkullModel(), kHeadCentre), arm, arm, leg, leg});
}

}  // namespace

MeshPtr CharacterMesh(const Look& look) {
    return Cached(CharacterModel, look);
}

MeshPtr SkeletonMesh() {
    return Cached(SkeletonModel);
}

}  // namespace velmora::content
