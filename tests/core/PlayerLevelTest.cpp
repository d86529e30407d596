/*
 * Sets up a level manager with its HUD bar and flying icons and checks how purchases and landed
 * points move it through a table of level costs. Points take two routes: a purchase is counted and
 * saved at once in m_CurrentExp, while the bar moves as icons land, one point per icon. At a
 * floor's start both are worked out again from the number of purchases. The tests use either route
 * alone, through Land or the purchase event, or both together through GrantExperience.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/level/PlayerLevelManager.h"
#include "core/progression/StepRewards.h"
#include "core/saving/SaveableEntity.h"
#include "engine/Gameplay.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/gamble/GambleController.h"
#include "presentation/currency/PlayerXpUiSpawner.h"
#include "presentation/widgets/PlayerLevelProgressionBar.h"
#include "services/publisher/OrvelinRemoteConfig.h"

namespace velmora {
namespace {

using Table = std::vector<std::vector<int>>;
using Place = std::pair<int, int>;

/// A floor with the level, its HUD bar and the icons that fly to it.
class PlayerLevelTest : public testing::Test {
protected:
    struct Floor {
        PlayerLevelManager& level;
        PlayerLevelProgressionBar& bar;
        ui::Image& fill;
        ui::Text& text;

        // The first number is the run in the table, the second the entry within that run.
        Place place() const { return {level.m_ListIndex, level.m_ListNumberIndex}; }
    };

    /// `purchases` is the game state's object count, 1 before the first purchase.
    static Floor AddFloor(const Table& table, int purchases) {
        GameManager::Instance()->m_HowMuchObjectUnlocked = purchases;

        GameObject& hud = GameObject::Create("LevelBar");
        auto& bar = hud.AddComponent<PlayerLevelProgressionBar>();
        auto& fill = hud.AddChild("Fill").AddComponent<ui::Image>();
        auto& text = hud.AddChild("Level").AddComponent<ui::Text>();
        bar.m_Slider = fill;
        bar.m_LevelText = text;

        GameObject& icons = GameObject::Create("XpIcons");
        // The icon objects stay inactive until the pooler and the spawner have their references,
        // so neither is active half wired.
        icons.SetActive(false);
        auto& pooler = icons.AddComponent<PlayerXpUiPooler>();
        pooler.m_XpUI = [](GameObject&) {};
        auto& spawner = icons.AddComponent<PlayerXpUiSpawner>();
        spawner.m_PlayerXpUiPooler = pooler;
        spawner.m_MovePosition = hud.AddChild("Target");
        icons.SetActive(true);

        GameObject& object = GameObject::Create("PlayerLevel");
        object.AddComponent<SaveableEntity>(PlayerLevelManager::kSaveIdentifier);
        // The table and the bar are set before the first frame, in which the manager works out its
        // place. Callers that load a record have to do so before that frame too.
        auto& level = object.AddComponent<PlayerLevelManager>();
        for (const auto& run : table) level.m_ExpPerLevelList.push_back({run});
        level.m_PlayerLevelProgressionBar = bar;
        return {level, bar, fill, text};
    }

    void Play(double seconds) {
        // Play(kFrame) runs exactly one frame, which is what the tests use to let a floor start.
        for (double played = 0; played < seconds; played += kFrame) engine.Step(kFrame);
    }

    static void Land(int icons) {
        // Raises the event of a landing icon directly, so points arrive without any flight time.
        for (int i = 0; i < icons; ++i) PlayerXpUiSpawner::IncreaseUIXpPlayer.Raise();
    }

    // The fill is the share of the current entry: 5 points of 7 fill five sevenths.
    static void ExpectBar(const Floor& floor, int points, int need, int level) {
        EXPECT_EQ(floor.bar.MaxSum, need);
        EXPECT_FLOAT_EQ(floor.fill.fillAmount, static_cast<float>(points) / static_cast<float>(need));
        EXPECT_EQ(floor.text.text(), fmt::format("LVL {}", level));
    }

    static std::string Saved() { return Store().GetString(PlayerLevelManager::kSaveIdentifier); }

    static constexpr double kFrame = 1.0 / 60;
    Engine engine;
    // Stands for the bought object and also serves as the owner of the tests' subscriptions.
    // Declared after the engine because creating it needs one.
    GameObject& purchase = GameObject::Create("Pad");
};

TEST_F(PlayerLevelTest, AFloorStartWorksTheLevelOutFromThePurchases) {
    // Each purchase after the initial 1 is worth 5 points. A count of 5 gives 20: the first 10 pay
    // for level 1, and 10 of 20 remain on level 2. A count of 7 gives 30, which uses up 10 and 20
    // exactly and moves on to the next run.
    const struct {
        Table table;
        int purchases;
        int level, points, need;
        Place place;
    } cases[] = {
        {{{10, 20, 30}}, 1, 1, 0, 10, {0, 0}},
        {{{10, 20, 30}}, 3, 2, 0, 20, {0, 1}},
        {{{10, 20, 30}}, 5, 2, 10, 20, {0, 1}},
        {{{10, 20}, {40}}, 7, 3, 0, 40, {1, 0}},
        {{{5, 5, 5}, {10}}, 3, 3, 0, 5, {0, 2}},
        {{{5, 5, 5, 5, 5, 5, 5}}, 7, 7, 0, 5, {0, 6}},
        // Beyond the table: the last level, one run past the end, and the bar empty.
        {{{10, 20}, {40}}, 100, 4, 0, 40, {2, 0}},
    };
    for (const auto& [table, purchases, level, points, need, place] : cases) {
        const Floor floor = AddFloor(table, purchases);
        Play(kFrame);
        SCOPED_TRACE(purchases);
        EXPECT_EQ(floor.level.m_Level, level);
        EXPECT_EQ(floor.level.m_CurrentExp, points);
        EXPECT_EQ(floor.place(), place);
        ExpectBar(floor, points, need, level);
    }
}

// An empty run is stepped over, so in the last table the first level-up goes from run 0 straight
// to run 2.
TEST_F(PlayerLevelTest, LandedPointsWalkTheTableEntryByEntryAndRunByRun) {
    const struct {
        Table table;
        std::vector<Place> places;
        int lastNeed;
    } cases[] = {
        {{{5, 5, 5}, {10}}, {{0, 1}, {0, 2}, {1, 0}, {2, 0}}, 10},
        {{{10, 20}, {40}}, {{0, 1}, {1, 0}, {2, 0}}, 40},
        {{{10}, {}, {20}}, {{2, 0}, {3, 0}}, 20},
    };
    for (const auto& [table, places, lastNeed] : cases) {
        const Floor floor = AddFloor(table, 1);
        Play(kFrame);
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Stops one point short of the entry's cost to show that the level holds until the
            // last point. The lookup stays inside the table, as the place past its end is reached
            // in the final pass.
            Land(table[floor.level.m_ListIndex][floor.level.m_ListNumberIndex] - 1);
            EXPECT_EQ(floor.level.m_Level, static_cast<int>(i) + 1);
            Land(1);
            EXPECT_EQ(floor.place(), places[i]);
            EXPECT_EQ(floor.level.m_Level, static_cast<int>(i) + 2);
        }
        // At the end of the table further points change nothing.
        Land(lastNeed * 2);
        EXPECT_EQ(floor.level.m_Level, static_cast<int>(places.size()) + 1);
        EXPECT_EQ(floor.level.m_ProgressBarExp, 0);
        ExpectBar(floor, 0, lastNeed, floor.level.m_Level);
        // Land raises a static event, so this floor is switched off before the next case lands
        // points of its own.
        floor.level.gameObject().SetActive(false);
    }
}

TEST_F(PlayerLevelTest, APurchaseFliesFivePointsAndThosePastALevelCountTowardsTheNext) {
    const Floor floor = AddFloor({{7, 20}}, 1);
    Play(kFrame);
    StepRewards::GrantExperience(purchase);
    // Gives all five icons time to land before the bar is read.
    Play(1.5);
    ExpectBar(floor, 5, 7, 1);

    StepRewards::GrantExperience(purchase);
    Play(1.5);
    // The second purchase brings the bar to 10 points; 7 pay for the level and 3 carry over to the
    // entry of 20.
    ExpectBar(floor, 3, 20, 2);
    EXPECT_EQ(floor.level.m_CurrentExp, 0) << "the level-up starts the count afresh";

    // The pool keeps its icons: the next purchase flies the same five.
    const std::size_t objects = engine.world().objectCount();
    StepRewards::GrantExperience(purchase);
    Play(1.5);
    EXPECT_EQ(engine.world().objectCount(), objects);
    ExpectBar(floor, 8, 20, 2);
}

TEST_F(PlayerLevelTest, ALevelUpSavesAndOffersTheCardPickOnceTheLevelUpPanelIsClosed) {
    GameObject& levelUpPanel = GameObject::Create("LevelUpPanel");
    GambleController& pick = *GambleController::Instance();
    // The panel starts out active, standing for a level-up panel that is still on screen and holds
    // the offer back.
    pick.levelUpPanel = levelUpPanel;
    int opened = 0;
    pick.m_OpenGamblePopUp.Subscribe(purchase, [&] { ++opened; });

    const Floor floor = AddFloor({{10, 20, 30}}, 1);
    Play(kFrame);
    // One point short of the 10 needed, so there is no level-up and nothing is written.
    Land(9);
    EXPECT_FALSE(Store().HasKey(PlayerLevelManager::kSaveIdentifier)) << "points short of a level are not saved";

    Land(1);
    EXPECT_EQ(Saved(),
              R"({"PlayerLevelManager":{"list_Index_number":"1","list_Index":"0","level":"2","current_exp":"0"}})");
    // Half a second with the panel open shows that the offer waits for the closing and not for a
    // delay.
    Play(0.5);
    EXPECT_EQ(opened, 0);
    levelUpPanel.SetActive(false);
    Play(kFrame * 2);
    EXPECT_EQ(opened, 1);

    // A purchase counts its points at once and saves them.
    StepRewards::m_IncreaseXPPlayerCount.Raise();
    // The points are in the record although no icon has landed.
    EXPECT_EQ(floor.level.m_CurrentExp, 5);
    EXPECT_EQ(Saved(),
              R"({"PlayerLevelManager":{"list_Index_number":"1","list_Index":"0","level":"2","current_exp":"5"}})");
}

TEST_F(PlayerLevelTest, BeforeTheFirstPurchaseAFloorKeepsTheSavedPlaceInTheTable) {
    const Table table{{10, 20, 30}};
    Floor first = AddFloor(table, 1);
    Play(kFrame);
    // 10 + 20 points use up two entries and leave the place at the third.
    Land(30);
    ASSERT_EQ(first.place(), Place(0, 2));

    const Floor next = AddFloor(table, 1);
    // Loaded before the first frame, so the floor starts with the saved place. With a purchase
    // count of 1 there is nothing to work out, and the place stays as loaded.
    next.level.Load();
    Play(kFrame);
    EXPECT_EQ(next.place(), Place(0, 2));
    ExpectBar(next, 0, 30, 1);
}

TEST_F(PlayerLevelTest, AStoredPlaceOutsideTheTableIsClampedAndABadRecordKeepsTheDefaults) {
    int warnings = 0;
    Log::OnMessage().Subscribe(purchase, [&](LogLevel level, const std::string&) {
        if (level == LogLevel::Warning) ++warnings;
    });
    // Run 2 is one past the end and is accepted without a warning, as play can reach it. Places
    // further out move to the nearest entry: run 9 becomes the last run, entry 5 of run 0 becomes
    // entry 1, and negative numbers become 0. A level that is not a number or is below 1, or
    // points that are negative or too large, reject the whole record, so its run 1 is not taken
    // over either.
    const struct {
        const char* values;
        Place place;
        int level;
        bool warned, failed;
    } cases[] = {
        {R"("list_Index":"1","list_Index_number":"0","level":"3")", {1, 0}, 3, false, false},
        {R"("list_Index":"2","list_Index_number":"0")", {2, 0}, 1, false, false},
        {R"("list_Index":"9","list_Index_number":"7")", {1, 0}, 1, true, false},
        {R"("list_Index":"0","list_Index_number":"5")", {0, 1}, 1, true, false},
        {R"("list_Index":"-1","list_Index_number":"-3")", {0, 0}, 1, true, false},
        {R"("list_Index":"1","level":"x2")", {0, 0}, 1, false, true},
        {R"("list_Index":"1","level":"0")", {0, 0}, 1, false, true},
        {R"("list_Index":"1","current_exp":"-5")", {0, 0}, 1, false, true},
        {R"("list_Index":"1","current_exp":"99999999999")", {0, 0}, 1, false, true},
    };
    for (const auto& [values, place, level, warned, failed] : cases) {
        const Floor floor = AddFloor({{10, 20}, {40}}, 1);
        // The doubled braces come out as single ones in the formatted text; the inner pair is
        // replaced by the case's values.
        Store().SetString(PlayerLevelManager::kSaveIdentifier,
                          fmt::format(R"({{"PlayerLevelManager":{{{}}}}})", values));
        // Both counts are taken after the floor is built, so messages from its setup are not put
        // down to Load.
        const int errors = Log::errorCount();
        warnings = 0;
        floor.level.Load();
        SCOPED_TRACE(values);
        EXPECT_EQ(floor.place(), place);
        EXPECT_EQ(floor.level.m_Level, level);
        EXPECT_EQ(floor.level.m_CurrentExp, 0);
        EXPECT_EQ(warnings > 0, warned);
        EXPECT_EQ(Log::errorCount(), errors + (failed ? 1 : 0));
    }
}

TEST_F(PlayerLevelTest, WithTheLevelDisplayOffNoIconsFlyButPurchasesStillCount) {
    // Set before the floor is built, so the display is already off in its first frame.
    OrvelinRemoteConfig::Get().document() =
        OrvelinRemoteJSONConfig::Parse(R"({"game_config":{"ActivateUpgradePanel":0}})");
    const Floor floor = AddFloor({{10, 20}}, 3);
    Play(kFrame);
    EXPECT_FALSE(floor.bar.gameObject().activeSelf());

    StepRewards::GrantExperience(purchase);
    Play(1.5);
    // The count of 3 gives 10 points and so level 2 at the start. The new purchase then adds 5 to
    // m_CurrentExp, while m_ProgressBarExp stays at 0 because no icon lands.
    EXPECT_EQ(floor.level.m_Level, 2);
    EXPECT_EQ(floor.level.m_ProgressBarExp, 0);
    EXPECT_EQ(floor.level.m_CurrentExp, 5);
    EXPECT_THAT(Saved(), testing::HasSubstr(R"("current_exp":"5")"));
}

}  // namespace
}  // namespace velmora
