/*
 * Lists the machines that floors can offer and turns a product into a fixture that builds its
 * machine. Each row joins a product, its recipe and its labels to a build function, which installs
 * the machine and holder classes and then composes the model. Machine() finds the row by product
 * at once, but the rig is made only when the returned fixture runs on a site: construct, build,
 * then Finish(). Rigs and fixtures refer to rows instead of copying them, so the rows live in
 * function-local statics and must not move once the table exists.
 */
#include "content/machines/Machines.h"

#include <fmt/format.h>

#include <iterator>
#include <stdexcept>

#include "content/audio/SoundBank.h"
#include "content/floor/Floor.h"
#include "content/machines/MachineRig.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/medicine/MedicineMachines.h"
#include "production/machines/medicine/MedicineUpgradeMachine.h"
#include "production/machines/medicine/PillMachine.h"
#include "production/machines/surgery/OintmentMachines.h"
#include "production/machines/surgery/PrinterMachines.h"

namespace velmora::content {
namespace {

using enum MedicineType;
using L = LabelEnum;
using models::MachineGrade;

/// Long enough for the player to step off an upgrade machine's input before it takes the next item.
constexpr float kUpgradeReopenSeconds = 1;

/// An upgrade machine's build: on the golden model of its base machine.
template <class Upgrade, class Holder = UpgradePillMachineMedicineSpawn>
std::function<void(MachineRig&)> BuildsUpgrade(void (*model)(MachineRig&, MachineGrade)) {
    // Only the function pointer is captured, so the build can be stored in the table and run for
    // any number of sites.
    return [model](MachineRig& rig) {
        // The machine is installed before the model is built, the same order as in Builds(), so
        // the model function can already reach the machine and holder through the rig. The holder
        // class defaults to the pill upgrade's; the syrup row names its own.
        rig.Install<Upgrade, Holder>().m_IngridiantSpotActivationTime = kUpgradeReopenSeconds;
        // The grade is the only argument that sets this call apart from the basic rows, which pass
        // Basic to the same four model functions.
        model(rig, MachineGrade::Golden);
    };
}

/// The gold printer's leg side, built on the arm side's model.
const MachineSpec& GoldLegSide() {
    // Static because a rig keeps a reference to its row, and this one has no place in the list of
    // rows below. It has no build of its own: the arm row's build passes it on to
    // BuildTwinPrinter(). It repeats the arm row's sale label, though a side rig leaves the site's
    // sale as the first rig set it.
    static const MachineSpec side{
        .product = LegGoldPrinted,
        .recipe = {{LegPrinted}, {GoldIngridiant}},
        .recipeLabel = L::LegGoldPrinterMachineReceptLabel,
        .saleLabel = L::UnlockGoldProthesesMachinelabel,
        .batch = 1,
    };
    return side;
}

}  // namespace

// Rows in the order in which a floor offers them: the four medicines, then their upgrades.
const std::vector<MachineSpec>& MachineTable() {
    // The lambda runs once, at the first call, and its result is constant from then on. That lets
    // the rows from the other floors be appended while the list is still open to change.
    static const std::vector<MachineSpec> table = [] {
        // Recipe entries name only a kind and leave the needed count at its default, as do rows
        // that give no batch or upgradeable value. The order within a recipe matters too: it is
        // the order of the card's rows, and ingredients of the second kind land at the rig's
        // secondSpotAt. Where two rows share their classes and model function, as the two coloured
        // ointments do, the product, recipe and labels tell them apart.
        std::vector<MachineSpec> rows{
            {
                .product = Pill,
                .recipe = {{Pill_BagIgridiant}, {Pill_BottleIgridiant}},
                .recipeLabel = L::PillMachineLabel,
                .saleLabel = L::UnlockPillMachineLabel,
                .build = Builds<PillMachine, PillMachineMedicineSpawn>(BuildPillPress, MachineGrade::Basic),
            },
            {
                .product = Syrup,
                .recipe = {{SimpleSyrup_Pink_Bottle_Igridiant}, {SimpleSyrup_Purple_Bottle_Igridiant}},
                .recipeLabel = L::SyrupMachineLabel,
                .saleLabel = L::UnlockSyrupMachineLabel,
                .build = Builds<SyrupMachine, SyrupMachineMedicineSpawn>(BuildSyrupMixer, MachineGrade::Basic),
            },
            {
                .product = Bandage,
                .recipe = {{Bandage_Thread_Ingridient1}, {Bandage_Thread_Ingridient2}},
                .recipeLabel = L::BandageMachineLabel,
                .saleLabel = L::UnlockBandageMachineLabel,
                .build = Builds<BandageMachine, SyrupMachineMedicineSpawn>(BuildBandageRoller, MachineGrade::Basic),
            },
            {
                .product = Syringe,
                .recipe = {{Syringe_Ingridient_1}, {Syringe_Ingridient_2}},
                .recipeLabel = L::SyringeMachineLabel,
                .saleLabel = L::UnlockSyringeMachineLabel,
                .build = Builds<SyringeMachine, SyrupMachineMedicineSpawn>(BuildSyringeFiller, MachineGrade::Basic),
            },
            {
                .product = Upgraded_Pill,
                .recipe = {{Pill}},
                .recipeLabel = L::UpgradePillMachineReceptLabel,
                .saleLabel = L::UnlockPillUpgradeMachineLabel,
                .build = BuildsUpgrade<PillUpgradeMachine>(BuildPillPress),
            },
            {
                .product = Upgraded_Syrup,
                .recipe = {{Syrup}},
                .recipeLabel = L::UpgradeSyrupMachineReceptLabel,
                .saleLabel = L::UnlockSyrupUpgradeMachineLabel,
                .build = BuildsUpgrade<SyrupUpgradeMachine, SyrupUpgradeMachineMedicineSpawn>(BuildSyrupMixer),
            },
            {
                .product = Upgraded_Bandage,
                .recipe = {{Bandage}},
                .recipeLabel = L::UpgradeBandageMachineReceptLabel,
                .saleLabel = L::UnlockBandageUpgradeMachineLabel,
                .build = BuildsUpgrade<BandageUpgradeMachine>(BuildBandageRoller),
            },
            {
                .product = Upgraded_Syringe,
                .recipe = {{Syringe}},
                .recipeLabel = L::UpgradeSyringeMachineReceptLabel,
                .saleLabel = L::UnlockSyringeUpgradeMachineLabel,
                .build = BuildsUpgrade<SyringeUpgradeMachine>(BuildSyringeFiller),
            },
            // The second floor: ointments, then the surgery's supplies, then the prostheses.
            {
                .product = Ointment,
                .recipe = {{Ointment_Ingridient_1}, {Ointment_Ingridient_2}},
                .recipeLabel = L::OintmentMachineReceptLabel,
                .saleLabel = L::UnlockOintmentMachineLabel,
                .build = Builds<OintmentMachine, OintmentMachineMedicineSpawn>(BuildOintmentMixer),
                .upgradeable = false,
            },
            {
                .product = Ointment_Color_1,
                .recipe = {{Ointment}, {Ointment_ColorPaint_Ingridient_1}},
                .recipeLabel = L::OintmentColor1MachineReceptLabel,
                .saleLabel = L::UnlockOintmentGreenMachineLabel,
                .build = Builds<OintmentColorMachine, OintmentMachineMedicineSpawn>(BuildOintmentMixer),
                .upgradeable = false,
            },
            {
                .product = Ointment_Color_2,
                .recipe = {{Ointment}, {Ointment_ColorPaint_Ingridient_2}},
                .recipeLabel = L::OintmentColor2MachineReceptLabel,
                .saleLabel = L::UnlockOintmentBlueMachineLabel,
                .build = Builds<OintmentColorMachine, OintmentMachineMedicineSpawn>(BuildOintmentMixer),
                .upgradeable = false,
            },
            {
                .product = OperationBandage,
                .recipe = {{OperationBandage_Ingridient_Bandage}, {OperationBandage_Ingridient_Paint}},
                .recipeLabel = L::OperationBandageMachineReceptLabel,
                .saleLabel = L::UnlockOperationLabBandageMachineLabel,
                .build = Builds<OperationBandageMachine, SyrupMachineMedicineSpawn>(BuildDressingDyer),
                .batch = 3,
                .upgradeable = false,
            },
            {
                .product = OperationToolBox,
                .recipe = {{OperationToolBox_Ingridient_Metal}},
                .recipeLabel = L::OperationToolsMachineReceptLabel,
                .saleLabel = L::UnlockOperationLabToolMachineLabel,
                .build = Builds<OperationToolsMachine, OPerationToolsMachineMedicineSpawn>(BuildToolPress),
                .batch = 1,
                .upgradeable = false,
            },
            {
                .product = Dropper_1,
                .recipe = {{Dropper1_Ingridiant_1}, {Dropper1_Ingridiant_2}},
                .recipeLabel = L::Dropper1MachineReceptLabel,
                .saleLabel = L::UnlockDropper1Machine,
                .build = Builds<DropperMachine, SyrupMachineMedicineSpawn>(BuildDripFiller),
                .batch = 4,
                .upgradeable = false,
            },
            {
                .product = Dropper_2,
                .recipe = {{Dropper2_Ingridiant_1}, {Dropper2_Ingridiant_2}},
                .recipeLabel = L::Dropper2MachineReceptLabel,
                .saleLabel = L::UnlockDropper2Machine,
                .build = Builds<DropperMachine, SyrupMachineMedicineSpawn>(BuildDripFiller),
                .batch = 4,
                .upgradeable = false,
            },
            {
                .product = LegPrinted,
                .recipe = {{MetalIngridiant}},
                .recipeLabel = L::LegPrinterMachineReceptLabel,
                .saleLabel = L::UnlockLegProthesesMachineLabel,
                .build = Builds<LegPrinterMachine, LegPrinterMedicineSpawner>(BuildLimbPrinter),
                .batch = LegPrinterMedicineSpawner::kPair,
                .upgradeable = false,
            },
            {
                .product = ArmPrinted,
                .recipe = {{MetalIngridiant}},
                .recipeLabel = L::ArmPrinterMachineReceptLabel,
                .saleLabel = L::UnlockArmProthesesMachineLabel,
                .build = Builds<LegPrinterMachine, LegPrinterMedicineSpawner>(BuildLimbPrinter),
                .batch = LegPrinterMedicineSpawner::kPair,
                .upgradeable = false,
            },
            {
                .product = ArmGoldPrinted,
                .recipe = {{ArmPrinted}, {GoldIngridiant}},
                .recipeLabel = L::ArmGoldPrinterMachineReceptLabel,
                .saleLabel = L::UnlockGoldProthesesMachinelabel,
                .build =
                    [](MachineRig& rig) {
                        // Installs the arm's side only. This build runs before the rig's Finish(),
                        // whereas a second rig needs a finished first one, so the leg's rig has to
                        // wait for a step in afterFinish.
                        rig.Install<UpgradePartsMachine, UpgradePrinterMedicineSpawner>();
                        BuildTwinPrinter(rig, GoldLegSide());
                    },
                .batch = 1,
                .upgradeable = false,
            },
        };
        // Appending may move the earlier rows in memory. That does no harm here, since nobody can
        // hold a reference to a row before the finished table is returned.
        std::ranges::move(Floor3MachineRows(), std::back_inserter(rows));
        std::ranges::move(Floor4MachineRows(), std::back_inserter(rows));
        return rows;
    }();
    return table;
}

Fixture Machine(MedicineType product) {
    // Takes the first row with this product, so a second row for the same product would never be
    // reached through here.
    const auto found = std::ranges::find(MachineTable(), product, &MachineSpec::product);
    // The lookup happens when the floor asks for the fixture, not when the fixture runs, so a
    // product without a row throws before any object has been made for it.
    if (found == MachineTable().end()) {
        throw std::invalid_argument(fmt::format("No machine makes {}", NameOf(product)));
    }
    // Captures a reference to the row itself, not the iterator or a copy. It stays valid because
    // the table is static and never changes.
    return [&row = *found](Site& site) {
        // The rig lives only for this call. Whatever has to last must sit on the site's objects or
        // be captured by value; the floor's later wiring, for example, refers to the recipe in the
        // machine and not to the rig.
        MachineRig rig(site, row);
        // Must install a machine and a holder, because Finish() uses both without checking. A row
        // with an empty build would throw std::bad_function_call here.
        row.build(rig);
        // Comes last, as it reads the clips, ingredients, outputs and places that the build has
        // recorded, and only then switches the machine's parts on.
        rig.Finish();
    };
}

}  // namespace velmora::content
