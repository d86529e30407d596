/*
 * Puts a rigged, animated body under a root object and gives it things to hold. The joints of
 * kSkeleton become nested child objects, and the renderer lists them in the same order in which
 * the mesh's parts were bound. Tools are modelled about the hand and hung from an arm bone, so
 * they follow the clips and shrink with the body.
 */
#include "content/characters/Character.h"

#include "content/kit/Kit.h"

namespace velmora::content {
namespace {

using namespace palette;

/// A handle through both hands and down to the floor ahead, with `head` standing at its end.
Model OnHandle(const Model& head) {
    constexpr Vec3 kFoot{0, 0, 0.42f};
    constexpr Vec3 kSweepingHand{-40, 0, 0};
    // Laid out in floor coordinates, with heights measured from the ground. The rod stops 0.1 up,
    // inside the head of the mop or broom.
    const Model upright =
        Model().Sides(5).Rod({0, 1.05f, -0.2f}, kFoot + Vec3{0, 0.1f, 0}, 0.03f, kWood).Add(head, kFoot);
    // Moves the hand, taken as 0.58 above the floor, to the origin first, and only then turns
    // about it. The turn cancels the arm's pitch of -40 degrees, so the head lies flat on the
    // floor while sweeping.
    return Model().Add(Model().Add(upright, {0, -0.58f, 0}), {}, -kSweepingHand);
}

Model ToolModel(Tool tool) {
    switch (tool) {
        case Tool::Mop:
            return OnHandle(Model().Dome({0.24f, 0.16f, 0.2f}, kWhite).Sphere(0.07f, kBlue, {0, 0.16f, 0}));
        case Tool::Broom:
            return OnHandle(Model()
                                .RoundBox({0.46f, 0.08f, 0.14f}, 0.03f, kRed, {0, 0.17f, 0})
                                .Box({0.44f, 0.14f, 0.12f}, kYellow, {0, 0.07f, 0}));
        case Tool::Clipboard:
            // The board's front is at 0.0825, so the paper at 0.085 lies just clear of it.
            return Model()
                .Box({0.3f, 0.38f, 0.025f}, kWood, {0.06f, -0.1f, 0.07f})
                .Rect({0.24f, 0.3f}, kWhite, {0.06f, -0.09f, 0.085f}, kToForward)
                .Box({0.12f, 0.05f, 0.04f}, kSteel, {0.06f, -0.27f, 0.08f});
        case Tool::Pen:
            return Model().Sides(5).Rod({0, -0.1f, -0.06f}, {0, 0, 0.18f}, 0.02f, kBlue);
        case Tool::Scalpel:
            return Model()
                .Sides(5)
                .Rod({}, {0, -0.16f, 0}, 0.022f, kSlate)
                .Cone(0, 0.04f, 0.16f, kSilver, {0, -0.24f, 0});
        case Tool::Dumbbell:
            return Model()
                .Rod({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.025f, kSteel)
                .AddMirrored(Model().Cylinder(0.1f, 0.08f, kOrange, {0.14f, 0, 0}, kToRight));
        case Tool::Brush:
            return Model()
                .Sides(5)
                .Rod({}, {0, -0.26f, 0}, 0.018f, kWood)
                .Ellipsoid({0.035f, 0.07f, 0.035f}, kRed, {0, -0.3f, 0});
        case Tool::Cup:
            break;
    }
    // The cup's axis points along +Z, square to the arm, so it stands upright when the arm is held
    // out level.
    return Model().Cone(0.055f, 0.075f, 0.16f, kWhite, {0, -0.08f, 0.05f}, kToForward);
}

}  // namespace

GameObject& Character::Hold(std::string name, MeshPtr mesh, Bone arm) const {
    GameObject& held = AddModel(bone(arm), std::move(name), std::move(mesh), {0, -kArmLength, 0});
    held.SetActive(false);
    return held;
}

GameObject& Character::Hold(Tool tool) const {
    // The clipboard goes to the left hand, which leaves the right one free for a pen.
    return Hold("Tool", Cached(ToolModel, tool), tool == Tool::Clipboard ? Bone::LeftArm : Bone::RightArm);
}

Character AddCharacter(GameObject& root, const Look& look) {
    GameObject& body = root.AddChild("Body");
    body.SetLocalScale(BodyScale(look.age));
    auto& renderer = body.AddComponent<MeshRenderer>(CharacterMesh(look));
    for (const Joint& joint : kSkeleton) {
        // Parents are found by name among the joints already made, which works only because
        // kSkeleton lists parents first: Hips, then Chest, then LeftArm.
        GameObject& parent = joint.parent ? *body.FindChild(NameOf(*joint.parent)) : body;
        renderer.bones.emplace_back(parent.AddChild(joint.name, joint.restPosition));
    }
    auto& animator = body.AddComponent<Animator>(CharacterController());
    animator.posesOnlyWhenDrawn = true;
    // Character holds references only, so it must not be used after the body is gone.
    return {body, renderer, animator};
}

}  // namespace velmora::content
