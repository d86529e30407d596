/*
 * Loads whole floors and checks that the upgrade cards reach the workers, the medicine prices and
 * the machines found there. Most tests compare values at level 0 with what they started from, and
 * some then raise every card in the controller's database by a level and compare again. One suite
 * runs once for each floor name, the other on the floor that LoadedGroundFloor picks by itself.
 * The last test sets the count of unlocked objects by hand to see which cards a random pick
 * offers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "content/LoadedGroundFloor.h"
#include "content/floor/GroundFloorSteps.h"
#include "content/machines/Machines.h"
#include "content/stations/StationParts.h"
#include "core/GameManager.h"
#include "core/progression/GameProgressionManager.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "production/items/MedicineHolder.h"
#include "production/machines/medicine/UpgradeableMachine.h"
#include "staff/AiMover.h"
#include "staff/AiWorker.h"
#include "staff/cleaning/AiCleanerController.h"
#include "staff/medical/AiStationedDoctor.h"

namespace velmora::content {
namespace {

using enum UpgradeType;

/// What an upgrade of the kind sets on the worker.
float ValueOf(const AiWorker& worker, UpgradeType type) {
    // The worker's own fields are read rather than the cards, so a test sees what has actually
    // reached the worker. The capacity is converted to float so that the three kinds can share one
    // comparison.
    switch (type) {
        case INCREASE_WALKSPEED:
            return worker.m_AiMover->m_NavMeshAgent->speed;
        case INCREASE_CARRY_CAPACITY:
            return static_cast<float>(worker.m_MedicineHolder->m_MaxMedicineHold);
        case INCREASE_WORK_SPEED:
            // Work speed sits in a different field on a doctor and on a cleaner, so the concrete
            // class decides. Any other worker leaves the switch and is reported below.
            if (const auto* doctor = dynamic_cast<const AiStationedDoctor*>(&worker))
                return doctor->m_PacientServiceSpeed;
            if (const auto* cleaner = dynamic_cast<const AiCleanerController*>(&worker))
                return cleaner->m_CleaningSpeed;
            break;
        default:
            break;
    }
    // This failure is not fatal, so the caller's loop still goes through the remaining workers;
    // the 0 is only a filler.
    ADD_FAILURE() << worker.gameObject().name() << " has no value of that kind";
    return 0;
}

/// Each floor's workers and its catalogue.
class FloorCardsTest : public LoadedGroundFloor, public testing::WithParamInterface<const char*> {
protected:
    FloorCardsTest() : LoadedGroundFloor(GetParam()) {}

    // Base classes are constructed before members, so the floor is already loaded when this lookup
    // runs. The result is dereferenced at once, so the floor must hold a controller.
    UpgradeController& controller = *FindObject<UpgradeController>();
};

class StaffUpgradesTest : public LoadedGroundFloor {
protected:
    /// The cards of the floor's workers among a pick.
    static int StaffCards(const std::vector<UpgradeInfo>& cards) {
        // A set, because several workers may share one scope.
        std::set<UpgradeScopeType> staff;
        for (AiWorker* worker : FindAllObjects<AiWorker>()) {
            if (worker->frame().scope) staff.insert(*worker->frame().scope);
        }
        // Cards are counted, not workers: two doctors of one scope and a single card for that
        // scope give 1.
        return static_cast<int>(std::ranges::count_if(
            cards, [&staff](const UpgradeInfo& card) { return staff.contains(card.upgradeData.upgradeScopeType); }));
    }

    UpgradeController& controller = *FindObject<UpgradeController>();
};

TEST_P(FloorCardsTest, EveryWorkerTakesTheCardsOfItsScopeStartingFromItsOwnValues) {
    // Keyed by worker and kind, since one worker can take several: a worker with a walking and a
    // carrying card has two entries.
    std::map<std::pair<AiWorker*, UpgradeType>, float> unhired;
    for (AiWorker* worker : FindAllObjects<AiWorker>()) {
        // The scope is optional and is dereferenced on the next line, so workers without one are
        // left out.
        if (!worker->frame().scope) continue;
        const std::vector<UpgradeInfo> cards = controller.GetUpgradeInfos(*worker->frame().scope);
        for (const UpgradeType type : worker->frame().globalTypes) {
            EXPECT_EQ(
                std::ranges::count(cards, type, [](const UpgradeInfo& card) { return card.upgradeData.upgradeType; }),
                1)
                << worker->gameObject().name() << " has one card of each kind it takes";
            unhired[{worker, type}] = ValueOf(*worker, type);
        }
    }
    // Without this check a floor with no such worker would pass, as the loops below would have
    // nothing to compare.
    ASSERT_FALSE(unhired.empty());
    // A worker stands in the map once for each kind it takes, so Upgrade is called on it that many
    // times.
    for (const auto& [key, value] : unhired) key.first->Upgrade();
    // The office's doctor takes over its desk half a second after it is hired.
    Play(1);
    for (const auto& [key, value] : unhired) {
        EXPECT_FLOAT_EQ(ValueOf(*key.first, key.second), value)
            << key.first->gameObject().name() << ": the cards at level 0 change nothing";
    }

    // The labels are copied out first, so that the raising loop does not walk the database while
    // calling into the controller that holds it.
    std::vector<std::string> labels;
    for (const UpgradeData& card : controller.upgradesDatabase.GetAllUpgrades()) labels.push_back(card.upgradeLabel);
    for (const std::string& label : labels) controller.IncreaseUpgradeLevel(label, false);
    for (const auto& [key, value] : unhired) {
        // The comparison is strict: a level that leaves the value as it was fails.
        EXPECT_GT(ValueOf(*key.first, key.second), value) << key.first->gameObject().name() << " is raised a level";
    }
}

TEST_F(StaffUpgradesTest, FirstAidCardsStartFromWhatEachAreaPays) {
    const std::vector<UpgradeInfo> cards = controller.GetUpgradeInfos(UpgradeScopeType::EMERGENCY_MEDICINE);
    const std::vector<DiagnozeArea*> areas = FindAllObjects<DiagnozeArea>();
    ASSERT_FALSE(areas.empty());
    for (const DiagnozeArea* area : areas) {
        for (const MedicineCost& cost : area->m_MedicineCosts) {
            // The search goes by medicine alone; the kind of card found is checked afterwards.
            const auto card = std::ranges::find(cards, cost.m_MedicineType, [](const UpgradeInfo& info) {
                return info.upgradeData.upgradeMedicineType;
            });
            // This one is fatal because the iterator is dereferenced right after it.
            ASSERT_NE(card, cards.end()) << NameOf(cost.m_MedicineType);
            EXPECT_EQ(card->upgradeData.upgradeType, INCREASE_MEDICINE_VALUE);
            EXPECT_FLOAT_EQ(card->appliedValue(), static_cast<float>(cost.m_Cost)) << NameOf(cost.m_MedicineType);
        }
    }
}

TEST_F(StaffUpgradesTest, MachineAndPrescriptionCardsStartFromWhatTheyAreWorthAndThenGain) {
    const std::vector<UpgradeableMachine*> machines = FindAllObjects<UpgradeableMachine>();
    ASSERT_EQ(machines.size(), 8U);
    // As if bought: a machine reads its cards once it is first about.
    for (UpgradeableMachine* machine : machines) {
        // The walk goes from the machine up to the root, so that no parent left inactive keeps the
        // machine switched off.
        for (GameObject* object = &machine->gameObject(); object; object = object->parent()) object->SetActive(true);
    }
    Play(0.1);
    std::map<UpgradeableMachine*, float> workingTimes;
    for (UpgradeableMachine* machine : machines) {
        const std::vector<UpgradeInfo> cards = controller.GetUpgradeInfos(machine->scope());
        // Fatal as well, since the first card is read by index next.
        ASSERT_EQ(cards.size(), 1U) << machine->gameObject().name();
        EXPECT_EQ(cards[0].upgradeData.upgradeType, INCREASE_WORK_SPEED);
        // The time is noted before the levels go up, for the comparison at the end of the test.
        workingTimes[machine] = machine->m_WorkingTime;
        EXPECT_FLOAT_EQ(machine->m_WorkingTime, kMachineWorkSeconds) << "level 0 changes nothing";
    }

    // What a patient pays for one item, before any card.
    const std::vector<UpgradeInfo> prices = controller.GetUpgradeInfos(UpgradeScopeType::MEDICINE);
    ASSERT_EQ(prices.size(), 8U);
    for (const UpgradeInfo& card : prices) {
        EXPECT_FLOAT_EQ(card.appliedValue(),
                        static_cast<float>(stations::PriceOf(card.upgradeData.upgradeMedicineType)))
            << card.upgradeData.upgradeLabel;
    }

    std::vector<std::string> labels;
    for (const UpgradeData& card : controller.upgradesDatabase.GetAllUpgrades()) labels.push_back(card.upgradeLabel);
    for (const std::string& label : labels) controller.IncreaseUpgradeLevel(label, false);
    for (UpgradeableMachine* machine : machines) {
        // A machine gains by taking less time, so the comparison runs the other way from the
        // workers' values.
        EXPECT_LT(machine->m_WorkingTime, workingTimes[machine]) << machine->gameObject().name() << " works faster";
    }
    // The cards are fetched again, because the earlier list was filled before the levels were
    // raised.
    for (const UpgradeInfo& card : controller.GetUpgradeInfos(UpgradeScopeType::MEDICINE)) {
        EXPECT_GT(card.appliedValue(), static_cast<float>(stations::PriceOf(card.upgradeData.upgradeMedicineType)))
            << card.upgradeData.upgradeLabel;
    }
}

TEST_F(StaffUpgradesTest, TheCardPickOffersStaffCardsOnceTheirWorkersCanBeHired) {
    GameManager& game = *FindObject<GameManager>();
    // The count is 1 with nothing bought yet, hence the 1 added to the numbers of purchases below.
    game.m_HowMuchObjectUnlocked = 1;
    EXPECT_EQ(StaffCards(controller.GetRandomUpgrades()), 0) << "before any worker's pad";

    // The office's doctor is the first to be hired, and the first whose card comes up, once its pad is bought.
    const int beforeDoctor = PurchasesBefore(GroundFloorSteps(), "OfficeDoctor");
    // If seven purchases come before the doctor's pad, the count is 8 here and 9 once the pad is
    // bought too.
    game.m_HowMuchObjectUnlocked = 1 + beforeDoctor;
    const std::vector<UpgradeInfo> early = controller.GetRandomUpgrades();
    EXPECT_EQ(StaffCards(early), 0) << "the doctor's pad is not bought yet";
    // The pill machine comes before him, with its cards and the pill's, so that no card shows twice.
    std::set<std::string> labels;
    // The set drops repeats, so three entries mean that three different cards were offered.
    for (const UpgradeInfo& card : early) labels.insert(card.upgradeData.upgradeLabel);
    EXPECT_EQ(labels.size(), 3U);
    game.m_HowMuchObjectUnlocked = 1 + beforeDoctor + 1;
    const std::vector<UpgradeInfo> cards = controller.GetRandomUpgrades();
    EXPECT_EQ(StaffCards(cards), 1);
    EXPECT_TRUE(std::ranges::any_of(
        cards, [](const UpgradeInfo& card) { return card.upgradeData.upgradeScopeType == UpgradeScopeType::DOCTOR; }));

    // The large count stands for a floor where the workers can be hired. The pick is random, so it
    // is drawn ten times, and each draw must hold exactly two staff cards.
    game.m_HowMuchObjectUnlocked = 1000;
    for (int pick = 0; pick < 10; ++pick) EXPECT_EQ(StaffCards(controller.GetRandomUpgrades()), 2);
}

// Each name becomes the fixture's parameter, so the suite's test runs four times, each time with a
// newly built fixture.
INSTANTIATE_TEST_SUITE_P(EveryFloor, FloorCardsTest, testing::Values("1_Floor", "2_Floor", "3_Floor", "4_Floor"));

}  // namespace
}  // namespace velmora::content
