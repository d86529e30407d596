/*
 * Checks which advertising billboards stand on a floor, when a standing one hides its advert, and
 * that the ad service pauses once the banners are gone. Each test builds a floor that writes the
 * remote config first, then the camera, game and billboards, and steps the engine once before
 * anything is read. The remote config is shared by all tests, so the floor puts it back when it is
 * destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kit/Model.h"
#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "liveops/AdBannerManager.h"
#include "liveops/banners/AdBanner.h"
#include "liveops/banners/InWorldAds.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr int kBanners = 13;

/// Thirteen billboards along x in front of a camera that looks at them, one more than floor 1's list names.
struct BannerFloor {
    explicit BannerFloor(int activate, std::string list = TessarkConfig{}.Floor1AdBannerActivationList) {
        Orvelin::remoteConfig().ActivateAdBanners = activate;
        Orvelin::remoteConfig().Floor1AdBannerActivationList = std::move(list);
        GameObject& eye = GameObject::Create("Camera");
        eye.SetPosition({0, 0, -20});
        eye.AddComponent<Camera>().fieldOfView = 60;
        const MeshPtr board = content::Model().Box({0.8f, 0.5f, 0.05f}, Color::Hex(0xFFFFFF)).Build();
        game = GameObject::Create("Game").AddComponent<GameManager>();
        GameObject& holder = GameObject::Create("Banners");
        manager = holder.AddComponent<AdBannerManager>();
        const int middle = kBanners / 2;
        for (int index = 0; index < kBanners; ++index) {
            // The indexes 0 to 12 become x from -6 to 6. The yaw of 180 turns the advert's side to
            // the camera.
            GameObject& billboard = holder.AddChild("Billboard", {static_cast<float>(index - middle), 0, 0}, 180);
            auto& banner = billboard.AddComponent<AdBanner>();
            banner.m_Renderer = billboard.AddChild("Board").AddComponent<MeshRenderer>(board);
            banner.m_BannerObjects.emplace_back(billboard.AddChild("Advert"));
            // Both lists are filled in row order, so the same index means the same billboard in
            // each.
            manager->m_AdBannerList.emplace_back(billboard);
            manager->m_AddBannerRendererList.emplace_back(banner);
        }
        engine.Step(Time::kPhysicsStep);
    }
    // Without this reset the next floor would inherit the values set here.
    ~BannerFloor() { Orvelin::remoteConfig() = RemoteGameConfig{}; }

    /// The numbers of the billboards still up.
    std::vector<int> Standing() const {
        std::vector<int> up;
        for (std::size_t index = 0; index < manager->m_AdBannerList.size(); ++index) {
            // Numbers count from 1, as in the config, where 101 stands for billboard 1.
            if (manager->m_AdBannerList[index]->activeSelf()) up.push_back(static_cast<int>(index) + 1);
        }
        return up;
    }

    Engine engine;
    Ref<GameManager> game;
    Ref<AdBannerManager> manager;
};

TEST(BannerTest, TheFloorsListTakesDownItsZeroesAndAMalformedOneFallsBackToTheDefault) {
    const std::vector<int> byDefault{1, 2, 5, 6, 8, 11, 13};
    // The first list zeroes 103, 104, 107, 109, 110 and 112; number 13 isn't named and stays up.
    // The second shows that quoted keys and values are read too. In the third, billboard 1 stays
    // although its zero is readable, because a broken list is dropped as a whole.
    const struct {
        const char* list;
        std::vector<int> standing;
    } cases[] = {
        {"{101:1,102:1,103:0,104:0,105:1,106:1,107:0,108:1,109:0,110:0,111:1,112:0}", byDefault},
        {"{102:0,\"105\":\"0\"}", {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"{101:0,", byDefault},
        {"not a list", byDefault},
    };
    for (const auto& [list, standing] : cases) {
        SCOPED_TRACE(list);
        BannerFloor floor(1, list);
        EXPECT_TRUE(floor.manager->gameObject().activeSelf());
        EXPECT_EQ(floor.Standing(), standing);
        EXPECT_FALSE(InWorldAds::IsPaused());
    }
}

TEST(BannerTest, WithoutTheTunableOrOnceAdsAreBoughtOffEveryBannerGoesAndTheServicePauses) {
    {
        // The inner block destroys this floor and its engine before the next one is built.
        BannerFloor floor(0);
        EXPECT_FALSE(floor.manager->gameObject().activeSelf());
        EXPECT_TRUE(InWorldAds::IsPaused());
        // Enabling the banners by hand works even though the config has them off, and it resumes
        // the service as well.
        floor.manager->EnableAdBanners();
        EXPECT_TRUE(floor.manager->gameObject().activeSelf());
        EXPECT_FALSE(InWorldAds::IsPaused());
    }
    BannerFloor floor(1);
    floor.game->DisableAdsStartedPack();
    EXPECT_FALSE(floor.manager->gameObject().activeSelf());
    EXPECT_TRUE(InWorldAds::IsPaused());
}

TEST(BannerTest, ABannerTurnedAwayHidesItsAdvertInTheSameFrameAndShowsItWhenItTurnsBack) {
    BannerFloor floor(1);
    AdBanner& banner = *floor.manager->m_AddBannerRendererList[0];
    GameObject& advert = *banner.m_BannerObjects[0];
    EXPECT_TRUE(advert.activeSelf());
    banner.transform().SetLocalRotation(Yaw(0));
    // Called directly, without a step, to show that the advert goes at once rather than on a later
    // frame.
    banner.CheckIsVisable();
    EXPECT_FALSE(advert.activeSelf());
    EXPECT_FALSE(banner.m_Visable);
    banner.transform().SetLocalRotation(Yaw(180));
    floor.engine.Step(Time::kPhysicsStep);
    EXPECT_TRUE(advert.activeSelf());
    // The camera is at z = -20 and looks towards larger z, so -40 is 20 behind it. The banner
    // still has the yaw at which it was shown.
    banner.transform().SetLocalPosition({0, 0, -40});
    floor.engine.Step(Time::kPhysicsStep);
    EXPECT_FALSE(advert.activeSelf()) << "behind the camera";
}

}  // namespace
}  // namespace velmora
