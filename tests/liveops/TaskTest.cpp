/*
 * Checks the ground floor's chain of task cards, from counting a player's actions to paying the
 * reward and choosing the next card. Tests load the real floor, raise the static events that game
 * actions would raise, and step the engine so that the chain can move on. A card becomes eligible
 * once the steps it needs are bought, and cards already done are passed over. Progress lives in
 * the key-value store, which lets a test either prepare a half-finished chain beforehand or load
 * the floor again as a restart.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/floor/GroundFloor.h"
#include "core/GameManager.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "liveops/tasks/Task.h"
#include "liveops/tasks/TaskManager.h"
#include "production/drop/GiveMedicineToPacientAtBad.h"
#include "production/pickup/MedicinePickUp.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kFrame = 1.0 / 60;
/// From its completion until the chain has moved on.
constexpr double kCardFinishes = 2.5;

/// A step that knows it is bought only once its record has been read, as one that nothing has restored yet.
class UnrestoredStep final : public Component, public IUnlock {
public:
    bool IsUnlcokedArea() const override { return restored; }
    // The unlocking calls do nothing, so that restoring is the one way for this step to become
    // bought.
    void UnlockObject() override {}
    void DebugUnlockObject() override {}
    void ActivatePurchare(int /*cost*/, bool /*onStart*/) override {}
    void ActivateRestoreData() override { restored = true; }

    bool restored = false;
};

/// The ground floor's chain of cards, with tasks switched on: first "hand out 5 pills", then "buy a pill shelf"
/// once the pill machine stands, then "heal 3 patients in chairs"; "stock the shelf" after the shelf comes last.
class TaskTest : public testing::Test {
protected:
    TaskTest() {
        // The store is emptied here and not in Start, so a second Start within a test finds what
        // the first one saved.
        Store().DeleteAll();
        Orvelin::remoteConfig().ActivateTaskManager = 1;
        Scenes::Register("1_Floor", content::BuildGroundFloor);
    }

    // Loads the floor afresh and sets the object count before any frame is played. References to
    // cards of an earlier load should not be used after this; look them up again with Card.
    void Start(int objectsBought = TaskManager::kFromObjectsBought) {
        Scenes::LoadNow("1_Floor");
        GameManager::Instance()->m_HowMuchObjectUnlocked = objectsBought;
        Play(2);
    }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    // Finds a card by its object's name, whether it is showing or not, and throws when there is
    // none, so a wrong number ends the test with that name.
    static Task& Card(int number) {
        const std::string name = "Task" + std::to_string(number);
        for (Task* task : FindAllObjects<Task>()) {
            if (task->gameObject().name() == name) return *task;
        }
        throw std::logic_error(name);
    }

    /// The numbers of the cards on show.
    static std::vector<int> Shown() {
        std::vector<int> shown;
        // Relies on the cards being named Task1, Task2 and so on without a gap, since Card throws
        // on a missing number.
        for (int number = 1; number <= static_cast<int>(FindAllObjects<Task>().size()); ++number) {
            if (Card(number).gameObject().activeSelf()) shown.push_back(number);
        }
        return shown;
    }

    static void HandOver(MedicineType kind, int times) {
        // Raises the event straight away, so no patient, bed or carried medicine is needed.
        for (int i = 0; i < times; ++i) GiveMedicineToPacientAtBad::m_CheckTaskGiveMedicineToPatient.Raise(kind);
    }

    static SaveProgression& wallet() { return *GameManager::Instance()->m_SaveProgression; }

    Engine engine;
};

TEST_F(TaskTest, SwitchedOffNoCardShowsAndNothingIsCounted) {
    Orvelin::remoteConfig().ActivateTaskManager = 0;
    Start();
    HandOver(MedicineType::Pill, 5);
    Play(1);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_EQ(Card(1).ReturnIndex(), 0);
}

TEST_F(TaskTest, TheFirstCardWaitsForTheFifthObject) {
    // One object short of the threshold nothing shows; the single increase below reaches it,
    // without a reload.
    Start(TaskManager::kFromObjectsBought - 1);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    GameManager::Instance()->IncreaseObjectUnlockedCount();
    Play(0.1);
    EXPECT_THAT(Shown(), ElementsAre(1));
}

TEST_F(TaskTest, ACardCountsItsKindsTicksOffAndTheChainSkipsWhatIsNotYetOpen) {
    Start();
    Task& pills = Card(1);
    HandOver(MedicineType::Syrup, 2);
    MedicinePickUp::m_CheckDropIntoTableTask.Raise(MedicineType::Pill);
    EXPECT_EQ(pills.ReturnIndex(), 0) << "other kinds and other actions";
    HandOver(MedicineType::Pill, 4);
    EXPECT_EQ(pills.m_Text->text(), "4/5");
    EXPECT_FALSE(pills.IsUnlcokedArea());
    // Four are counted already, so two more would make 6; the card must stop at 5, its target.
    HandOver(MedicineType::Pill, 2);
    EXPECT_EQ(pills.ReturnIndex(), 5) << "nothing past the target";
    EXPECT_TRUE(pills.IsUnlcokedArea());
    EXPECT_THAT(Store().GetString(pills.GetComponent<SaveableEntity>()->GetUniqueIdentifier()),
                HasSubstr(R"("IsCompleted":"True","index":"5")"));

    Play(kCardFinishes);
    // The pill machine is not bought yet, so the shelf's cards are passed over for the chairs'.
    EXPECT_THAT(Shown(), ElementsAre(4));
    EXPECT_EQ(TaskManager::Instance()->ReturnLastTaskIndex(), 4);
}

TEST_F(TaskTest, OnlyACompletedCardPaysAndOnlyOnceAlsoAfterARestart) {
    Start();
    Task& pills = Card(1);
    const int cash = wallet().money();
    pills.GiveReward();
    Play(0.5);
    EXPECT_EQ(wallet().money(), cash) << "not before it is done";
    HandOver(MedicineType::Pill, 5);
    // The reward is asked for twice in a row, yet the money may rise by m_RewardCount just once.
    pills.GiveReward();
    pills.GiveReward();
    Play(0.5);
    const int paid = cash + pills.m_RewardCount;
    EXPECT_EQ(wallet().money(), paid);

    Start();
    EXPECT_TRUE(Card(1).IsRewarded());
    Card(1).GiveReward();
    Play(0.5);
    EXPECT_EQ(wallet().money(), paid);
}

TEST_F(TaskTest, TheChainReadsAPrerequisiteOnlyOnceItHasRestored) {
    Start();
    // The step answers "not bought" until its restore has run. Card 2 can therefore show only if
    // the chain has the step restored before it asks; asking first would pass the card over.
    GameObject& object = GameObject::Create("Bought before the quit");
    object.AddComponent<UnrestoredStep>();
    auto& step = object.AddComponent<UnlockableItem>();
    // The list counts from 0 and the cards from 1, so entry 1 belongs to card 2.
    TaskManager::Instance()->m_TaskProgression.m_Task[1].m_NeedToBeUnlocked = {step};
    HandOver(MedicineType::Pill, 5);
    Play(kCardFinishes);
    EXPECT_THAT(Shown(), ElementsAre(2));
}

TEST_F(TaskTest, AChainThatFoundNothingOpenGoesOnWhenAStepIsBought) {
    // The pill and chair cards are done, and every other waits for a step: the shelf's for the pill machine.
    for (const int number : {1, 4})
        Store().SetString(fmt::format("floor1/Task{}", number), R"({"Task":{"IsCompleted":"True","index":"1"}})");
    Start();
    ASSERT_THAT(Shown(), testing::IsEmpty());
    const Ref<UnlockableItem> machine = TaskManager::Instance()->m_TaskProgression.m_Task[1].m_NeedToBeUnlocked[0];
    // Buying the step is not enough for a chain that has come to rest: the event raised next is
    // what makes it search again.
    machine->step()->DebugUnlockObject();
    IUnlock::m_UnlockSecondPurchareAreas.Raise(false);
    Play(0.5);
    EXPECT_THAT(Shown(), ElementsAre(2));
}

TEST_F(TaskTest, ARestartPassesOverDoneCardsAndShowsTheFirstWhoseStepsAreBought) {
    Store().SetString("floor1/Task1", R"({"Task":{"IsCompleted":"True","index":"5"}})");
    // Card 2 waits for the pill machine, so the machine is stored as bought before the floor loads
    // and restores it.
    Store().SetString("floor1/PillMachine", R"({"TrashInRooms":{"IsPurchare":"True"}})");
    Start();
    EXPECT_THAT(Shown(), ElementsAre(2));
}

TEST_F(TaskTest, UpgradeCardsCountTheirStationsPurchasesAndArePassedOverWhileTheStationsAreOff) {
    // The first seven cards are done, and what the two upgrade cards wait for is bought.
    for (int number = 1; number <= 7; ++number)
        Store().SetString(fmt::format("floor1/Task{}", number), R"({"Task":{"IsCompleted":"True","index":"1"}})");
    // The pass with the stations off comes first and buys nothing, so the second pass starts from
    // the same stored cards. Start loads the floor again for each, after the setting has changed.
    for (const bool separate : {false, true}) {
        SCOPED_TRACE(separate);
        Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = separate ? 1 : 0;
        Start();
        std::vector<ProgressionTask>& chain = TaskManager::Instance()->m_TaskProgression.m_Task;
        // Entries 7 and 8 are cards 8 and 9; an empty list counts as having every needed step.
        // Start has already let the chain search with the old lists, hence the event that makes it
        // look once more.
        for (const int entry : {7, 8}) chain[entry].m_NeedToBeUnlocked.clear();
        Task::m_ActivateTaskManager.Raise();
        Play(1);
        if (!separate) {
            EXPECT_THAT(Shown(), testing::IsEmpty()) << "without their stations neither can be done";
            continue;
        }
        ASSERT_THAT(Shown(), ElementsAre(8));
        EXPECT_TRUE(GameManager::Instance()->m_UpgradeTask) << "the guide line leads to the station";
        LocalUpgradesManager& station = *Card(8).m_LocalUpgradeManager;
        wallet().AddMoney(1'000'000);
        // Buys one level of the first upgrade listed for the given worker. FAIL returns without a
        // value, so the lambda has to return void.
        const auto buy = [&station](UpgradeScopeType worker) {
            for (const LocalUpgradeInfo& info : station.infos()) {
                if (info.GetUpgradeData().upgradeScopeType == worker)
                    return station.IncreaseUpgradeLevel(info.GetUpgradeData().upgradeLabel);
            }
            FAIL() << "no upgrade for that worker";
        };
        buy(UpgradeScopeType::DOCTOR);
        EXPECT_EQ(Card(8).m_Text->text(), "0/2") << "only the nurse counts";
        // The doctor's purchase left the card at 0/2, so it takes two of the nurse's to complete
        // it.
        buy(UpgradeScopeType::NURSE);
        buy(UpgradeScopeType::NURSE);
        EXPECT_TRUE(Card(8).IsUnlcokedArea());
        EXPECT_FALSE(GameManager::Instance()->m_UpgradeTask);
        Play(kCardFinishes);

        // Three bought already; the card asks for five in all, and counts once it has popped in.
        Play(1.5);
        ASSERT_THAT(Shown(), ElementsAre(9));
        EXPECT_EQ(Card(9).m_Text->text(), "1/3");
        // Both workers count towards this card: one doctor's and one nurse's purchase take it from
        // 1/3 to 3/3, which makes five purchases in all.
        buy(UpgradeScopeType::DOCTOR);
        buy(UpgradeScopeType::NURSE);
        EXPECT_TRUE(Card(9).IsUnlcokedArea());
    }
}

}  // namespace
}  // namespace velmora
