/*
 * Builds the arrows and the floor line that lead the player, each as a named child whose component
 * the caller gets back. The arrow and the edge spot are handed over switched off, so a caller that
 * wants them shown turns them on, as AddPointer does; the guide line is left on.
 */
#include "content/guidance/Arrows.h"

#include "content/kit/Kit.h"
#include "engine/graphics/LineRenderer.h"
#include "presentation/cosmetic/Motions.h"

namespace velmora::content {
namespace {

// The root is raised by this much over the requested tip, which leaves room for the dip: a tip at
// 1.2 puts the root at 1.5.
constexpr float kBobRoom = 0.3f;
constexpr float kLineHeight = 0.05f;

/// Points down, with its tip at the origin: gold, on a white edge that sets it off from any floor.
Model ArrowModel() {
    const std::vector<Vec2> face{{0, 0.09f},      {0.33f, 0.46f},  {0.14f, 0.46f}, {0.14f, 0.84f},
                                 {-0.14f, 0.84f}, {-0.14f, 0.46f}, {-0.33f, 0.46f}};
    const std::vector<Vec2> edge{{0, 0},        {0.46f, 0.52f}, {0.2f, 0.52f},  {0.2f, 0.9f},
                                 {-0.2f, 0.9f}, {-0.2f, 0.52f}, {-0.46f, 0.52f}};
    // Kept apart and added after Unlit(), so that only the edge and the front plate go unlit. The
    // body is 0.2 deep with its front at z = -0.1, and the 0.01 plate centred on -0.105 lies right
    // against it.
    const Model lit = Model().Extrude(face, 0.2f, palette::kOrange);
    return Model()
        .Extrude(edge, 0.08f, palette::kWhite)
        .Extrude(face, 0.01f, palette::kStar, {0, 0, -0.105f})
        .Unlit()
        .Add(lit);
}

/// Lies flat and points along +Z.
Model ChevronModel() {
    const std::vector<Vec2> face{{0, 0.15f}, {-0.17f, 0}, {-0.17f, -0.14f}, {0, 0}, {0.17f, -0.14f}, {0.17f, 0}};
    const std::vector<Vec2> edge{{0, 0.2f},    {-0.205f, 0.02f}, {-0.205f, -0.21f},
                                 {0, -0.045f}, {0.205f, -0.21f}, {0.205f, 0.02f}};
    // The face lies 0.008 above the edge; at the same height the two would flicker through each
    // other.
    return Model().Polygon(edge, palette::kWhite).Polygon(face, palette::kOrange, {0, 0.008f, 0}).Unlit();
}

}  // namespace

Arrow& AddArrow(GameObject& parent, Vec3 tip) {
    GameObject& root = parent.AddChild("Arrow", tip + kUp * kBobRoom);
    root.SetActive(false);
    // Leans back a little, to show the camera its face, however its fixture is turned.
    GameObject& upright = root.AddChild("Upright");
    upright.AddComponent<FixedRotation>();
    AddModel(upright, "Model", Cached(ArrowModel), {}, {25, 0, 0});
    return root.AddComponent<Arrow>();
}

ArrowUIHelper& AddEdgeArrowSpot(GameObject& parent, ArrowUIHelper::ArrowUIType type) {
    GameObject& root = parent.AddChild("EdgeArrowSpot");
    root.SetActive(false);
    auto& spot = root.AddComponent<ArrowUIHelper>();
    spot.m_ArrowUIType = type;
    return spot;
}

DrawPath& AddGuideLine(GameObject& player) {
    GameObject& root = player.AddChild("GuideLine");
    auto& line = root.AddComponent<LineRenderer>();
    line.marker = Cached(ChevronModel);
    line.markerSpacing = 0.55f;

    auto& guide = root.AddComponent<DrawPath>();
    guide.m_LineRenderer = line;
    guide.YPos = kUp * kLineHeight;
    return guide;
}

}  // namespace velmora::content
