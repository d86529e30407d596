/*
 * Joins the pad's purchase logic to the IUnlock interface, through which a step is offered,
 * restored or applied.
 */
#pragma once

#include "core/progression/IUnlock.h"
#include "core/unlock/PadArea.h"

namespace velmora {

/// The cash pad: a progression step bought with cash.
class PurchareArea : public PadArea, public IUnlock {
public:
    static constexpr int kStars = 5;

    bool IsUnlcokedArea() const override { return m_IsUnlocked; }
    bool IsPurchareObjectActive() const override { return m_PurchareObjectActivated; }
    float ReturnActivationDelayTime() const override { return m_ActivationDelayTime; }
    // Price and payment are each cut to whole numbers first: 100 with 30.7 paid leaves 70.
    int ReturnMoney() const override { return ReturnUnlcokAreaCost(); }

    void ActivatePurchare(int cost, bool onStart) override;
    void ActivateRestoreData() override { Load(); }
    void UnlockObject() override { ApplySilently(); }
    void DebugUnlockObject() override;

private:
    void Reward() override;
    // Runs from Finish, so it comes at most once per pad object.
    void Announce() override { m_UnlockSecondPurchareAreas.Raise(false); }
};

}  // namespace velmora
