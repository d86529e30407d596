/*
 * Runs CheckProgression over floors built by TestFloor and compares the texts it returns, one for
 * each fault, with the expected ones. Small hand-written floors are checked with the second
 * argument false, which leaves the floor's size and price range out; floors generated from
 * ShapeOfFloor are checked with it true. Build has to come before the check, since it fills the
 * manager that the check reads, and damage a plan cannot express is done to that manager
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProgressionFloor.h"
#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "core/progression/ProgressionCheck.h"
#include "engine/core/Engine.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Tag = ProgressionTags;

/// A step table of the floor's shape: levels as even as can be, each ending on a pad, the free steps spread among
/// the others, and prices rising from the cheapest to the dearest through the fixed samples.
std::vector<LevelPlan> TableOfShape(int floor) {
    const FloorShape& shape = ShapeOfFloor(floor);
    std::set<int> levelEnds, samples;
    // Integer division spreads the remainder over the levels, and the -1 turns a count into a
    // place from 0: 133 steps in five levels end at places 25, 52, 78, 105 and 132.
    for (int level = 1; level <= kLevelsPerFloor; ++level) levelEnds.insert(shape.steps * level / kLevelsPerFloor - 1);
    for (const auto& [id, price] : shape.samples) samples.insert(id - floor * GameProgressionManager::kIdsPerFloor - 1);

    std::set<int> free;
    // Odd places are taken first and even ones only if the count is still short. Level ends and
    // sampled ids are passed over, because a level must end on a starred pad and a sample must
    // carry a price.
    for (int parity : {1, 0}) {
        for (int place = parity; place < shape.steps && static_cast<int>(free.size()) < shape.freeSteps; place += 2) {
            if (!levelEnds.contains(place) && !samples.contains(place)) free.insert(place);
        }
    }

    std::vector<LevelPlan> plan(kLevelsPerFloor);
    const int priced = shape.steps - shape.freeSteps;
    int pricedSoFar = 0, level = 0;
    for (int place = 0; place < shape.steps; ++place) {
        if (free.contains(place)) {
            plan[level].rows.push_back(Free(Tag::AdditionalUnlockObjects));
        } else {
            // Multiplying before dividing makes both ends exact. From 25 to 1100 over 69 priced
            // steps the first costs 25, the second 25 + 1075 * 1 / 68 = 40 and the last 1100.
            // Fewer than two priced steps would make the divisor 0.
            const int price = shape.cheapest + (shape.dearest - shape.cheapest) * pricedSoFar++ / (priced - 1);
            plan[level].rows.push_back({.cost = price});
        }
        if (levelEnds.contains(place)) ++level;
    }
    for (const auto& [id, price] : shape.samples) {
        const int place = id - floor * GameProgressionManager::kIdsPerFloor - 1;
        int before = 0;
        for (LevelPlan& levelPlan : plan) {
            if (place < before + static_cast<int>(levelPlan.rows.size())) {
                levelPlan.rows[place - before].cost = price;
                break;
            }
            before += static_cast<int>(levelPlan.rows.size());
        }
    }
    return plan;
}

class ProgressionCheckTest : public testing::Test {
protected:
    Engine engine;
};

TEST_F(ProgressionCheckTest, AFloorThatCanBePlayedThroughHasNoFault) {
    TestFloor floor({{.rows = {Free(Tag::Tutorial), {.cost = 25, .needs = {0}}}, .keyRoom = true},
                     {.rows = {Free(Tag::UnlockWithKeyObjects), {.cost = 50, .needs = {1}}}}});
    floor.Build();
    EXPECT_THAT(CheckProgression(floor.manager(), false), IsEmpty());
}

TEST_F(ProgressionCheckTest, WhatWouldStallAFloorIsNamed) {
    // The needs are places from 0 while the messages give ids from 1: place 2 is Floor1Step2 and
    // step 1003, which step 1001 asks for too early. The other rows each break one pairing of tag,
    // price and stars.
    TestFloor floor({{.rows = {{.cost = 25, .needs = {2}},
                               {.cost = 50, .starred = false},
                               {.cost = 10, .tag = Tag::Tutorial, .starred = false},
                               {.cost = 0, .tag = Tag::AdditionalUnlockObjects}},
                      .keyRoom = true},
                     {.rows = {{}}}});
    floor.Build();
    GameProgressionManager& manager = floor.manager();
    ProgressionLevels& first = manager.m_ProgressionLevels[0];
    first.m_AreaUnlockList.push_back(first.m_AreaUnlockList.front());
    first.m_LastLevel = true;
    // The copied label keeps its id 1001, so that step is listed twice. The empty one has id 0
    // and, being last, also leaves the level without a closing pad.
    manager.m_ProgressionLevels[1].m_ProgressionLabel.push_back(first.m_ProgressionLabel[0]);
    manager.m_ProgressionLevels[1].m_ProgressionLabel.push_back({});
    manager.m_LocalUpgradeManagers.resize(1);

    EXPECT_THAT(CheckProgression(manager, false),
                UnorderedElementsAre(
                    "Floor 1 level 1 is marked as the last", "Floor 1 level 1 opens 2 key rooms",
                    "Floor 1 step 1001 needs 'Floor1/Floor1Step2', which is no step offered before it",
                    "Floor 1 step 1002 is a pad without stars", "Floor 1 step 1003 costs 10, which only a pad can",
                    "Floor 1 step 1004 is starred but no pad",
                    "Floor 1 level 1 does not end on a starred pad, so what follows its last one is "
                    "never offered",
                    "Floor 1 step 1001 is listed twice", "Floor 1 step 0 of level 2 has no step to offer",
                    "Floor 1 level 2 does not end on a starred pad, so what follows its last one is "
                    "never offered",
                    "Floor 1 has 1 worker-upgrade stations for its 2 levels"));
}

TEST_F(ProgressionCheckTest, EveryFloorsShapeCanBeMetAndMissingItIsNamed) {
    for (int number = 1; number <= 4; ++number) {
        TestFloor floor(TableOfShape(number), number);
        floor.Build();
        EXPECT_THAT(CheckProgression(floor.manager(), true), IsEmpty()) << "floor " << number;
        EXPECT_EQ(floor.manager().GetProgressLabelById(number * 1000 + ShapeOfFloor(number).steps)->m_Cost,
                  ShapeOfFloor(number).dearest);
    }

    std::vector<LevelPlan> plan = TableOfShape(1);
    // The extra row moves the later rows up one id, so each sample id now reads its former
    // neighbour: 1133 holds what was step 1132. The last pad becomes step 1134, over the limit
    // with its 1200.
    plan[0].rows.insert(plan[0].rows.begin(), Free(Tag::Tutorial));
    plan[4].rows.back().cost = 1200;
    TestFloor floor(plan, 1);
    floor.Build();
    EXPECT_THAT(CheckProgression(floor.manager(), true),
                ElementsAre("Floor 1 has 134 steps of which 65 free, not 133 of which 64",
                            "Floor 1 step 1134 costs 1200, outside 25 to 1100", "Floor 1 step 1010 does not cost 30",
                            "Floor 1 step 1027 does not cost 100", "Floor 1 step 1133 does not cost 1100"));
    EXPECT_THROW(ShapeOfFloor(5), std::out_of_range);
}

TEST_F(ProgressionCheckTest, TheDefaultPriceListsLeaveEachFloorThePricesOfItsStepTable) {
    const TessarkConfig defaults;
    for (int floor = 1; floor <= 4; ++floor) {
        const auto prices =
            TunableDocument::IntTable(defaults.Document("Floor" + std::to_string(floor) + "ProgressionPriceList"));
        // Asserted because the next line dereferences the result, so a list that cannot be read
        // must end the test here.
        ASSERT_TRUE(prices) << floor;
        EXPECT_THAT(*prices, IsEmpty()) << floor;
    }
}

}  // namespace
}  // namespace velmora
