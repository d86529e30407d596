/*
 * Runs the leg printer, the two-sided gold printer and the tool press through whole batches:
 * ingredients go in, time is stepped, products are taken, and the input has to open again. Each
 * row ties a machine to its holder, recipe, product and model, and the model's callback adds the
 * relay that turns clip events into calls. The gold printer has no such relay here, so TwinPrinter
 * makes those calls by hand. The last suite repeats the batch with trays of different sizes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "production/MachineFloor.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/surgery/PrinterMachines.h"

namespace velmora {
namespace {

using namespace testing_floor;

// The callback finds the spawner by its type and uses it at once, so the holder must exist before
// the model is built. The cast throws if the row is paired with another kind of machine.
const Model kLegPrinterModel{"", "SpawnMedicine",
                             [](GameObject& model, ProductionMachine& machine) {
                                 auto& printer = dynamic_cast<LegPrinterMachine&>(machine);
                                 model.AddComponent<LegPrinterMachineAnimationEvents>().m_LegPrinterMachine = printer;
                                 FindObject<LegPrinterMedicineSpawner>()->m_Animator = model.GetComponent<Animator>();
                             },
                             true};
const MachineRow kLegPrinter{
    "LegPrinter",     Add<LegPrinterMachine>, Add<LegPrinterMedicineSpawner>, {Kind::MetalIngridiant},
    Kind::LegPrinted, kLegPrinterModel};

// Adds nothing to the model, so a side prints only when TwinPrinter::Print is called.
const Model kNoRelay{"", "", [](GameObject&, ProductionMachine&) {}};
// The two sides differ in their part and product but both list gold, which is what lets one bar
// serve either of them.
const MachineRow kArmSide{"ArmSide",
                          Add<UpgradePartsMachine>,
                          Add<UpgradePrinterMedicineSpawner>,
                          {Kind::ArmPrinted, Kind::GoldIngridiant},
                          Kind::ArmGoldPrinted,
                          kNoRelay};
const MachineRow kLegSide{"LegSide",
                          Add<UpgradePartsMachine>,
                          Add<UpgradePrinterMedicineSpawner>,
                          {Kind::LegPrinted, Kind::GoldIngridiant},
                          Kind::LegGoldPrinted,
                          kNoRelay};

/// Printers start at the arrival; an ingredient's own clip would cut the printing clip short.
void Silence(Floor& floor) {
    // Only the name is cleared; the entry itself stays in the list.
    for (MedicineAnimationList& entry : floor.machine->m_MedicineAnimationList) entry.m_AnimationName.clear();
}

class PrinterMachineTest : public testing::Test {
protected:
    void Play(double seconds) {
        // Steps whole frames, so it may run up to a frame longer than asked, and zero seconds
        // steps nothing.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
};

/// The two sides of one gold printer, as its relay drives them.
struct TwinPrinter {
    // Each side refers to the other, so the links can be set only once both floors stand.
    TwinPrinter() : arm(kArmSide, kQuickClip), leg(kLegSide, kQuickClip) {
        Side(arm).m_UpgradePartsMachine = Side(leg);
        Side(leg).m_UpgradePartsMachine = Side(arm);
    }

    static UpgradePartsMachine& Side(Floor& floor) { return dynamic_cast<UpgradePartsMachine&>(*floor.machine); }
    /// The relay's events of one printing clip.
    void Print(Floor& side) {
        // Only the printing side's holder spawns. The gold and spot calls go to both sides,
        // because the bar they share has been used up for both.
        side.holder->StartSpawnMedicine();
        Side(leg).DisableGoldPart();
        Side(arm).DisableGoldPart();
        Side(arm).ActivateIngridiantSpot();
        Side(leg).ActivateIngridiantSpot();
    }

    Floor arm;
    Floor leg;
};

TEST_F(PrinterMachineTest, TheTwinSidesShareTheGoldAndLockEachOtherWhileOnePrints) {
    TwinPrinter printer;
    UpgradePartsMachine& arm = TwinPrinter::Side(printer.arm);
    UpgradePartsMachine& leg = TwinPrinter::Side(printer.leg);

    printer.arm.Feed({Kind::GoldIngridiant});
    Play(1);
    EXPECT_TRUE(arm.ReturnIsGoldAdd());
    EXPECT_TRUE(leg.ReturnIsGoldAdd()) << "one bar counts for both sides";
    EXPECT_FALSE(leg.IsNeededIngridiant(Kind::GoldIngridiant));
    EXPECT_TRUE(leg.IsNeededIngridiant(Kind::LegPrinted));

    // The checks that follow come before the test plays any time, so the lock must not wait for
    // the work to start. The bar is still inside, yet the locked side reports no gold.
    printer.arm.Feed({Kind::ArmPrinted});
    EXPECT_FALSE(leg.ReturnIsGoldAdd()) << "a part on one side locks the other";
    EXPECT_FALSE(leg.IsNeededIngridiant(Kind::LegPrinted));
    Play(0.6);
    ASSERT_TRUE(arm.working());

    Play(kWorkSeconds);
    printer.Print(printer.arm);
    EXPECT_TRUE(printer.arm.Offering());
    EXPECT_FALSE(arm.IsOpen()) << "its print waits to be taken";
    EXPECT_TRUE(leg.IsNeededIngridiant(Kind::GoldIngridiant)) << "the bar went into the arm";

    // The leg takes its bar while the arm's print still lies on the tray, so a waiting print
    // closes only its own side. When the arm opens again it finds the gold already there and asks
    // for its part alone.
    printer.leg.Feed({Kind::GoldIngridiant});
    Play(1);
    EXPECT_EQ(printer.arm.Take(true), 1);
    Play(0.5);
    EXPECT_TRUE(arm.IsOpen());
    EXPECT_FALSE(arm.IsNeededIngridiant(Kind::GoldIngridiant)) << "the leg's bar lies in the printer";
    EXPECT_TRUE(arm.IsNeededIngridiant(Kind::ArmPrinted));
}

const Model kPressModel{
    "", "SpawnToolbox", [](GameObject& body, ProductionMachine&) {
        body.AddComponent<OperationToolsMachineAnimationEvent>().m_OperationToolsMachineMedicineSpawn =
            FindObject<OPerationToolsMachineMedicineSpawn>();
    }};
const MachineRow kPress{"ToolPress",
                        Add<OperationToolsMachine>,
                        Add<OPerationToolsMachineMedicineSpawn>,
                        {Kind::OperationToolBox_Ingridient_Metal},
                        Kind::OperationToolBox,
                        kPressModel};

TEST_F(PrinterMachineTest, ThePressPutsOutOneToolBoxForEachEventAndOffersTheFirst) {
    Floor floor(kPress, kQuickClip);
    Silence(floor);
    // No spawn is called by hand here: the box has to come through the relay that kPressModel
    // adds.
    floor.Feed(kPress.recipe);
    Play(kQuickClip.spawnCue + 0.5 + 2);
    EXPECT_TRUE(floor.Offering());
    EXPECT_EQ(floor.Take(true), 1);
    Play(1);
    EXPECT_TRUE(floor.machine->IsNeededIngridiant(Kind::OperationToolBox_Ingridient_Metal));
}

/// A machine whose tray has that many slots, making one batch.
struct ShortTray {
    const char* machine;
    int slots;
    /// What the batch leaves on the tray.
    int prints;
};

class ShortTrayTest : public PrinterMachineTest, public testing::WithParamInterface<ShortTray> {};

// The leg printer prints a pair into a tray of two or more and offers a smaller one as soon as it is full. A tray
// without slots prints nothing, but the machine takes its next batch rather than wait for good.
TEST_P(ShortTrayTest, HoldsWhatTheTrayHoldsAndReopensOnceItIsEmpty) {
    const ShortTray& tray = GetParam();
    const std::string_view machine = tray.machine;
    // Just one of the two is built for each case, so lookups by type cannot find another case's
    // machine. Both outlive the reference taken below.
    std::optional<TwinPrinter> twin;
    std::optional<Floor> single;
    Floor& floor = machine == "ArmSide" ? twin.emplace().arm
                                        : single.emplace(machine == "LegPrinter" ? kLegPrinter : kPress, kQuickClip);
    Silence(floor);
    // Cuts or extends the tray before anything is fed, so the batch meets the new size from its
    // start.
    floor.holder->m_SpawnMedicine.resize(static_cast<std::size_t>(tray.slots));
    const std::vector<Kind> recipe = machine == "ArmSide"      ? kArmSide.recipe
                                     : machine == "LegPrinter" ? kLegPrinter.recipe
                                                               : kPress.recipe;
    // Given one at a time with a second between them, so each is in before the next is offered.
    for (const Kind kind : recipe) {
        floor.Feed({kind});
        Play(1);
    }
    ASSERT_TRUE(floor.machine->working());
    // Covers the whole work time and two runs of the clip, enough for a machine with a relay to
    // print by itself.
    Play(kWorkSeconds + 2 * kQuickClip.seconds);
    // The gold printer's relay prints once its clip has run.
    if (twin) twin->Print(floor);
    Play(1);

    // With three slots the leg printer still leaves 2, as a batch is one pair. With none, the
    // count, the offer and the take must all come out empty, and the input still has to open.
    EXPECT_EQ(floor.holder->ReturnSpawnedMedicineCount(), tray.prints);
    EXPECT_EQ(floor.Offering(), tray.prints > 0);
    EXPECT_EQ(floor.Take(true), tray.prints);
    Play(1);
    EXPECT_TRUE(floor.machine->IsNeededIngridiant(recipe.front())) << "re-opens once emptied, or when it holds nothing";
}

INSTANTIATE_TEST_SUITE_P(Trays, ShortTrayTest,
                         testing::Values(ShortTray{"LegPrinter", 0, 0}, ShortTray{"LegPrinter", 1, 1},
                                         ShortTray{"LegPrinter", 2, 2}, ShortTray{"LegPrinter", 3, 2},
                                         ShortTray{"ArmSide", 0, 0}, ShortTray{"ArmSide", 1, 1},
                                         ShortTray{"ToolPress", 0, 0}, ShortTray{"ToolPress", 1, 1}),
                         [](const testing::TestParamInfo<ShortTray>& info) {
                             // Machine and slot count together keep each name unique, as in
                             // LegPrinter0Slots.
                             return std::string(info.param.machine) + std::to_string(info.param.slots) + "Slots";
                         });

}  // namespace
}  // namespace velmora
