#pragma once

#include "presentation/tutorial/Itutorial.h"
#include "production/machines/medicine/UpgradeableMachine.h"

namespace velmora {

/// Mixes a bag of powder and a bottle into pills. It is the machine that the tutorial teaches.
class PillMachine final : public UpgradeableMachine, public Itutorial {
public:
    PillMachine() : UpgradeableMachine(Scope::PILL_MACHINE, {}) {}

    bool IsActionDoneByPlayer() const override { return busy(); }
    bool IsReadyForTutorialActivation() const override { return true; }
};

}  // namespace velmora
