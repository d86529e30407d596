/*
 * Puts up a billboard for each given spot and registers it with one AdBannerManager for the floor.
 * A billboard has two child models, a frame and an advert, so its AdBanner can refer to the advert
 * apart from the frame. The models share the board's measurements, which keeps the poster on the
 * frame's face.
 */
#include "content/liveops/Banners.h"

#include <fmt/core.h>

#include "content/floor/Floor.h"
#include "content/kit/Kit.h"
#include "engine/graphics/MeshRenderer.h"
#include "liveops/AdBannerManager.h"
#include "liveops/banners/AdBanner.h"

namespace velmora::content {
namespace {

using namespace palette;

// In the model's own units; a spot's scale is applied on top.
constexpr Vec2 kBoard{3.6f, 2.0f};
constexpr float kPostHeight = 1.6f;
constexpr float kBoardDepth = 0.14f;
/// Stands a flat part up facing the board's +Z, the side that is turned to the street.
constexpr Vec3 kOutward{90, 0, 0};

/// Two posts and the board's frame, whose face (+Z) carries the advert.
Model FrameModel(Color accent) {
    // The board's centre: 1.6 + 2.0 / 2 = 2.6 above the ground.
    const float middle = kPostHeight + kBoard.y / 2;
    // The posts are 1.8 high and centred at 0.9, so their feet stand at 0 and their tops end 0.2
    // above the board's lower edge, hidden behind it. One post is made at X = 1.3 and mirrored to
    // -1.3.
    return Model()
        .AddMirrored(Model().Cylinder(0.07f, kPostHeight + 0.2f, kSteel,
                                      {kBoard.x / 2 - 0.5f, (kPostHeight + 0.2f) / 2, -0.05f}))
        .RoundBox({kBoard.x + 0.2f, kBoard.y + 0.2f, kBoardDepth}, 0.06f, accent, {0, middle, -0.02f})
        .RoundBox({kBoard.x + 0.3f, 0.1f, 0.4f}, 0.03f, kSteel, {0, kPostHeight + kBoard.y + 0.12f, 0.08f})
        .Shadow({kBoard.x * 0.6f, 0.4f});
}

/// The advert the stand-in service fills the board with: a friendly poster for the hospital.
Model AdvertModel(Color background) {
    const float middle = kPostHeight + kBoard.y / 2;
    // Comes to 0.075, while the frame's front lies at 0.07 - 0.02 = 0.05, so the poster clears the
    // frame and doesn't flicker against it.
    const float face = kBoardDepth / 2 + 0.005f;
    // Unlit affects only what was added before it, so the background keeps its exact colour and
    // the parts after it take the light. Those parts sit 0.01 further out, to stay in front of the
    // background.
    return Model()
        .RoundRect(kBoard, 0.08f, background, {0, middle, face}, kOutward)
        .Unlit()
        .Cross(0.9f, kWhite, {-1.05f, middle, face + 0.01f}, kOutward)
        .RoundRect({1.7f, 0.28f}, 0.12f, kWhite, {0.55f, middle + 0.35f, face + 0.01f}, kOutward)
        .RoundRect({1.3f, 0.2f}, 0.1f, Lighter(background, 0.5f), {0.35f, middle - 0.05f, face + 0.01f}, kOutward)
        .RoundRect({0.9f, 0.32f}, 0.16f, kStar, {0.75f, middle - 0.5f, face + 0.01f}, kOutward);
}

}  // namespace

void AddAdBanners(Floor& floor, std::span<const BannerSpot> spots) {
    GameObject& holder = floor.root().AddChild("AdBanners");
    auto& manager = holder.AddComponent<AdBannerManager>();
    manager.m_FloorNumber = floor.number();
    const Color adverts[] = {kBlue, kTeal, kPurple, kOrange};
    // Without spots, the manager is still added, with empty lists.
    for (std::size_t index = 0; index < spots.size(); ++index) {
        const BannerSpot& spot = spots[index];
        GameObject& billboard = holder.AddChild(fmt::format("Billboard{}", index + 1), spot.at, spot.yaw);
        // Set on the parent, so frame and advert grow together.
        billboard.SetLocalScale(spot.scale);
        GameObject& frame = AddModel(billboard, "Frame", Cached(FrameModel, kWhite));
        // The colours repeat after four, so the fifth billboard is blue again.
        GameObject& advert = AddModel(billboard, "Advert", Cached(AdvertModel, adverts[index % std::size(adverts)]));
        auto& banner = billboard.AddComponent<AdBanner>();
        banner.m_Renderer = frame.GetComponent<MeshRenderer>();
        banner.m_BannerObjects.emplace_back(advert);
        // Both lists grow together, so the same index means the same billboard in each.
        manager.m_AdBannerList.emplace_back(billboard);
        manager.m_AddBannerRendererList.emplace_back(banner);
    }
}

}  // namespace velmora::content
