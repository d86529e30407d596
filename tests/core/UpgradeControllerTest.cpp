#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/saving/SaveableEntity.h"
#include "core/upgrades/UpgradeCardDraw.h"
#include "core/upgrades/UpgradeController.h"
#include "core/upgrades/WorkerStats.h"
#include "engine/Gameplay.h"
#include "engine/store/KeyValueStore.h"
#include "services/publisher/OrvelinRemoteConfig.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Entry = SaveState::Entry;

UpgradeData Upgrade(std::string label, UpgradeScopeType scope = UpgradeScopeType::GLOBAL, int maxLevel = 5,
                    int minTaskToUnlock = 0) {
    UpgradeData data;
    data.upgradeLabel = std::move(label);
    data.upgradeScopeType = scope;
    data.upgradeValueType = UpgradeValueType::PERCENTAGE;
    data.initialValue = 2;
    data.upgradeValueStep = 10;
    data.maxLevel = maxLevel;
    data.minTaskToUnlock = minTaskToUnlock;
    return data;
}

void UseTunables(const char* gameConfig) {
    OrvelinRemoteConfig::Get().document() =
        OrvelinRemoteJSONConfig::Parse(fmt::format(R"({{"game_config":{}}})", gameConfig));
}

/// One floor's controller, saved under its own record.
UpgradeController& AddController(std::vector<UpgradeData> catalogue, std::vector<UpgradeData> playerOnly = {}) {
    GameObject& object = GameObject::Create("Upgrades");
    object.SetActive(false);
    object.AddComponent<SaveableEntity>("Floor1Upgrades");
    auto& controller = object.AddComponent<UpgradeController>();
    controller.upgradesDatabase.upgradesDatabase = std::move(catalogue);
    controller.onlyPlayerUpgradesDatabase.upgradesDatabase = std::move(playerOnly);
    object.SetActive(true);
    return controller;
}

void SaveRecord(const char* levels) {
    Store().SetString("Floor1Upgrades", fmt::format(R"({{"UpgradeController":{}}})", levels));
}

std::vector<std::string> Labels(const std::vector<UpgradeInfo>& infos) {
    std::vector<std::string> labels;
    labels.reserve(infos.size());
    for (const UpgradeInfo& info : infos) labels.push_back(info.upgradeData.upgradeLabel);
    return labels;
}

TEST(UpgradeDataTest, ValuesStopAtTheMaximumLevel) {
    UpgradeData numerical = Upgrade("carry");
    numerical.upgradeValueType = UpgradeValueType::NUMERICAL;
    const UpgradeData percentage = Upgrade("walk");
    const struct {
        const UpgradeData& data;
        int level;
        float shown, applied;
    } cases[] = {
        {percentage, 0, 0, 2}, {percentage, 3, 30, 2.6f}, {percentage, 9, 50, 3},
        {numerical, 0, 2, 2},  {numerical, 3, 32, 32},    {numerical, 9, 52, 52},
    };
    for (const auto& [data, level, shown, applied] : cases) {
        EXPECT_FLOAT_EQ(data.GetValueForLevel(level), shown) << data.upgradeLabel << level;
        EXPECT_FLOAT_EQ(data.GetAppliedValueForLevel(level), applied) << data.upgradeLabel << level;
    }
}

TEST(WorkerStatsTest, AWorkersLooksStopChangingAfterItsThirdLevel) {
    const struct {
        int rows, level, row;
    } cases[] = {{4, 1, 0}, {4, 3, 2}, {4, 4, 2}, {4, 9, 2}, {2, 3, 1}, {1, 5, 0}, {3, 0, 0}};
    for (const auto& [rows, level, row] : cases) {
        WorkerStats looks;
        looks.m_WorkerStats.resize(static_cast<std::size_t>(rows));
        EXPECT_EQ(&looks.ForLevel(level), &looks.m_WorkerStats[static_cast<std::size_t>(row)]) << rows << " " << level;
    }
}

class UpgradeControllerTest : public testing::Test {
protected:
    Engine engine;
};

TEST_F(UpgradeControllerTest, ARestoreKeepsSavedLevelsInSavedOrderAndNewUpgradesJoinAtTheEnd) {
    SaveRecord(R"({"radius":"2","gone":"4","walk":"9"})");
    UpgradeController& controller = AddController({Upgrade("walk"), Upgrade("carry"), Upgrade("radius")});
    controller.Load();
    EXPECT_THAT(controller.CaptureState().entries(),
                ElementsAre(Entry("radius", 2), Entry("walk", 9), Entry("carry", 0)));

    // Above the maximum, the level is kept and counts as the maximum.
    controller.IncreaseUpgradeLevel("walk", true);
    const std::vector<UpgradeInfo> player = controller.GetUpgradeInfos(UpgradeScopeType::GLOBAL);
    EXPECT_EQ(player.at(1).upgradeLevel, 9);
    EXPECT_TRUE(player.at(1).IsMaxLevel());
    EXPECT_FLOAT_EQ(player.at(1).appliedValue(), 3);
    EXPECT_EQ(Store().GetString("Floor1Upgrades"), R"({"UpgradeController":{"radius":"2","walk":"9","carry":"0"}})");
}

TEST_F(UpgradeControllerTest, ABadRecordIsLoggedAndTheLevelsStayAsTheyWere) {
    UpgradeController& controller = AddController({Upgrade("walk"), Upgrade("carry")});
    controller.IncreaseUpgradeLevel("walk", false);
    for (const char* levels : {R"({"carry":"3","walk":"x"})", R"({"carry":"3","walk":"-1"})", R"("3")"}) {
        SaveRecord(levels);
        const int errors = Log::errorCount();
        controller.Load();
        EXPECT_EQ(Log::errorCount(), errors + 1) << levels;
        EXPECT_THAT(controller.CaptureState().entries(), ElementsAre(Entry("walk", 1), Entry("carry", 0))) << levels;
    }
}

TEST_F(UpgradeControllerTest, ALevelUpIsAnnouncedAlsoAtTheMaximumAndSavedWhenAsked) {
    UpgradeController& controller = AddController({Upgrade("walk", UpgradeScopeType::GLOBAL, 1)});
    bool announced = false;
    controller.OnUpgradeLevelUp.Subscribe(controller, [&] { announced = true; });
    const struct {
        const char* label;
        bool shouldSave;
        bool announced, saved;
        int level;
    } cases[] = {
        {"walk", true, true, true, 1},
        {"walk", true, true, true, 1},
        {"unknown", true, false, true, 1},
        {"walk", false, true, false, 1},
    };
    for (const auto& step : cases) {
        announced = false;
        Store().DeleteKey("Floor1Upgrades");
        controller.IncreaseUpgradeLevel(step.label, step.shouldSave);
        EXPECT_EQ(announced, step.announced) << step.label;
        EXPECT_EQ(Store().HasKey("Floor1Upgrades"), step.saved) << step.label;
        EXPECT_EQ(controller.GetUpgradeInfos(UpgradeScopeType::GLOBAL).at(0).upgradeLevel, step.level);
    }
    controller.ResetAllUpgrades();
    EXPECT_EQ(Store().GetString("Floor1Upgrades"), R"({"UpgradeController":{"walk":"0"}})");
}

TEST(UpgradeScopesTest, TheTunablesDecideWhichScopesGetTheirUpgrades) {
    const struct {
        const char* tunables;
        std::vector<std::string> player, nurse;
    } cases[] = {
        {"{}", {"walk"}, {"nurseWalk"}},
        {R"({"ActivateUpgradePanel":0})", {}, {}},
        {R"({"SeparateWorkersAndPlayerUpgrades":1})", {"walk", "carry"}, {}},
    };
    for (const auto& [tunables, player, nurse] : cases) {
        Engine engine;
        UseTunables(tunables);
        const UpgradeController& controller = AddController(
            {Upgrade("walk"), Upgrade("nurseWalk", UpgradeScopeType::NURSE)}, {Upgrade("walk"), Upgrade("carry")});
        EXPECT_EQ(Labels(controller.GetUpgradeInfos(UpgradeScopeType::GLOBAL)), player) << tunables;
        EXPECT_EQ(Labels(controller.GetUpgradeInfos(UpgradeScopeType::NURSE)), nurse) << tunables;
    }
}

TEST(UpgradeCardDrawTest, TheLowestLevelsThatCanStillRiseAreDrawnOnce) {
    const auto at = [](UpgradeData data, int level) { return UpgradeInfo{std::move(data), level}; };
    const UpgradeScopeType nurse = UpgradeScopeType::NURSE;
    const std::vector<UpgradeInfo> mixed = {
        at(Upgrade("p1"), 2),           at(Upgrade("p2"), 0),
        at(Upgrade("n1", nurse), 3),    at(Upgrade("n2", nurse), 1),
        at(Upgrade("n3", nurse), 1),    at(Upgrade("n4", nurse), 1),
        at(Upgrade("maxed", nurse), 5), at(Upgrade("locked", nurse, 5, 10), 0),
    };
    const std::vector<UpgradeInfo> staffMaxed = {at(Upgrade("maxed", nurse), 5), at(Upgrade("p1"), 3)};
    const std::vector<UpgradeInfo> playerOnly = {at(Upgrade("p1"), 0), at(Upgrade("p2"), 1),
                                                 at(Upgrade("n1", nurse), 0)};
    const struct {
        const char* what;
        const std::vector<UpgradeInfo>& tracked;
        int objectCount;
        bool playerOnly;
        std::vector<std::string> cards;
    } cases[] = {
        {"ties among staff go to the earlier", mixed, 10, false, {"p2", "n2", "n3"}},
        {"unlocked after the tenth purchase", mixed, 11, false, {"p2", "locked", "n2"}},
        {"no staff left: the first of the list", staffMaxed, 1, false, {"p1", "maxed", "maxed"}},
        {"too few player upgrades", playerOnly, 1, true, {"p1", "p2"}},
    };
    for (const auto& [what, tracked, objectCount, onlyPlayer, cards] : cases) {
        Engine engine;
        for (int draw = 0; draw < 5; ++draw) {
            EXPECT_THAT(Labels(DrawUpgradeCards(tracked, objectCount, onlyPlayer)),
                        testing::UnorderedElementsAreArray(cards))
                << what;
        }
    }
}

TEST(UpgradeCardDrawTest, AFallbackCardIsNotDrawnAgainAsThePlayerCard) {
    // With no staff upgrade left, the slots before the player card take p1, the first of the list; the player card
    // must then be p2. Only when the player card comes first is p1 all three.
    const std::vector<UpgradeInfo> tracked = {
        {Upgrade("p1"), 0}, {Upgrade("p2"), 1}, {Upgrade("maxed", UpgradeScopeType::NURSE), 5}};
    Engine engine;
    bool playerCardAfterAFallback = false;
    for (int draw = 0; draw < 10; ++draw) {
        const std::vector<std::string> cards = Labels(DrawUpgradeCards(tracked, 1, false));
        EXPECT_EQ(cards.front(), "p1");
        EXPECT_LE(std::ranges::count(cards, "p2"), 1);
        playerCardAfterAFallback |= std::ranges::count(cards, "p2") == 1;
    }
    EXPECT_TRUE(playerCardAfterAFallback);
}

}  // namespace
}  // namespace velmora
