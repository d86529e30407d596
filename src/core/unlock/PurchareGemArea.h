#pragma once

#include "core/unlock/PadArea.h"

namespace velmora {

/// The gem pad: bought with gems, and no step of the progression.
class PurchareGemArea : public PadArea {
public:
    /// The price in gems.
    int m_Cost = 0;

    /// Bound to scene events: applies the pad if its record says bought, else offers it after its delay.
    void ActivatePurchare();
    bool IsPaidEnoughGem() const { return IsPaidEnoughMoney(); }
    void UnlockObject() { ApplySilently(); }

private:
    bool ActivatesUpgradeOnApply() const override { return false; }
};

}  // namespace velmora
