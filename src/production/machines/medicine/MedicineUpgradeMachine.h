#pragma once

#include "presentation/tutorial/Itutorial.h"
#include "production/machines/medicine/UpgradeableMachine.h"

namespace velmora {

/// Turns one finished medicine into its stronger form. Its input shuts at the give, so that it takes only one item
/// from a stack, and comes back slowly enough for the player to step away.
class MedicineUpgradeMachine : public UpgradeableMachine {
public:
    /// Seconds from the last product's leaving until the input comes back.
    float m_IngridiantSpotActivationTime = 0;

protected:
    explicit MedicineUpgradeMachine(Scope scope);

private:
    /// Its input's volume may be authored off, so that nothing is handed over before the recipe card is up.
    void SetUpLabels() override;
    void Accept(MedicineType kind) override;
    void Reopen() override;
};

class PillUpgradeMachine final : public MedicineUpgradeMachine, public Itutorial {
public:
    PillUpgradeMachine() : MedicineUpgradeMachine(Scope::PILL_UPGRADE_MACHINE) {}

    bool IsActionDoneByPlayer() const override { return busy(); }
    bool IsReadyForTutorialActivation() const override { return true; }
};

class SyrupUpgradeMachine final : public MedicineUpgradeMachine {
public:
    SyrupUpgradeMachine() : MedicineUpgradeMachine(Scope::SYRUP_UPGRADE_MACHINE) {}
};

class BandageUpgradeMachine final : public MedicineUpgradeMachine {
public:
    BandageUpgradeMachine() : MedicineUpgradeMachine(Scope::BANDAGE_UPGRADE_MACHINE) {}
};

class SyringeUpgradeMachine final : public MedicineUpgradeMachine {
public:
    SyringeUpgradeMachine() : MedicineUpgradeMachine(Scope::SYRINGE_UPGRADE_MACHINE) {}
};

}  // namespace velmora
