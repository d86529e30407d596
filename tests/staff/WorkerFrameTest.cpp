/*
 * Tests what a nurse has as a hired worker: hiring, upgrades, the rush-hour buff and the saved
 * record. The fixture sets up a floor, an upgrade database and one nurse without beds or shelves,
 * so nothing gives her work. Upgrade values reach her in two ways, from the database on her first
 * frame and straight through UpgradeWorker, and the tests read the results from her NavAgent and
 * MedicineHolder. Each test gets a fresh fixture, so no level or buff carries over.
 */
#include <gtest/gtest.h>

#include "core/upgrades/local/LocalUpgradeWorkerUI.h"
#include "staff/Ward.h"

namespace velmora {
namespace {

using namespace ward;
using enum UpgradeType;

/// Marks a burst shown over a hired worker.
class Burst : public Component {};

// With a step of 1, an entry's value is its initial value plus its level: 4 at level 0, 5 at level
// 1.
UpgradeData Entry(const char* label, UpgradeType type, UpgradeScopeType scope, float initial) {
    UpgradeData data;
    data.upgradeLabel = label;
    data.upgradeType = type;
    data.upgradeScopeType = scope;
    data.initialValue = initial;
    data.upgradeValueStep = 1;
    data.maxLevel = 5;
    return data;
}

class WorkerFrameTest : public testing::Test {
protected:
    // The member initialisers run before this body, so the nurse already exists, switched off,
    // when the floor and the database are set up.
    WorkerFrameTest() {
        hospital::BuildFloor();
        GameObject& floor = GameObject::Create("Upgrades");
        floor.SetActive(false);
        upgrades = floor.AddComponent<UpgradeController>();
        // The entries are chosen to clash: two nurse walk speeds, 2.5 and then 3.25, show which
        // one wins, and a GLOBAL carry of 8 beside the nurse's 4 shows whether scopes are kept
        // apart.
        upgrades->upgradesDatabase.upgradesDatabase = {
            Entry("nurse walk", INCREASE_WALKSPEED, UpgradeScopeType::NURSE, 2.5f),
            Entry("nurse carry", INCREASE_CARRY_CAPACITY, UpgradeScopeType::NURSE, 4),
            Entry("nurse walk more", INCREASE_WALKSPEED, UpgradeScopeType::NURSE, 3.25f),
            Entry("nurse work", INCREASE_WORK_SPEED, UpgradeScopeType::NURSE, 9),
            Entry("player carry", INCREASE_CARRY_CAPACITY, UpgradeScopeType::GLOBAL, 8),
        };
        floor.SetActive(true);
        nurse.m_UnlockParticals = [](GameObject& root) { root.AddComponent<Burst>(); };
    }
    // Steps whole frames until the time is used up. Play(kFrame) runs exactly one, since the
    // second check finds the time no longer below the limit.
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    float AgentSpeed() const { return nurse.GetComponent<NavAgent>()->speed; }

    // Must stay above `nurse`: members are built in this order, and the engine is destroyed after
    // the members below it.
    Engine engine;
    Ref<UpgradeController> upgrades;
    AiNurseWorkerController& nurse = Nurse({3, 0, 3}, {}, {});
};

TEST_F(WorkerFrameTest, HiringSwitchesTheWorkerOnWithABurstOnceAndLaterOnlyRaisesItsLevel) {
    struct Case {
        int level;
        bool burst;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        nurse.Upgrade();
        EXPECT_TRUE(nurse.gameObject().activeSelf());
        EXPECT_EQ(nurse.m_LevelWorker, c.level);
        EXPECT_TRUE(nurse.m_IsPurcharedWorker);
        const Burst* burst = FindObject<Burst>();
        EXPECT_EQ(burst != nullptr, c.burst) << "hire " << c.level;
        if (burst) {
            EXPECT_NEAR(burst->transform().position().y, 0.832f, 1e-4f);
        }
        // A little over the burst's second, so a burst found in the next round can only come from
        // that round's hire.
        Play(1.1);
        EXPECT_EQ(FindObject<Burst>(), nullptr) << "the burst lasts a second";
    }
}

TEST_F(WorkerFrameTest, TheFirstFrameAppliesEveryEntryOfTheWorkersScopeSoBoughtUpgradesSurviveARestart) {
    nurse.ActivateInGameStart();
    Play(kFrame);
    EXPECT_EQ(nurse.m_MedicineHolder->m_MaxMedicineHold, 4) << "the player's carry entry is not the nurse's";
    EXPECT_FLOAT_EQ(AgentSpeed(), 3.25f) << "a later entry of a kind overwrites an earlier one";
    EXPECT_EQ(nurse.home(), Vec3(3, 0, 3));

    upgrades->IncreaseUpgradeLevel("nurse carry", false);
    EXPECT_EQ(nurse.m_MedicineHolder->m_MaxMedicineHold, 5) << "a level-up is read at once";
}

TEST_F(WorkerFrameTest, AFloorUpgradeAppliesOnlyTheKindsTheWorkerTakesAndShowsThemOnItsLabel) {
    auto& label = nurse.gameObject().AddChild("Upgrade label").AddComponent<LocalUpgradeWorkerUI>();
    nurse.m_LocalUpgradeWorkerUI = label;
    struct Case {
        UpgradeType type;
        float initial;
        int level;
        int carry;
        float speed;
        int shown;
    };
    // The value is initial + level, cut to a whole number for carrying: 3.7 + 2 = 5.7 gives 5, and
    // walking gets 3 + 1 = 4. The label shows the level plus one. The last two kinds leave carry
    // and speed alone and show 0. The cases share one nurse, so the 5 and the 4 last into later
    // rows.
    for (const Case& c : {Case{INCREASE_CARRY_CAPACITY, 3.7f, 2, 5, 2, 3}, Case{INCREASE_WALKSPEED, 3, 1, 5, 4, 2},
                          Case{INCREASE_WORK_SPEED, 7, 4, 5, 4, 0}, Case{INCREASE_CLEAN_SPEED, 7, 4, 5, 4, 0}}) {
        nurse.UpgradeWorker(Entry("floor", c.type, UpgradeScopeType::NURSE, c.initial), c.level);
        EXPECT_EQ(nurse.m_MedicineHolder->m_MaxMedicineHold, c.carry) << "truncated to whole slots";
        EXPECT_EQ(label.ShownLevel(c.type), c.shown);
        nurse.EnableBuff();
        // The second call must change nothing: at speed 4 the buff gives 6, not 9.
        nurse.EnableBuff();
        EXPECT_FLOAT_EQ(AgentSpeed(), c.speed * 1.5f) << "rush hour never compounds";
        nurse.DisableBuff();
        EXPECT_FLOAT_EQ(AgentSpeed(), c.speed);
    }
}

TEST_F(WorkerFrameTest, TheRecordKeepsTheHiringAndABrokenOneChangesNothing) {
    nurse.Upgrade();
    nurse.Upgrade();
    const SaveState record = nurse.CaptureState();
    EXPECT_EQ(record.entries(), (std::vector<SaveState::Entry>{{"WorkerLevel", "2"}, {"IsPurchared", "True"}}));

    AiNurseWorkerController& restarted = Nurse({0, 0, 0}, {}, {});
    // One record lacks the hiring, one lacks the level, and one has a level that is no number.
    // Both fields must keep their starting values each time, so a restore may not write the one
    // before it has read the other.
    for (const SaveState& broken : {SaveState{{"WorkerLevel", "2"}}, SaveState{{"IsPurchared", "True"}},
                                    SaveState{{"WorkerLevel", "two"}, {"IsPurchared", "True"}}}) {
        EXPECT_ANY_THROW(restarted.RestoreState(broken));
        EXPECT_EQ(restarted.m_LevelWorker, 0);
        EXPECT_FALSE(restarted.m_IsPurcharedWorker);
    }
    restarted.RestoreState(record);
    EXPECT_EQ(restarted.m_LevelWorker, 2);
    EXPECT_TRUE(restarted.m_IsPurcharedWorker);
}

}  // namespace
}  // namespace velmora
