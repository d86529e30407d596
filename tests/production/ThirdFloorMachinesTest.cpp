#include <gtest/gtest.h>

#include "production/MachineFloor.h"
#include "production/machines/eatery/EateryMachines.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/therapy/TherapyMachines.h"

// The record cutter, which takes a carrier's records all at once, and the donut fryer, which runs two recipes behind
// one input. Their clips are played by the tests, through the calls they make.
namespace velmora {
namespace {

using namespace testing_floor;

const Model kSilentModel{"", "", [](GameObject&, ProductionMachine&) {}};

const MachineRow kCutter{"VinylElectronicMachine",
                         Add<VinylElectronicMachine>,
                         Add<OPerationToolsMachineMedicineSpawn>,
                         {Kind::Vinyl},
                         Kind::VinylBlue,
                         kSilentModel};
const MachineRow kFryer{"DonutMachine",       Add<DonutMachine>, Add<DonutSpawner>, {Kind::DonutChocolateIngridiant},
                        Kind::DonutChocolate, kSilentModel};

class ThirdFloorMachinesTest : public testing::Test {
protected:
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
};

TEST_F(ThirdFloorMachinesTest, TheRecordCutterTakesEveryRecordAtOnceAndLaysEachOnItsOwnPlatter) {
    constexpr int kRecords = 3;
    Floor floor(kCutter, kQuickClip);
    auto& cutter = dynamic_cast<VinylElectronicMachine&>(*floor.machine);
    cutter.m_IngridiantNeed.front().m_IngridiantNeed = kRecords;
    cutter.m_MedicineAnimationList.clear();
    for (int platter = 0; platter < kRecords; ++platter) {
        GameObject& place = cutter.gameObject().AddChild("Platter", {static_cast<float>(platter), 0, 2});
        place.SetActive(false);
        cutter.m_MedicineAnimationList.push_back({.m_MedicineType = Kind::Vinyl, .m_MedicineObject = place});
    }

    // As a carrier's drop does it: every record the cutter still needs, in one step.
    int given = 0;
    while (cutter.IsNeededIngridiant(Kind::Vinyl)) {
        cutter.GiveIngridiant(*floor.pool->PlaceMedicine(Kind::Vinyl, cutter.transform()));
        ++given;
        EXPECT_FALSE(cutter.IsGivingIngridient(Kind::Vinyl)) << "nobody has to wait for it";
    }
    EXPECT_EQ(given, kRecords);
    Play(0.6);
    for (const MedicineAnimationList& platter : cutter.m_MedicineAnimationList) {
        EXPECT_TRUE(platter.m_MedicineObject->activeSelf());
    }
    EXPECT_TRUE(cutter.working());
    EXPECT_FALSE(cutter.IsOpen());

    // Its clip lays out one coloured record per event; the input comes back once the last is taken after the work.
    for (int record = 0; record < kRecords; ++record) cutter.StartSpawnMedicine();
    Play(kWorkSeconds);
    EXPECT_FALSE(cutter.working());
    EXPECT_EQ(floor.Take(true), kRecords);
    Play(0.5);
    EXPECT_TRUE(cutter.IsOpen());
    EXPECT_EQ(cutter.index, 0);
    EXPECT_TRUE(cutter.IsNeededIngridiant(Kind::Vinyl));
}

/// The fryer with its second recipe and holder.
struct Fryer {
    explicit Fryer(Floor& floor) : machine(dynamic_cast<DonutMachine&>(*floor.machine)), first(*floor.holder) {
        floor.pool->m_Medicine[Kind::DonutStrawberryIngridiant] = [](GameObject& root) {
            root.AddComponent<Medicine>().m_MedicineType = Kind::DonutStrawberryIngridiant;
        };
        floor.pool->m_Medicine[Kind::DonutStrawberry] = [](GameObject& root) {
            root.AddComponent<Medicine>().m_MedicineType = Kind::DonutStrawberry;
        };
        GameObject& output = GameObject::Create("StrawberryOutput");
        output.SetActive(false);
        auto& holder = output.AddComponent<DonutSpawner>();
        holder.m_SpawnMedicine.push_back({.m_SpawnLocation = output.AddChild("Slot")});
        holder.m_SpawnPosition = output.AddChild("Spawn");
        holder.m_MedicineType = Kind::DonutStrawberry;
        GameObject& point = output.AddChild("PickUp");
        point.AddComponent<BoxCollider>();
        point.SetActive(false);
        holder.m_MedicinePickUp = point;
        holder.m_Rugplane = point.AddComponent<RugPlane>();
        output.SetActive(true);
        second = holder;

        machine.gameObject().SetActive(false);
        machine.m_SecondIngridiants = {{.m_IngridiantType = Kind::DonutStrawberryIngridiant}};
        machine.m_SecondSpawner = holder;
        machine.m_SecondLabelPosition = machine.gameObject().AddChild("StrawberryRecipe");
        machine.gameObject().SetActive(true);
    }

    DonutMachine& machine;
    OutputHolder& first;
    Ref<OutputHolder> second;
};

TEST_F(ThirdFloorMachinesTest, TheFryerReopensForTheRecipeThatStillWantsItsIngredient) {
    Floor floor(kFryer, kQuickClip);
    Fryer fryer(floor);
    DonutMachine& machine = fryer.machine;
    const auto give = [&](Kind kind) {
        ASSERT_TRUE(machine.IsNeededIngridiant(kind)) << NameOf(kind);
        machine.GiveIngridiant(*floor.pool->PlaceMedicine(kind, machine.transform()));
    };

    // Idle, it hands its recipes out in turn.
    EXPECT_EQ(machine.ReturnIngridientList(), &machine.m_IngridiantNeed);
    EXPECT_EQ(machine.ReturnIngridientList(), &machine.m_SecondIngridiants);

    // A chocolate batch: while it is under way a strawberry carrier waits, and no list is handed out.
    give(Kind::DonutChocolateIngridiant);
    EXPECT_TRUE(machine.IsGivingIngridient(Kind::DonutStrawberryIngridiant));
    EXPECT_FALSE(machine.IsGivingIngridient(Kind::Pill));
    EXPECT_EQ(machine.ReturnIngridientList(), nullptr);
    Play(0.6);
    machine.StartSpawnMedicine();
    Play(kWorkSeconds);

    // Its donuts wait, and the input is open for strawberry alone.
    EXPECT_EQ(fryer.first.ReturnSpawnedMedicineCount(), 1);
    EXPECT_TRUE(machine.IsOpen());
    EXPECT_FALSE(machine.IsNeededIngridiant(Kind::DonutChocolateIngridiant));
    give(Kind::DonutStrawberryIngridiant);
    Play(0.6);
    machine.StartSpawnMedicine();
    EXPECT_EQ(fryer.second->ReturnSpawnedMedicineCount(), 1);

    // The chocolate donut taken during the strawberry batch opens nothing until that batch is over.
    Play(1);
    ASSERT_NE(fryer.first.ReturnMedicine(), nullptr);
    fryer.first.TakeMedicine();
    Play(0.5);
    EXPECT_TRUE(machine.working());
    EXPECT_FALSE(machine.IsOpen());
    Play(kWorkSeconds);
    EXPECT_TRUE(machine.IsOpen());
    EXPECT_TRUE(machine.IsNeededIngridiant(Kind::DonutChocolateIngridiant));
    EXPECT_FALSE(machine.IsNeededIngridiant(Kind::DonutStrawberryIngridiant));
}

}  // namespace
}  // namespace velmora
