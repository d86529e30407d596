/*
 * Builds the sprites for currencies and common actions in three ways. The Model builders lay out
 * flat coloured shapes, and FaceOn turns each cached result into a sprite seen straight on; the
 * key and the lock are emoji; and Of bakes an object's meshes into one new mesh. For that, Gather
 * walks down the hierarchy, asks Relative for each part's place in the root's space and appends to
 * one shared pair of vertex and index lists. Where flat shapes overlap, the upper one has the
 * smaller z, which lies nearer the viewer.
 */
#include "content/ui/Icons.h"

#include "content/kit/Kit.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora::content::icons {
namespace {

using namespace palette;

// The three discs can share z -0.04 because they do not touch: the middle one ends at x 0.17 and
// the outer ones begin at 0.25. The note is finished before it is added at 18 degrees, so its
// layers turn as one.
Model CashModel() {
    const Model note = Model()
                           .Extrude(RoundRectOutline({1, 0.6f}, 0.07f), 0.04f, Darker(kCash, 0.2f))
                           .RoundRect({0.86f, 0.46f}, 0.05f, kCash, {0, 0, -0.03f}, kToCamera)
                           .Sides(20)
                           .Disc(0.17f, Lighter(kCash, 0.75f), {0, 0, -0.04f}, kToCamera)
                           .Disc(0.05f, Lighter(kCash, 0.6f), {-0.3f, 0, -0.04f}, kToCamera)
                           .Disc(0.05f, Lighter(kCash, 0.6f), {0.3f, 0, -0.04f}, kToCamera);
    // The darker slab lies further back at z 0.1, lower and turned by 8 degrees instead of 18, so
    // its edges show as a second note.
    return Model()
        .Extrude(RoundRectOutline({1, 0.6f}, 0.07f), 0.04f, Darker(kCash, 0.42f), {0.04f, -0.12f, 0.1f}, {0, 0, 8})
        .Add(note, {}, {0, 0, 18})
        .Unlit();
}

// Six facets tile the gem without overlapping, so they need no z steps. Neighbours repeat the same
// corners, such as {-0.2, 0.12}, which four of them share; move a corner in all its facets or a
// gap opens. Corners run counterclockwise, as in the other outlines here.
Model GemModel() {
    const auto facet = [](Model& model, const std::vector<Vec2>& corners, Color color) {
        model.Polygon(corners, color, {}, kToCamera);
    };
    constexpr Vec2 kTip{0, -0.5f};
    Model gem;
    facet(gem, {{-0.5f, 0.12f}, {-0.2f, 0.12f}, {-0.12f, 0.4f}, {-0.28f, 0.4f}}, Lighter(kGem, 0.35f));
    facet(gem, {{-0.2f, 0.12f}, {0.2f, 0.12f}, {0.12f, 0.4f}, {-0.12f, 0.4f}}, Lighter(kGem, 0.65f));
    facet(gem, {{0.2f, 0.12f}, {0.5f, 0.12f}, {0.28f, 0.4f}, {0.12f, 0.4f}}, Lighter(kGem, 0.15f));
    facet(gem, {kTip, {-0.2f, 0.12f}, {-0.5f, 0.12f}}, kGem);
    facet(gem, {kTip, {0.2f, 0.12f}, {-0.2f, 0.12f}}, Lighter(kGem, 0.25f));
    facet(gem, {kTip, {0.5f, 0.12f}, {0.2f, 0.12f}}, Darker(kGem, 0.22f));
    return gem.Unlit();
}

Model TicketModel() {
    // The short sides are bitten in from x 0.5 to 0.39 between y -0.11 and 0.11, the same on both
    // sides.
    const std::vector<Vec2> outline = {{-0.5f, -0.32f},  {0.5f, -0.32f}, {0.5f, -0.11f},  {0.42f, -0.07f},
                                       {0.39f, 0},       {0.42f, 0.07f}, {0.5f, 0.11f},   {0.5f, 0.32f},
                                       {-0.5f, 0.32f},   {-0.5f, 0.11f}, {-0.42f, 0.07f}, {-0.39f, 0},
                                       {-0.42f, -0.07f}, {-0.5f, -0.11f}};
    const Model ticket = Model()
                             .Polygon(outline, kTicket, {}, kToCamera)
                             .RoundRect({0.62f, 0.46f}, 0.05f, Lighter(kTicket, 0.25f), {0, 0, -0.01f}, kToCamera)
                             .Polygon(StarOutline(0.2f), kWhite, {0, 0, -0.02f}, kToCamera);
    return Model().Add(ticket, {}, {0, 0, 22}).Unlit();
}

/// Plump enough to carry a number, with blunt tips.
std::vector<Vec2> PlumpStarOutline(float radius) {
    std::vector<Vec2> outline;
    for (int tip = 0; tip < 5; ++tip) {
        // Each pair is an angle in degrees from the tip's middle and a share of the radius. Four
        // points round off the tip, and the fifth is the notch halfway to the next tip, 72 degrees
        // on. For radius 0.5 the first notch is at 36 degrees and 0.3 out, about {-0.18, 0.24};
        // angle 0 points up.
        for (const Vec2 polar : {Vec2(-7, 0.93f), Vec2(-3, 0.99f), Vec2(3, 0.99f), Vec2(7, 0.93f), Vec2(36, 0.6f)}) {
            const float angle = glm::radians(72.0f * static_cast<float>(tip) + polar.x);
            outline.push_back(radius * polar.y * Vec2(-std::sin(angle), std::cos(angle)));
        }
    }
    return outline;
}

// The inner star is smaller and sits 0.015 higher, so the orange rim shows thicker below than
// above.
Model StarModel() {
    return Model()
        .Polygon(PlumpStarOutline(0.5f), Lerp(kStar, kOrange, 0.6f), {}, kToCamera)
        .Polygon(PlumpStarOutline(0.43f), kStar, {0, 0.015f, -0.01f}, kToCamera)
        .Unlit();
}

Model ExperienceModel() {
    const std::vector<Vec2> bolt = {{0.1f, 0.38f},   {-0.22f, -0.06f}, {-0.02f, -0.06f},
                                    {-0.1f, -0.38f}, {0.22f, 0.08f},   {0.02f, 0.08f}};
    return Model().Sides(28).Disc(0.5f, kBlue, {}, kToCamera).Polygon(bolt, kWhite, {0, 0, -0.01f}, kToCamera).Unlit();
}

Model VideoModel() {
    return Model()
        .RoundRect({1, 0.78f}, 0.18f, kWhite, {}, kToCamera)
        .Polygon({{-0.15f, -0.23f}, {0.25f, 0}, {-0.15f, 0.23f}}, kRed, {0, 0, -0.01f}, kToCamera)
        .Unlit();
}

ui::Sprite FaceOn(Model (*make)()) {
    return ui::Sprite::OfMesh(Cached(make), 0, 0);
}

/// From a descendant's space to that of `root`, whatever the root's own scale.
Mat4 Relative(const Transform& part, const Transform& root) {
    // The recursion ends at the root with the identity, so the root's own pose stays out of the
    // product. For root > a > b it gives a's local matrix times b's.
    if (&part == &root || !part.parent()) return Mat4(1);
    return Relative(*part.parent(), root) * part.localPose().matrix();
}

void Gather(const GameObject& object, const GameObject& root, std::vector<Vertex>& vertices,
            std::vector<std::uint32_t>& indices) {
    for (const MeshRenderer* renderer : object.GetComponents<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh) continue;
        // One matrix per bone, in the renderer's order, since vertices refer to bones by index. A
        // mesh without bones gets a single matrix, the object's own.
        std::vector<Mat4> poses;
        for (const Ref<Transform>& bone : renderer->bones) poses.push_back(Relative(*bone, root));
        if (poses.empty()) poses.push_back(Relative(object, root));

        // Taken before this mesh's vertices are appended: its indices count from 0 and must be
        // shifted past those already gathered. With 24 vertices in the list, index 3 becomes 27.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const std::uint32_t index : renderer->mesh->indices()) indices.push_back(first + index);
        for (const Vertex& vertex : renderer->mesh->vertices()) {
            // The clamp keeps a bone number within the list; with a single pose, any number lands
            // on entry 0.
            const Mat4& pose = poses[std::min<std::size_t>(vertex.bone, poses.size() - 1)];
            // A normal goes in with w 0, so the matrix turns it without moving it, and is then
            // brought back to length 1 after any scaling.
            vertices.push_back(
                {pose * Vec4(vertex.position, 1), Normalized(pose * Vec4(vertex.normal, 0)), vertex.color});
        }
    }
    // An inactive child is skipped with its whole subtree. The starting object is not tested,
    // which is why it may be off itself.
    for (const GameObject* child : object.children()) {
        if (child->activeSelf()) Gather(*child, root, vertices, indices);
    }
}

}  // namespace

ui::Sprite Cash() {
    return FaceOn(CashModel);
}

ui::Sprite Gem() {
    return FaceOn(GemModel);
}

ui::Sprite Ticket() {
    return FaceOn(TicketModel);
}

ui::Sprite Star() {
    return FaceOn(StarModel);
}

ui::Sprite Experience() {
    return FaceOn(ExperienceModel);
}

ui::Sprite Key() {
    return ui::Sprite::Emoji("🔑");
}

ui::Sprite Lock() {
    return ui::Sprite::Emoji("🔒");
}

ui::Sprite Video() {
    return FaceOn(VideoModel);
}

ui::Sprite Of(const GameObject& object, float yaw, float pitch) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // The object is both the start and the root, so its own position, turn and scale do not affect
    // the picture.
    Gather(object, object, vertices, indices);
    // Nothing drawable gives a default sprite instead of one with an empty mesh.
    if (indices.empty()) return {};
    return ui::Sprite::OfMesh(std::make_shared<Mesh>(std::move(vertices), std::move(indices)), yaw, pitch);
}

}  // namespace velmora::content::icons
