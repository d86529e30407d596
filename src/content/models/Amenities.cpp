#include "content/models/Amenities.h"

#include "content/kit/Palette.h"

namespace velmora::content::models {
namespace {

using namespace palette;

constexpr float kPanelHeight = 1.55f;
constexpr float kPanelThickness = 0.06f;

/// The bowl, its seat and lid up against the cistern.
Model Bowl() {
    return Model()
        .Sides(16)
        .Cone(0.17f, 0.22f, 0.36f, kWhite, {0, 0.18f, kToiletSeat.z})
        .Torus(0.19f, 0.045f, kWhite, {0, kToiletSeat.y - 0.02f, kToiletSeat.z})
        .Disc(0.15f, kSky, {0, kToiletSeat.y - 0.03f, kToiletSeat.z})
        .RoundBox({0.4f, 0.04f, 0.42f}, 0.02f, kWhite, {0, 0.66f, 0.52f}, {-78, 0, 0})
        .RoundBox({0.48f, 0.44f, 0.2f}, 0.06f, kWhite, {0, 0.72f, 0.62f})
        .RoundBox({0.1f, 0.04f, 0.06f}, 0.015f, kSilver, {0.16f, 0.96f, 0.6f});
}

}  // namespace

Model ToiletStall(Color accent) {
    const float half = kToiletStallFootprint.x / 2;
    const float depth = kToiletStallFootprint.y;
    Model model;
    // The back wall is tiled white; the side panels stand on little feet, in the room's colour.
    model
        .RoundBox({kToiletStallFootprint.x, kPanelHeight, kPanelThickness}, 0.03f, kWhite,
                  {0, kPanelHeight / 2, depth / 2 - kPanelThickness / 2})
        .Rect({kToiletStallFootprint.x - 0.1f, 0.12f}, accent, {0, 1.2f, depth / 2 - kPanelThickness - 0.002f},
              kToCamera);
    model.AddMirrored(Model()
                          .RoundBox({kPanelThickness, kPanelHeight - 0.12f, depth}, 0.03f, accent,
                                    {half - kPanelThickness / 2, kPanelHeight / 2 + 0.06f, 0})
                          .Sides(6)
                          .Cylinder(0.025f, 0.12f, kSteel, {half - kPanelThickness / 2, 0.06f, -depth / 2 + 0.08f}));
    model.Add(Bowl());
    // The holder's arm, on which the roll hangs while there is paper.
    model.Sides(8).Rod({half - kPanelThickness, kToiletRollAt.y, kToiletRollAt.z},
                       {kToiletRollAt.x - 0.12f, kToiletRollAt.y, kToiletRollAt.z}, 0.015f, kSteel);
    return model.Shadow(kToiletStallFootprint);
}

Model PharmacyCounter(Color accent, int piles) {
    const float width = kCounterBay * static_cast<float>(piles);
    Model model;
    model
        .RoundBox({width, kCounterTop - 0.05f, kCounterDepth - 0.06f}, 0.04f, kWhite, {0, (kCounterTop - 0.05f) / 2, 0})
        .RoundBox({width + 0.06f, 0.05f, kCounterDepth}, 0.02f, kWood, {0, kCounterTop - 0.025f, 0})
        .Rect({width - 0.1f, 0.18f}, accent, {0, 0.6f, -kCounterDepth / 2 + 0.025f}, kToCamera)
        .Rect({width - 0.1f, 0.05f}, Lighter(accent, 0.4f), {0, 0.14f, -kCounterDepth / 2 + 0.025f}, kToCamera);
    // A green cross on the front of each bay says what is handed out here.
    for (int bay = 0; bay < piles; ++bay) {
        const float x = (static_cast<float>(bay) - static_cast<float>(piles - 1) / 2) * kCounterBay;
        model.Cross(0.22f, kGreen, {x, 0.6f, -kCounterDepth / 2 + 0.02f}, kToCamera);
        model.RoundRect({1.1f, 0.5f}, 0.05f, Lighter(kGreen, 0.7f), {x, kCounterTop + 0.003f, 0});
    }
    return model.Shadow({width + 0.1f, kCounterDepth + 0.1f});
}

}  // namespace velmora::content::models
