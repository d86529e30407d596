/*
 * Checks the cycle that production machines share: feeding, working, placing products, having them
 * taken and opening the input again, along with the recipe card and work-speed upgrades. The
 * models used here are silent, so where a clip event would place a product the test makes that
 * call itself and can choose the moment. PlayUntil steps the engine up to a condition and Play
 * steps it for a fixed time. Tests with upgrades or labels build those first, so that the machine
 * finds them when its floor is made.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "presentation/labels/LabelManager.h"
#include "production/MachineFloor.h"
#include "production/machines/MedicineMakingLabel.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/medicine/MedicineMachines.h"
#include "production/machines/medicine/MedicineUpgradeMachine.h"
#include "production/machines/medicine/PillMachine.h"

namespace velmora {
namespace {

using namespace testing_floor;

/// A machine of the kind that places one product per clip event and keeps its input shut while it works.
class OneAtATimeMachine final : public ProductionMachine {
public:
    OneAtATimeMachine() : ProductionMachine({.arrival = arrival::kShowAndStart, .staysShutWhileWorking = true}) {}
};

const Model kSilentModel{"", "", [](GameObject&, ProductionMachine&) {}};

const MachineRow kOneAtATime{
    "OneAtATime", Add<OneAtATimeMachine>, Add<TeddyBearMedicineSpawn>, {Kind::TeddyBearIngridient1}, Kind::TeddyBear,
    kSilentModel};
/// Its clips are played by the test, through the calls they make.
const MachineRow kSyrup{"SyrupMachine",
                        Add<SyrupMachine>,
                        Add<SyrupMachineMedicineSpawn>,
                        {Kind::SimpleSyrup_Pink_Bottle_Igridiant, Kind::SimpleSyrup_Purple_Bottle_Igridiant},
                        Kind::Syrup,
                        kSilentModel};
const MachineRow kPillUpgrade{"PillUpgradeMachine", Add<PillUpgradeMachine>, Add<UpgradePillMachineMedicineSpawn>,
                              {Kind::Pill},         Kind::Upgraded_Pill,     kSilentModel};

int ItemsOf(Kind kind) {
    // Items already back in the pool count too: after a full take the number is still kSlots,
    // although FindObject finds none in use. It therefore tells how many were ever made.
    return static_cast<int>(std::ranges::count(FindAllObjects<Medicine>(), kind, &Medicine::m_MedicineType));
}

class ProductionMachineTest : public testing::Test {
protected:
    template <class Condition>
    bool PlayUntil(Condition done, double budget = 30) {
        // The condition is tried before each frame and once more at the end, so one that already
        // holds costs no time and one met in the last frame still counts.
        for (double time = 0; time < budget; time += kFrame) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }
    void Play(double seconds) {
        // The condition never holds, so the full time is played.
        PlayUntil([] { return false; }, seconds);
    }

    Engine engine;
};

TEST_F(ProductionMachineTest, AnOutputEmptiedDuringTheWorkReopensTheInputWhenTheWorkEnds) {
    Floor floor(kOneAtATime, kQuickClip);
    floor.Feed(kOneAtATime.recipe);
    ASSERT_TRUE(PlayUntil([&] { return floor.machine->working(); }));

    // One call stands for one clip event and places one product, while the work is still running.
    floor.machine->StartSpawnMedicine();
    ASSERT_TRUE(PlayUntil([&] { return floor.Offering(); }));
    EXPECT_EQ(floor.Take(true), 1);
    Play(0.5);
    ASSERT_TRUE(floor.machine->working());
    EXPECT_FALSE(floor.machine->m_Collider->enabled()) << "shut while it works";

    // The holder was emptied earlier and nothing is taken from here on, so the end of the work
    // alone has to open the input.
    ASSERT_TRUE(PlayUntil([&] { return !floor.machine->working(); }));
    EXPECT_TRUE(floor.machine->m_Collider->enabled());
    EXPECT_TRUE(floor.machine->IsNeededIngridiant(Kind::TeddyBearIngridient1));
}

TEST_F(ProductionMachineTest, StartRequestsDuringABatchMakeNothingMore) {
    Floor floor(kSyrup, kQuickClip);
    int taken = 0;
    bool fed = false;
    // A clip that asks to start and to spawn on every frame, while products are taken as soon as they are offered.
    Play(0);
    for (double time = 0; time < 20; time += kFrame) {
        // Ingredients are offered until the work starts and never after, so a single batch is all
        // that may be made.
        if (!fed) floor.Feed(kSyrup.recipe);
        fed = fed || floor.machine->working();
        floor.machine->StartMachineWorking();
        floor.machine->StartSpawnMedicine();
        taken += floor.Take(false);
        engine.Step(kFrame);
    }
    // One batch fills kSlots places. A start or spawn accepted in the middle of it, or after it,
    // would push the count higher.
    EXPECT_EQ(taken, kSlots);
    EXPECT_TRUE(floor.holder->empty());
}

struct OddSetting {
    const char* name;
    void (*setUp)(Floor&);
    // Whether the batch is expected to put anything on offer.
    bool offers;
};

class OddSettingTest : public ProductionMachineTest, public testing::WithParamInterface<OddSetting> {};

TEST_P(OddSettingTest, NeitherStopsNorLeaks) {
    const auto& [name, setUp, offers] = GetParam();
    Floor floor(kPillUpgrade, kQuickClip);
    // Changed before feeding, so the whole batch runs under the odd setting.
    setUp(floor);
    floor.Feed(kPillUpgrade.recipe);
    // Where no offer is expected, the full ten seconds pass without one; otherwise it stops at the
    // first.
    EXPECT_EQ(PlayUntil([&] { return floor.Offering(); }, 10), offers);
    EXPECT_EQ(floor.Take(true), offers ? kSlots : 0);
    EXPECT_EQ(ItemsOf(Kind::Upgraded_Pill), offers ? kSlots : 0);
    EXPECT_FALSE(FindObject<Medicine>()) << "every item is back in the pool";
}

INSTANTIATE_TEST_SUITE_P(
    Machines, OddSettingTest,
    testing::Values(OddSetting{"WorkTime0", [](Floor& floor) { floor.machine->m_WorkingTime = 0; }, true},
                    OddSetting{"WorkTimeBelow0", [](Floor& floor) { floor.machine->m_WorkingTime = -3; }, true},
                    OddSetting{"NoProductInThePool",
                               [](Floor& floor) { floor.pool->m_Medicine.erase(Kind::Upgraded_Pill); }, false}),
    [](const testing::TestParamInfo<OddSetting>& info) { return std::string(info.param.name); });

TEST_F(ProductionMachineTest, AnIngredientGivenBeforeTheRecipeCardExistsIsLeftOffIt) {
    const Kind pink = Kind::SimpleSyrup_Pink_Bottle_Igridiant;
    const Kind purple = Kind::SimpleSyrup_Purple_Bottle_Igridiant;
    GameObject& labels = GameObject::Create("Labels");
    labels.SetActive(false);
    // Stored as a builder, so no card exists until one is asked for, which lets the first
    // ingredient arrive ahead of it.
    labels.AddComponent<LabelManager>().m_PrefebLabels[LabelEnum{}] = [=](GameObject& root) {
        auto& card = root.AddComponent<MedicineMakingLabel>();
        card.m_1SlotBackground = root.AddChild("One");
        card.m_2SlotBackground = root.AddChild("Two");
        // The order fixes the indexes used below: m_Text[0] is pink and m_Text[1] is purple.
        for (const Kind kind : {pink, purple}) {
            GameObject& row = root.AddChild(std::string(NameOf(kind)));
            card.m_Text.push_back({.m_Text = row.AddComponent<ui::Text>(), .m_Label = row, .m_MedicineType = kind});
        }
    };
    labels.SetActive(true);
    Floor floor(kSyrup, kQuickClip);
    floor.Feed({pink});
    Play(1.5);

    const MedicineMakingLabel* card = FindObject<MedicineMakingLabel>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->m_Text[0].m_Label->activeSelf());
    EXPECT_TRUE(card->m_Text[1].m_Label->activeSelf());
    // One purple bottle is still missing; the pink row is hidden because its bottle was given
    // before the card appeared.
    EXPECT_EQ(card->m_Text[1].m_Text->text(), "x1");

    // A start is asked for while the recipe is incomplete, and the purple bottle must still be
    // accepted afterwards.
    floor.machine->StartMachineWorking();
    floor.Feed({purple});
    Play(0.5);
    EXPECT_EQ(FindObject<MedicineMakingLabel>(), nullptr) << "nothing is missing";
}

UpgradeData WorkSpeed(const char* label, float initial, float step) {
    UpgradeData data;
    data.upgradeLabel = label;
    data.upgradeType = UpgradeType::INCREASE_WORK_SPEED;
    data.upgradeScopeType = UpgradeScopeType::PILL_MACHINE;
    data.upgradeValueType = UpgradeValueType::NUMERICAL;
    data.initialValue = initial;
    data.upgradeValueStep = step;
    data.maxLevel = 5;
    return data;
}

TEST_F(ProductionMachineTest, WorkSpeedUpgradesOfTheMachinesScopeShortenItsWorkAndTheLastOneDecides) {
    GameObject& upgrades = GameObject::Create("Upgrades");
    upgrades.SetActive(false);
    auto& controller = upgrades.AddComponent<UpgradeController>();
    // Both entries have the same type and scope, so they compete for one work time and their order
    // in the list settles it.
    controller.upgradesDatabase.upgradesDatabase = {WorkSpeed("first", kWorkSeconds, 1),
                                                    WorkSpeed("last", kWorkSeconds, 0.5f)};
    upgrades.SetActive(true);
    const MachineRow pill{"PillMachine", Add<PillMachine>, Add<PillMachineMedicineSpawn>, {Kind::Pill_BagIgridiant},
                          Kind::Pill,    kSilentModel};
    Floor floor(pill, kQuickClip);
    Play(0.1);
    EXPECT_FLOAT_EQ(floor.machine->m_WorkingTime, kWorkSeconds);

    const struct {
        const char* raised;
        float work, speed;
    } steps[] = {
        {"first", kWorkSeconds, 1},  // Outweighed by the last, still at its start.
        {"last", kWorkSeconds - 0.5f, (kWorkSeconds + 0.5f) / kWorkSeconds},
    };
    for (const auto& [raised, work, speed] : steps) {
        controller.IncreaseUpgradeLevel(raised, false);
        EXPECT_FLOAT_EQ(floor.machine->m_WorkingTime, work) << raised;
        EXPECT_FLOAT_EQ(floor.machine->m_Animator->GetFloat("WorkingSpeed"), speed) << raised;
    }
}

TEST_F(ProductionMachineTest, AFullOneItemHolderTakesNothingFromThePool) {
    Floor floor(kOneAtATime, kQuickClip);
    floor.Feed(kOneAtATime.recipe);
    ASSERT_TRUE(PlayUntil([&] { return floor.machine->working(); }));
    // Two calls more than there are places. An extra item fetched and then put back would still
    // show in ItemsOf, so the holder has to refuse before it asks the pool.
    for (int call = 0; call < kSlots + 2; ++call) floor.machine->StartSpawnMedicine();
    EXPECT_EQ(ItemsOf(Kind::TeddyBear), kSlots);
}

}  // namespace
}  // namespace velmora
