/*
 * Checks the local upgrade stations at two scales: on the real ground floor in every mode tried,
 * and on a tiny scene with one worker and two stations. The mode is written to the remote config
 * before a scene is loaded, because the load is what puts the stations up. Afterwards the tests
 * follow the links from progression to station to worker, and compare them with the floor's step
 * table or with the rows given. The fixture only registers the scenes, which leaves each test free
 * to choose its mode first.
 */
#include <gmock/gmock.h>

#include <map>

#include "content/Scenes.h"
#include "content/floor/Floor.h"
#include "content/floor/FloorCheck.h"
#include "content/floor/GroundFloorSteps.h"
#include "content/upgrades/LocalUpgrades.h"
#include "core/progression/GameProgressionManager.h"
#include "core/upgrades/local/LocalUpgradeWorkerUI.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "services/publisher/Orvelin.h"
#include "staff/AiMover.h"
#include "staff/AiWorker.h"
#include "support/TempFolder.h"

namespace velmora::content {
namespace {

using testing::ElementsAre;

class LocalUpgradeStationTest : public testing::Test {
protected:
    LocalUpgradeStationTest() {
        Store().Open(folder.path());
        desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = 1'700'000'000, .configDocument = {}});
        RegisterScenes();
    }

    // Declared before the engine, so it is destroyed after it: the store's folder outlasts
    // everything the engine shuts down.
    TempFolder folder;
    Engine engine;
};

TEST_F(LocalUpgradeStationTest, TheGroundFloorHasAStationForEachLevelOnlyInTheSeparateMode) {
    // Any value but 0 puts the stations up.
    for (const int mode : {0, 1, 2}) {
        // Has to precede the load in each pass, or the floor would be built for the previous mode.
        Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = mode;
        Scenes::LoadNow("1_Floor");
        engine.Step(1.0 / 60);
        EXPECT_THAT(CheckFloor(), testing::IsEmpty()) << "mode " << mode;

        const auto stations = FindObjects<LocalUpgradesManager>();
        if (mode == 0) {
            EXPECT_TRUE(stations.empty());
            continue;
        }
        // Fatal, as is the size check further down, because a wrong count would make the per-level
        // comparison meaningless.
        ASSERT_EQ(stations.size(), 5U);
        for (LocalUpgradesManager* station : stations) {
            EXPECT_TRUE(station->gameObject().HasTag(LocalUpgradesManager::kTag));
            EXPECT_NE(station->gameObject().GetComponent<BoxCollider>(), nullptr);
            EXPECT_EQ(station->m_LevelText->text(), fmt::to_string(station->m_Level));
            // Right after a first start, a station counts as fully upgraded exactly when it has no
            // workers to upgrade.
            EXPECT_EQ(station->IsMaxUpgraded(), station->m_WorkerUpgradeData.empty()) << station->m_Level;
        }
        // A level is done only once its station is, so each station serves exactly the workers that its level's
        // pads hire and that take upgrades: none of a later level, and none left out.
        std::map<std::string, const AiWorker*> workers;
        // Workers who are not hired yet are switched off, so the search has to include inactive
        // objects. The body's name is the key, and of two bodies with one name the later would
        // replace the earlier.
        for (const AiWorker* worker : FindAllObjects<AiWorker>()) workers[worker->gameObject().name()] = worker;
        const StepTable& steps = GroundFloorSteps();
        ASSERT_EQ(stations.size(), steps.size());
        for (const LocalUpgradesManager* station : stations) {
            std::vector<std::string> hired;
            // Station levels count from 1 and the step table from 0, so the station of level 1
            // reads entry 0. A level outside the table makes at() throw.
            for (const Step& step : steps.at(static_cast<std::size_t>(station->m_Level - 1)).steps) {
                // A step's site "Nurse" leads to the worker named "Nurse body". Steps that are no
                // pad, or whose site has no worker, hire nobody.
                const auto worker = workers.find(step.site + " body");
                if (step.kind != StepKind::Pad || worker == workers.end()) continue;
                // Workers without local upgrade kinds are left out, since no station has anything
                // to offer them.
                if (!worker->second->frame().localTypes.empty()) hired.push_back(worker->first);
            }
            std::vector<std::string> served;
            for (const LocalUpgradesManager::WorkerData& data : station->m_WorkerUpgradeData) {
                EXPECT_FALSE(data.upgradesDatabase.GetAllUpgrades().empty());
                served.push_back(data.m_LocalWorkerUpgrade->gameObject().name());
            }
            // Order does not matter here, and a level that hires nobody passes with two empty
            // lists.
            EXPECT_THAT(served, testing::UnorderedElementsAreArray(hired)) << "station of level " << station->m_Level;
        }
        // Loading applied every upgrade at level 0, which gave the nurse's label a bar for each of her two kinds.
        const AiWorker* nurse = nullptr;
        for (const AiWorker* worker : FindAllObjects<AiWorker>()) {
            if (worker->gameObject().name() == "Nurse body") nurse = worker;
        }
        ASSERT_NE(nurse, nullptr);
        ASSERT_NE(nurse->m_LocalUpgradeWorkerUI.get(), nullptr);
        EXPECT_EQ(nurse->m_LocalUpgradeWorkerUI->BarCount(), 2);
        // The label counts from 1, so an upgrade applied at level 0 shows as 1.
        EXPECT_EQ(nurse->m_LocalUpgradeWorkerUI->ShownLevel(UpgradeType::INCREASE_WALKSPEED), 1);
        // The progression knows one station for each of its levels, in level order.
        const GameProgressionManager& progression = *FindObject<GameProgressionManager>();
        ASSERT_EQ(progression.m_LocalUpgradeManagers.size(), progression.m_ProgressionLevels.size());
        for (std::size_t level = 0; level < progression.m_LocalUpgradeManagers.size(); ++level) {
            // The progression holds its stations through a more general type. The cast yields null
            // for anything else, which the assertion below catches before the level is read.
            const auto* station =
                dynamic_cast<const LocalUpgradesManager*>(progression.m_LocalUpgradeManagers[level].get());
            ASSERT_NE(station, nullptr);
            EXPECT_EQ(station->m_Level, static_cast<int>(level) + 1);
        }
    }
}

/// A worker who walks and carries, and is not hired.
class Porter : public AiWorker {
public:
    // These two kinds, in this order, are what the station's two upgrades are compared with below.
    Porter() : AiWorker({.localTypes = {UpgradeType::INCREASE_WALKSPEED, UpgradeType::INCREASE_CARRY_CAPACITY}}) {}

private:
    void EnterParkedState() override {}
};

TEST_F(LocalUpgradeStationTest, AStationIsWiredToTheWorkersItNamesWithAnUpgradeForEachKindTheyTake) {
    Scenes::Register("Stations", [](GameObject& root) {
        Floor floor(root, 1);
        floor.Place("Porter", "", {4, 0, 0}, 0, [](Site& site) {
            site.body.AddComponent<AiMover>();
            site.body.AddComponent<Porter>();
            site.body.SetActive(false);
        });
        // Two progression levels, to match the levels 1 and 2 that the station rows use.
        floor.Place("GameProgressionManager", "", {}, 0,
                    [](Site& site) { site.body.AddComponent<GameProgressionManager>().m_ProgressionLevels.resize(2); });
        // The rows stand in reverse level order, so finding "First" in slot 0 shows that the
        // progression's list follows the level and not the order of the rows. "First" names no
        // workers and has to come out with no upgrade data.
        const UpgradeStationRow rows[] = {{.id = "Second", .at = {0, 0, 4}, .level = 2, .workers = {"Porter"}},
                                          {.id = "First", .at = {0, 0, -4}, .level = 1}};
        PlaceLocalUpgradeStations(floor, rows);
        // Comes after every placement, so that the porter, the progression and both stations exist
        // when the floor is wired.
        floor.FinishWiring();
    });
    Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = 1;
    Scenes::LoadNow("Stations");

    const GameProgressionManager& progression = *FindObject<GameProgressionManager>();
    ASSERT_EQ(progression.m_LocalUpgradeManagers.size(), 2U);
    // A cast to a reference throws std::bad_cast if the slot holds some other type, so no null
    // check is needed.
    const auto& first = dynamic_cast<const LocalUpgradesManager&>(*progression.m_LocalUpgradeManagers[0]);
    const auto& second = dynamic_cast<const LocalUpgradesManager&>(*progression.m_LocalUpgradeManagers[1]);
    EXPECT_TRUE(first.m_WorkerUpgradeData.empty());
    ASSERT_EQ(second.m_WorkerUpgradeData.size(), 1U);
    const LocalUpgradesManager::WorkerData& porter = second.m_WorkerUpgradeData.front();
    ASSERT_NE(porter.m_LocalWorkerUpgrade.get(), nullptr);
    EXPECT_EQ(porter.m_LocalWorkerUpgrade->gameObject().name(), "Porter body");
    std::vector<std::string> labels;
    for (const UpgradeData& upgrade : porter.upgradesDatabase.GetAllUpgrades()) labels.push_back(upgrade.upgradeLabel);
    // The prefix is the site's name, "Porter", and not that of its body, "Porter body".
    EXPECT_THAT(labels, ElementsAre("Porter.Walk faster", "Porter.Carry more"));
    // The row for level 2 sets no prices, so this list has to come from the placement itself.
    EXPECT_EQ(second.m_UpgradePriceList, (std::vector<int>{150, 180, 210, 250, 300, 350}));
}

}  // namespace
}  // namespace velmora::content
