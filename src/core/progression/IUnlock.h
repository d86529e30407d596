#pragma once

#include "engine/core/Event.h"

namespace velmora {

/// One step of a floor's progression: a pad, a crate, a locked room, a tutorial step, a new medicine.
class IUnlock {
public:
    /// Raised by whatever has just been completed, so that the progression moves on. True also asks it to show the
    /// level's area locks.
    static inline Event<bool> m_UnlockSecondPurchareAreas;

    /// Bought or done.
    virtual bool IsUnlcokedArea() const = 0;
    /// Applies the bought state silently; from then on the step answers bought, so that the steps that need it can be
    /// offered. One start may apply a step up to three times (its restore, the star count, the start walk): the state
    /// is put in place once.
    virtual void UnlockObject() = 0;
    /// What a debug jump needs beyond UnlockObject(): marks the step bought and saves it.
    virtual void DebugUnlockObject() = 0;
    /// On offer. A step that answers false is offered again by every walk of its level.
    virtual bool IsPurchareObjectActive() const { return false; }
    /// Offers the step. `onStart` marks the offers made while a floor is being restored.
    virtual void ActivatePurchare(int cost, bool onStart) = 0;
    /// Loads the step's own record.
    virtual void ActivateRestoreData() {}
    /// The cash still to pay.
    virtual int ReturnMoney() const { return 0; }
    /// Real seconds from the offer until the step shows.
    virtual float ReturnActivationDelayTime() const { return 0; }

protected:
    ~IUnlock() = default;
};

}  // namespace velmora
