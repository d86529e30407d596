#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "engine/core/Engine.h"
#include "services/publisher/OrvelinRemoteConfig.h"

namespace velmora {
namespace {

namespace Doc = TunableDocument;

/// The text tunables by name.
std::map<std::string, std::string> Documents(const TessarkConfig& config) {
    std::map<std::string, std::string> documents;
    config.ForEachField([&](std::string_view name, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) documents.emplace(name, value);
    });
    return documents;
}

bool IsList(std::string_view name) {
    return name.ends_with("Sums") || name.find("MaxSum") != std::string_view::npos ||
           name == "EmergencyCallEventCashBagMultiplaiers";
}

bool IsTableOfLists(std::string_view name) {
    return name.starts_with("EmergencyCall") && !IsList(name);
}

TEST(TunablesTest, EveryTunableCanBeSetByNameOnce) {
    TessarkConfig config;
    std::set<std::string> names;
    int count = 0;
    config.ForEachField([&](std::string_view name, auto&) { names.emplace(name), ++count; });
    EXPECT_EQ(count, 95);
    EXPECT_EQ(names.size(), 95u);
}

TEST(TunablesTest, EveryDefaultDocumentReadsInItsForm) {
    const TessarkConfig config;
    for (const auto& [name, text] : Documents(config)) {
        if (IsList(name)) {
            const auto list = Doc::IntList(text);
            ASSERT_TRUE(list) << name;
            EXPECT_EQ(list->size(), 3u) << name;
        } else if (IsTableOfLists(name)) {
            const auto table = Doc::ListTable(text);
            ASSERT_TRUE(table) << name;
            EXPECT_THAT(*table,
                        testing::ElementsAre(testing::Key(0), testing::Key(25), testing::Key(50), testing::Key(75)))
                << name;
            for (const auto& [bucket, milestones] : *table) EXPECT_EQ(milestones.size(), 3u) << name;
        } else {
            EXPECT_TRUE(Doc::IntTable(text)) << name;
        }
    }
}

TEST(TunablesTest, PriceListsOfTheWorkerUpgradesCoverTheSixSlotsOfTheirFloor) {
    const TessarkConfig config;
    for (int floor = 1; floor <= 4; ++floor) {
        for (int level = 1; level <= 5; ++level) {
            int cheapest = 0;
            const auto name = fmt::format("Floor{}Level{}LocalUpgradePriceList", floor, level);
            const auto prices = Doc::IntTable(config.Document(name));
            ASSERT_TRUE(prices) << name;
            std::vector<int> slots;
            for (const auto& [slot, price] : *prices) {
                slots.push_back(slot);
                EXPECT_GE(price, cheapest) << name << " slot " << slot;
                cheapest = price;
            }
            const int first = floor * 100 + 1;
            EXPECT_THAT(slots, testing::ElementsAre(first, first + 1, first + 2, first + 3, first + 4, first + 5))
                << name;
        }
    }
}

TEST(TunablesTest, DocumentAnswersOnlyTextTunables) {
    const TessarkConfig config;
    EXPECT_EQ(config.Document("EmergencyCallCashMaxSumFloor3"), "[6000,12000,24000]");
    EXPECT_EQ(config.Document("RushHourDuration"), "");
    EXPECT_EQ(config.Document("Floor5Level1LocalUpgradePriceList"), "");
}

TEST(TunablesTest, AConfigurationReplacesTheTunablesItCarriesAndKeepsTheOthers) {
    Engine engine;
    EXPECT_EQ(Tunables().RushHourDuration, 180);
    OrvelinRemoteConfig::Get().document() = OrvelinRemoteJSONConfig::Parse(
        R"({"game_config":{"RushHourDuration":90,"EmergencyCallCashMaxSumFloor1":"[1,2,3]"}})");
    EXPECT_EQ(Tunables().RushHourDuration, 90);
    EXPECT_EQ(Tunables().Document("EmergencyCallCashMaxSumFloor1"), "[1,2,3]");
    EXPECT_EQ(Tunables().RushHourTicketCount, 20);
    EXPECT_EQ(Tunables().VideoBagRewardCostMultiplaier, 1.0f);
    EXPECT_EQ(Tunables().Document("EmergencyCallCashMaxSumFloor2"), "[5000,10000,20000]");
}

}  // namespace
}  // namespace velmora
