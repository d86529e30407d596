#pragma once

#include <string>

#include "production/machines/AnimationRelay.h"
#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The second floor's machines that shape metal: the operating tool press and the prosthesis printers.
namespace velmora {

/// Presses metal into operating tool boxes, one for each event of its clip.
class OperationToolsMachine final : public ProductionMachine {
public:
    OperationToolsMachine() : ProductionMachine({.arrival = arrival::kShowAnimateAndStart}) {}
};

/// Prints in pairs: the first print sets the printer going again, and the pair is offered once both lie there, or
/// as soon as the tray is full.
class LegPrinterMedicineSpawner final : public OutputHolder {
public:
    static constexpr int kPair = 2;

    /// The printer's own, which it restarts for the second print.
    Required<Animator> m_Animator;

    LegPrinterMedicineSpawner()
        : OutputHolder({.filling = HolderStyle::Filling::OneItem,
                        .flight = HolderStyle::Flight::None,
                        .offersAt = kPair,
                        .immediate = true}) {}

private:
    void OnPlaced() override;
};

/// Prints a prosthesis from metal. Its dispensers stay open whatever it holds.
class LegPrinterMachine final : public ProductionMachine {
public:
    LegPrinterMachine()
        : ProductionMachine({.arrival = arrival::kShowAnimateAndStart,
                             .hidesDispensers = false,
                             .clearsIngredients = true,
                             .endTrigger = trigger::kNone,
                             .idleTrigger = trigger::kNone}) {}
};

/// One print at a time, offered at once.
class UpgradePrinterMedicineSpawner final : public OutputHolder {
public:
    UpgradePrinterMedicineSpawner()
        : OutputHolder(
              {.filling = HolderStyle::Filling::OneItem, .flight = HolderStyle::Flight::None, .immediate = true}) {}
};

/// One side of the twin gold printer: it gilds an arm or a leg. The two sides share the gold bar that lies in the
/// printer, and a part given to one side locks the other until that side has printed.
class UpgradePartsMachine final : public ProductionMachine {
public:
    /// The trigger of this side's printing clip.
    std::string m_AnimationString;
    /// The gilded part, shown in the printer while it works.
    Ref<GameObject> m_GoldPartObject;
    Required<UpgradePartsMachine> m_UpgradePartsMachine;

    UpgradePartsMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::GoldIngridiant,
                             .arrival = arrival::kShowAnimateAndStart,
                             .hidesDispensers = false,
                             .endTrigger = trigger::kNone,
                             .idleTrigger = trigger::kNone}) {}

    void DisableGoldPart();
    bool ReturnIsGoldAdd() const { return m_GoldAdd; }
    bool ReturnIsPartProthesesAdd() const { return m_PartProthesesAdd; }

    bool CanMachineStartWorking() const override;
    /// Unless this side's print still waits to be taken, or the other side holds a part.
    void ActivateIngridiantSpot() override;

private:
    void Accept(MedicineType kind) override;
    void BeforeFlight(Medicine& item) override;
    void OnWorkStarted() override;
    /// Locks this side: every entry counts as met, so that it takes nothing until it re-opens.
    void DisableIngridiantSpot() override;

    UpgradePartsMachine& twin() const { return *m_UpgradePartsMachine; }

    bool m_GoldAdd = false;
    bool m_PartProthesesAdd = false;
};

/// The tool press's sparks, and each tool box it puts out.
class OperationToolsMachineAnimationEvent final : public AnimationRelay {
public:
    Required<OutputHolder> m_OperationToolsMachineMedicineSpawn;
    Ref<ParticleSystem> m_ParticalSystem;

private:
    void OnCreate() override;
};

class LegPrinterMachineAnimationEvents final : public AnimationRelay {
public:
    Required<LegPrinterMachine> m_LegPrinterMachine;

private:
    void OnCreate() override;
};

/// The twin printer's clips print into either side, put the gold parts away and re-open both sides.
class UpgradePartsMachineAnimationEvents final : public AnimationRelay {
public:
    Required<OutputHolder> m_ArmSpawner;
    Required<UpgradePartsMachine> m_ArmManager;
    Required<OutputHolder> m_LegSpawner;
    Required<UpgradePartsMachine> m_LegManager;

private:
    void OnCreate() override;
};

}  // namespace velmora
