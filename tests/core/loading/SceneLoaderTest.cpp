/*
 * Boots the game from its loading scene and checks which floor opens, what is then stored under
 * LAST_SCENE_KEY and how far the bar got. Launch installs local services on a temporary folder,
 * registers the loading scene and two empty floors, lets a test prepare the store, and then loads
 * the loading scene. The tests step frames until the active scene changes and read the outcome
 * through Scenes, Store() and SceneLoader::Instance(), while that run is still alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/loading/LoadingController.h"
#include "core/loading/ResetProgress.h"
#include "core/loading/SceneLoader.h"
#include "desktop/services/LocalServices.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "services/Tessark.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFrameBudget = 600;
constexpr const char* kLoadingScene = "Loading";

/// The loading scene: the loader, the controller that starts it and, when the kit is wanted, the services kit.
Prefab LoadingScene(bool withKit) {
    return [withKit](GameObject& root) {
        GameObject& screen = root.AddChild("Loading screen");
        auto& loader = screen.AddComponent<SceneLoader>();
        loader.canvas = screen.AddComponent<ui::Canvas>();
        loader.bgCanvasGroup = screen.AddChild("Background").AddComponent<ui::CanvasGroup>();
        GameObject& bar = screen.AddChild("Bar");
        ui::Rect::Of(bar).SetSize({200, 20});
        loader.fillImage = bar.AddComponent<ui::Image>();
        loader.m_Fatty = ui::Rect::Of(bar.AddChild("Marker"));
        root.AddChild("Start").AddComponent<LoadingController>();
        if (withKit) root.AddChild("Kit").AddComponent<Tessark>();
    };
}

/// A run of the game from its loading scene, with the loading scene first in the build order as the game has it.
class Launch {
public:
    explicit Launch(bool withKit, const std::function<void()>& beforeStart = {}) {
        desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = 1'700'000'000, .configDocument = {}});
        Scenes::Register(kLoadingScene, LoadingScene(withKit));
        for (const char* floor : {"1_Floor", "2_Floor"}) Scenes::Register(floor, [](GameObject&) {});
        // Runs before the loading scene is built, so that a last scene put into the store here is
        // there when the loader looks for it.
        if (beforeStart) beforeStart();
        Scenes::LoadNow(kLoadingScene);
    }

    /// Plays until the scene has changed, or the budget is spent.
    void PlayUntilAFloorIsActive() {
        // The budget is 600 frames of 1/60 s, 10 seconds of game time. Running out is not reported
        // here; a caller sees it by the loading scene still being active.
        for (int frame = 0; frame < kFrameBudget && Scenes::activeName() == kLoadingScene; ++frame) Step();
    }
    void Step() { engine.Step(kFrame); }

    // Declared before the engine, so it is destroyed after it and the folder outlives the run.
    TempFolder folder;
    Engine engine;
};

TEST(SceneLoaderTest, OnlyAKnownFloorIsReopenedAndTheOneOpenedIsRemembered) {
    // A stored name counts only if it is a floor: 3_Floor is not registered, the loading scene is
    // registered but would lead back to itself, and the integer 2 is no string. These end at
    // 1_Floor.
    const struct {
        std::function<void()> stored;
        const char* opened;
    } cases[] = {
        {[] {}, "1_Floor"},
        {[] { Store().SetString(SceneLoader::LAST_SCENE_KEY, "2_Floor"); }, "2_Floor"},
        {[] { Store().SetString(SceneLoader::LAST_SCENE_KEY, "3_Floor"); }, "1_Floor"},
        {[] { Store().SetString(SceneLoader::LAST_SCENE_KEY, kLoadingScene); }, "1_Floor"},
        {[] { Store().SetString(SceneLoader::LAST_SCENE_KEY, ""); }, "1_Floor"},
        {[] { Store().SetInt(SceneLoader::LAST_SCENE_KEY, 2); }, "1_Floor"},
    };
    for (const auto& [stored, opened] : cases) {
        Launch game(true, stored);
        game.PlayUntilAFloorIsActive();
        EXPECT_EQ(Scenes::activeName(), opened);
        EXPECT_EQ(Store().GetString(SceneLoader::LAST_SCENE_KEY), opened);
        // The bar stops where the gate opened.
        EXPECT_FLOAT_EQ(SceneLoader::Instance()->progress(), SceneLoad::kReady);
    }
}

TEST(SceneLoaderTest, WithoutTheKitTheFloorWaitsAndTheBarRestsAtHalfTheSceneProgress) {
    Launch game(false);
    // Uses up the whole budget, since the floor does not open without the kit.
    game.PlayUntilAFloorIsActive();
    EXPECT_EQ(Scenes::activeName(), kLoadingScene);
    EXPECT_FLOAT_EQ(SceneLoader::Instance()->progress(), 0.5f * SceneLoad::kReady);
    EXPECT_FALSE(Store().HasKey(SceneLoader::LAST_SCENE_KEY));
}

TEST(SceneLoaderTest, ASecondLoaderGivesWayToTheKeptOne) {
    Launch game(true);
    game.PlayUntilAFloorIsActive();
    SceneLoader* kept = SceneLoader::Instance();
    // The first loader has outlived its scene; loading that scene again builds a second one, which
    // has one frame to go.
    Scenes::LoadNow(kLoadingScene);
    game.Step();
    EXPECT_EQ(SceneLoader::Instance(), kept);
    EXPECT_EQ(FindAllObjects<SceneLoader>().size(), 1u);
}

TEST(SceneLoaderTest, ResettingDeletesEveryKeyAndOpensTheFirstFloor) {
    Launch game(true, [] { Store().SetString(SceneLoader::LAST_SCENE_KEY, "2_Floor"); });
    game.PlayUntilAFloorIsActive();
    Store().SetString("Wallet", "{}");
    GameObject::Create("Reset").AddComponent<ResetProgress>().ResetProgres();
    game.Step();
    game.Step();
    EXPECT_EQ(Scenes::activeName(), "1_Floor");
    EXPECT_FALSE(Store().HasKey("Wallet"));
    // The key stays absent: the floor opened by the reset is not remembered, unlike one opened by
    // the loader.
    EXPECT_FALSE(Store().HasKey(SceneLoader::LAST_SCENE_KEY));
}

}  // namespace
}  // namespace velmora
