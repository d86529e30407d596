/*
 * Drives the game state through repeated starts of one floor and checks what each start raises,
 * restores and saves. Start loads the scene anew, hooks counters to the new GameManager's events
 * and plays sixty frames, while the store lives on in the fixture's engine, so a second Start in
 * one test reads what the first one saved. The player's settings are static and outlive a scene
 * load too, which is why some tests overwrite them by hand. The tests on hand-written records skip
 * the scene: they build the object themselves, put the text in the store and call Load directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/saving/Version.h"
#include "core/unlock/UnclokArea.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/tutorial/Tutorials.h"
#include "services/publisher/OrvelinRemoteConfig.h"
#include "services/publisher/OrvelinRemoteJSONConfig.h"
#include "support/GameState.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;

/// A floor with what the game state starts: the HUD, the wallet, the saving front and the shared game-state record.
void BuildFloor(GameObject& root) {
    AddGameState(root);
}

/// Starts of a floor, each a fresh load of its scene on the same store.
class GameManagerTest : public testing::Test {
protected:
    GameManagerTest() { Scenes::Register("1_Floor", BuildFloor); }

    /// Loads the floor, counts what its start raises, and plays until the start-up's delayed steps are over.
    GameManager& Start() {
        // The load replaces the scene, so the instance is fetched after it and the counters are
        // hooked up anew. Only events raised during the sixty frames below are counted, not those
        // raised inside the load itself.
        Scenes::LoadNow("1_Floor");
        GameManager& game = *GameManager::Instance();
        tutorials = helpButtons = 0;
        game.m_ActivateTutorial.Subscribe(game, [this] { ++tutorials; });
        game.m_ShowHelpButton.Subscribe(game, [this] { ++helpButtons; });
        for (int frame = 0; frame < 60; ++frame) engine.Step(kFrame);
        return game;
    }

    static std::string Saved() { return Store().GetString(GameManager::kSaveIdentifier); }
    // Needs at least one Tutorials in the scene, since front() of an empty result is undefined.
    static bool HintShown() { return FindAllObjects<Tutorials>().front()->m_Tutorial->activeSelf(); }

    static void SetTunables(const char* gameConfig) {
        // Replaces the whole document, so tunables set earlier are gone. The argument must itself
        // be JSON: {"HapticDisabledByDefault":1} becomes
        // {"game_config":{"HapticDisabledByDefault":1}}.
        OrvelinRemoteConfig::Get().document() =
            OrvelinRemoteJSONConfig::Parse(fmt::format(R"({{"game_config":{}}})", gameConfig));
    }

    Engine engine;
    int tutorials = 0, helpButtons = 0;
};

TEST_F(GameManagerTest, OnlyTheFirstStartRunsTheTutorialAndItIsSavedAsDone) {
    GameManager& first = Start();
    EXPECT_EQ(tutorials, 1);
    EXPECT_FALSE(first.m_IsFirstPlay);
    EXPECT_FALSE(HintShown());
    // The whole text is compared, so adding, renaming or reordering a saved key fails here. Flags
    // and numbers are both kept as strings.
    EXPECT_EQ(Saved(),
              R"({"GameManager":{"ShowAds":"False","ProjectTimeIncrease":"False","interstitialAdEnable":"False",)"
              R"("HowMuchObjectUnlocked":"1","IsFirstPlay":"False","FirstTimeStarterPackShown":"False",)"
              R"("IsSoundOn":"True","IsMusicOn":"True","IsHapticOn":"True","IsVideoRewardDisable":"False"},)"
              R"("Version":{"Version":")" VELMORA_VERSION R"("}})");

    GameManager& second = Start();
    EXPECT_EQ(tutorials, 0);
    EXPECT_FALSE(second.m_IsFirstPlay);
    EXPECT_EQ(helpButtons, 0);
}

TEST_F(GameManagerTest, PurchasesRaiseTheCountAndOpenItsGatesOnTheNextStartToo) {
    // One unlock is added to each count: 6 becomes 7 and opens nothing, 7 becomes 8 and shows the
    // help button, 10 becomes 11 and allows interstitials as well.
    const struct {
        int before;
        bool interstitials, helpButton;
    } cases[] = {{6, false, false}, {7, false, true}, {10, true, true}};
    for (const auto& [before, interstitials, helpButton] : cases) {
        GameManager& game = Start();
        game.m_HowMuchObjectUnlocked = before;
        // The start above may already have raised the button for the count saved by the previous
        // case; the third case, for instance, starts from a saved 8.
        helpButtons = 0;
        UnclokArea::m_IncreaseHowMuchObjectCountUnlocked.Raise();  // A pad bought, a crate opened, dirt cleaned.
        EXPECT_EQ(game.IsInterstitialAvalableByLevel(), interstitials) << before;
        EXPECT_EQ(helpButtons, helpButton ? 1 : 0) << before;

        // Start zeroes the counter, so the button expected below comes from the restored count
        // alone.
        const GameManager& next = Start();
        EXPECT_EQ(next.m_HowMuchObjectUnlocked, before + 1);
        EXPECT_EQ(helpButtons, helpButton ? 1 : 0) << before;
    }
}

TEST_F(GameManagerTest, HapticsOffByDefaultAreSwitchedOffOnceAndThenFollowThePlayer) {
    SetTunables(R"({"HapticDisabledByDefault":1})");
    GameManager& first = Start();
    EXPECT_FALSE(GameManager::settings().m_IsHapticOn);

    GameManager::settings().m_IsHapticOn = true;
    first.Save();
    // The record says on and the static setting now says off, so the value expected below can come
    // only from the record. It also shows that the default does not switch haptics off a second
    // time.
    GameManager::settings().m_IsHapticOn = false;
    Start();
    EXPECT_TRUE(GameManager::settings().m_IsHapticOn);
}

TEST_F(GameManagerTest, ABadRecordIsLoggedAndLeavesTheGameStateAsNewWhileTheVersionIsRestored) {
    // IsHapticOn is left out for the cases to vary. ShowAds, IsFirstPlay and IsSoundOn differ from
    // the values of a new game, so a record applied halfway would show.
    constexpr const char* kRequired =
        R"("ShowAds":"True","IsVideoRewardDisable":"True","ProjectTimeIncrease":"False","IsFirstPlay":"False",)"
        R"("IsSoundOn":"False","IsMusicOn":"True")";
    // In turn: a required key missing, a flag that is no boolean, a count that is no number, and a
    // count of zero.
    const std::string records[] = {
        fmt::format(R"({{{}}})", kRequired),
        fmt::format(R"({{{},"IsHapticOn":"yes"}})", kRequired),
        fmt::format(R"({{{},"IsHapticOn":"False","HowMuchObjectUnlocked":"ten"}})", kRequired),
        fmt::format(R"({{{},"IsHapticOn":"False","HowMuchObjectUnlocked":"0"}})", kRequired),
    };
    for (const std::string& record : records) {
        GameObject& object = GameObject::Create("Game state");
        auto& entity = object.AddComponent<SaveableEntity>(GameManager::kSaveIdentifier);
        auto& game = object.AddComponent<GameManager>();
        object.AddComponent<Version>();
        // The settings are static, so without this a round would begin with what the one before
        // left.
        GameManager::settings() = {};
        Store().SetString(GameManager::kSaveIdentifier,
                          fmt::format(R"({{"GameManager":{},"Version":{{"Version":"0.9"}}}})", record));
        const int errors = Log::errorCount();
        game.Load();
        EXPECT_EQ(Log::errorCount(), errors + 1) << record;
        EXPECT_TRUE(game.m_IsFirstPlay) << record;
        EXPECT_FALSE(game.m_IsAdShowDisable) << record;
        EXPECT_TRUE(GameManager::settings().m_IsSoundOn) << record;
        EXPECT_EQ(game.m_HowMuchObjectUnlocked, 1) << record;
        // Relies on Version being the last component captured, hence added last above.
        EXPECT_THAT(entity.CaptureState().back().second.GetString("Version"), "0.9") << record;
        Destroy(object);
    }
}

TEST_F(GameManagerTest, ARecordWithoutItsOptionalKeysRestoresTheRequiredOnes) {
    GameObject& object = GameObject::Create("Game state");
    object.AddComponent<SaveableEntity>(GameManager::kSaveIdentifier);
    auto& game = object.AddComponent<GameManager>();
    // Leaves out the unlock count, which stays at 1, and writes ShowAds in lower case, which is
    // read as true too.
    Store().SetString(GameManager::kSaveIdentifier,
                      R"({"GameManager":{"ShowAds":"true","IsVideoRewardDisable":"False","ProjectTimeIncrease":"True",)"
                      R"("IsFirstPlay":"False","IsSoundOn":"False","IsMusicOn":"True","IsHapticOn":"False"}})");
    game.Load();
    EXPECT_TRUE(game.m_IsAdShowDisable);
    EXPECT_TRUE(game.m_IsProjectTimeIncrease);
    EXPECT_FALSE(game.m_IsFirstPlay);
    EXPECT_FALSE(GameManager::settings().m_IsSoundOn);
    EXPECT_FALSE(GameManager::settings().m_IsHapticOn);
    EXPECT_EQ(game.m_HowMuchObjectUnlocked, 1);
}

}  // namespace
}  // namespace velmora
