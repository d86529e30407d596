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

template <class Upgrade>
Upgrade& InstallUpgrade(MachineRig& rig) {
    auto& machine = rig.Install<Upgrade, UpgradePillMachineMedicineSpawn>();
    machine.m_IngridiantSpotActivationTime = kUpgradeReopenSeconds;
    return machine;
}

/// The gold printer's leg side, built on the arm side's model.
const MachineSpec& GoldLegSide() {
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
    static const std::vector<MachineSpec> table = [] {
        std::vector<MachineSpec> rows{
            {
                .product = Pill,
                .recipe = {{Pill_BagIgridiant}, {Pill_BottleIgridiant}},
                .recipeLabel = L::PillMachineLabel,
                .saleLabel = L::UnlockPillMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<PillMachine, PillMachineMedicineSpawn>();
                        BuildPillPress(rig, MachineGrade::Basic);
                    },
            },
            {
                .product = Syrup,
                .recipe = {{SimpleSyrup_Pink_Bottle_Igridiant}, {SimpleSyrup_Purple_Bottle_Igridiant}},
                .recipeLabel = L::SyrupMachineLabel,
                .saleLabel = L::UnlockSyrupMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<SyrupMachine, SyrupMachineMedicineSpawn>();
                        BuildSyrupMixer(rig, MachineGrade::Basic);
                    },
            },
            {
                .product = Bandage,
                .recipe = {{Bandage_Thread_Ingridient1}, {Bandage_Thread_Ingridient2}},
                .recipeLabel = L::BandageMachineLabel,
                .saleLabel = L::UnlockBandageMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<BandageMachine, SyrupMachineMedicineSpawn>();
                        BuildBandageRoller(rig, MachineGrade::Basic);
                    },
            },
            {
                .product = Syringe,
                .recipe = {{Syringe_Ingridient_1}, {Syringe_Ingridient_2}},
                .recipeLabel = L::SyringeMachineLabel,
                .saleLabel = L::UnlockSyringeMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<SyringeMachine, SyrupMachineMedicineSpawn>();
                        BuildSyringeFiller(rig, MachineGrade::Basic);
                    },
            },
            {
                .product = Upgraded_Pill,
                .recipe = {{Pill}},
                .recipeLabel = L::UpgradePillMachineReceptLabel,
                .saleLabel = L::UnlockPillUpgradeMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        InstallUpgrade<PillUpgradeMachine>(rig);
                        BuildPillPress(rig, MachineGrade::Golden);
                    },
            },
            {
                .product = Upgraded_Syrup,
                .recipe = {{Syrup}},
                .recipeLabel = L::UpgradeSyrupMachineReceptLabel,
                .saleLabel = L::UnlockSyrupUpgradeMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        auto& machine = rig.Install<SyrupUpgradeMachine, SyrupUpgradeMachineMedicineSpawn>();
                        machine.m_IngridiantSpotActivationTime = kUpgradeReopenSeconds;
                        BuildSyrupMixer(rig, MachineGrade::Golden);
                    },
            },
            {
                .product = Upgraded_Bandage,
                .recipe = {{Bandage}},
                .recipeLabel = L::UpgradeBandageMachineReceptLabel,
                .saleLabel = L::UnlockBandageUpgradeMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        InstallUpgrade<BandageUpgradeMachine>(rig);
                        BuildBandageRoller(rig, MachineGrade::Golden);
                    },
            },
            {
                .product = Upgraded_Syringe,
                .recipe = {{Syringe}},
                .recipeLabel = L::UpgradeSyringeMachineReceptLabel,
                .saleLabel = L::UnlockSyringeUpgradeMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        InstallUpgrade<SyringeUpgradeMachine>(rig);
                        BuildSyringeFiller(rig, MachineGrade::Golden);
                    },
            },
            // The second floor: ointments, then the surgery's supplies, then the prostheses.
            {
                .product = Ointment,
                .recipe = {{Ointment_Ingridient_1}, {Ointment_Ingridient_2}},
                .recipeLabel = L::OintmentMachineReceptLabel,
                .saleLabel = L::UnlockOintmentMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<OintmentMachine, OintmentMachineMedicineSpawn>();
                        BuildOintmentMixer(rig);
                    },
                .upgradeable = false,
            },
            {
                .product = Ointment_Color_1,
                .recipe = {{Ointment}, {Ointment_ColorPaint_Ingridient_1}},
                .recipeLabel = L::OintmentColor1MachineReceptLabel,
                .saleLabel = L::UnlockOintmentGreenMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<OintmentColorMachine, OintmentMachineMedicineSpawn>();
                        BuildOintmentMixer(rig);
                    },
                .upgradeable = false,
            },
            {
                .product = Ointment_Color_2,
                .recipe = {{Ointment}, {Ointment_ColorPaint_Ingridient_2}},
                .recipeLabel = L::OintmentColor2MachineReceptLabel,
                .saleLabel = L::UnlockOintmentBlueMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<OintmentColorMachine, OintmentMachineMedicineSpawn>();
                        BuildOintmentMixer(rig);
                    },
                .upgradeable = false,
            },
            {
                .product = OperationBandage,
                .recipe = {{OperationBandage_Ingridient_Bandage}, {OperationBandage_Ingridient_Paint}},
                .recipeLabel = L::OperationBandageMachineReceptLabel,
                .saleLabel = L::UnlockOperationLabBandageMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<OperationBandageMachine, SyrupMachineMedicineSpawn>();
                        BuildDressingDyer(rig);
                    },
                .batch = 3,
                .upgradeable = false,
            },
            {
                .product = OperationToolBox,
                .recipe = {{OperationToolBox_Ingridient_Metal}},
                .recipeLabel = L::OperationToolsMachineReceptLabel,
                .saleLabel = L::UnlockOperationLabToolMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<OperationToolsMachine, OPerationToolsMachineMedicineSpawn>();
                        BuildToolPress(rig);
                    },
                .batch = 1,
                .upgradeable = false,
            },
            {
                .product = Dropper_1,
                .recipe = {{Dropper1_Ingridiant_1}, {Dropper1_Ingridiant_2}},
                .recipeLabel = L::Dropper1MachineReceptLabel,
                .saleLabel = L::UnlockDropper1Machine,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<DropperMachine, SyrupMachineMedicineSpawn>();
                        BuildDripFiller(rig);
                    },
                .batch = 4,
                .upgradeable = false,
            },
            {
                .product = Dropper_2,
                .recipe = {{Dropper2_Ingridiant_1}, {Dropper2_Ingridiant_2}},
                .recipeLabel = L::Dropper2MachineReceptLabel,
                .saleLabel = L::UnlockDropper2Machine,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<DropperMachine, SyrupMachineMedicineSpawn>();
                        BuildDripFiller(rig);
                    },
                .batch = 4,
                .upgradeable = false,
            },
            {
                .product = LegPrinted,
                .recipe = {{MetalIngridiant}},
                .recipeLabel = L::LegPrinterMachineReceptLabel,
                .saleLabel = L::UnlockLegProthesesMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<LegPrinterMachine, LegPrinterMedicineSpawner>();
                        BuildLimbPrinter(rig);
                    },
                .batch = LegPrinterMedicineSpawner::kPair,
                .upgradeable = false,
            },
            {
                .product = ArmPrinted,
                .recipe = {{MetalIngridiant}},
                .recipeLabel = L::ArmPrinterMachineReceptLabel,
                .saleLabel = L::UnlockArmProthesesMachineLabel,
                .build =
                    [](MachineRig& rig) {
                        rig.Install<LegPrinterMachine, LegPrinterMedicineSpawner>();
                        BuildLimbPrinter(rig);
                    },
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
                        rig.Install<UpgradePartsMachine, UpgradePrinterMedicineSpawner>();
                        BuildTwinPrinter(rig, GoldLegSide());
                    },
                .batch = 1,
                .upgradeable = false,
            },
        };
        std::ranges::move(Floor3MachineRows(), std::back_inserter(rows));
        std::ranges::move(Floor4MachineRows(), std::back_inserter(rows));
        return rows;
    }();
    return table;
}

Fixture Machine(MedicineType product) {
    const auto found = std::ranges::find(MachineTable(), product, &MachineSpec::product);
    if (found == MachineTable().end()) {
        throw std::invalid_argument(fmt::format("No machine makes {}", NameOf(product)));
    }
    return [&row = *found](Site& site) {
        MachineRig rig(site, row);
        row.build(rig);
        rig.Finish();
    };
}

}  // namespace velmora::content
