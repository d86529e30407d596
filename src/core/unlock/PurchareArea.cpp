/*
 * Offers the pad as a progression step, without delay on start, and grants its rewards.
 */
#include "core/unlock/PurchareArea.h"

#include "core/progression/StepRewards.h"
#include "engine/Gameplay.h"
#include "presentation/settings/HapticFeedback.h"

namespace velmora {

void PurchareArea::ActivatePurchare(int cost, bool onStart) {
    Offer(static_cast<float>(cost), onStart ? 0 : m_ActivationDelayTime);
}

// Only marks, hides and saves; the pad's objects and events are left untouched.
void PurchareArea::DebugUnlockObject() {
    m_IsUnlocked = true;
    gameObject().SetActive(false);
    Save();
}

void PurchareArea::Reward() {
    StepRewards::GrantStars(transform());
    StepRewards::GrantExperience(transform());
    HapticFeedback::Emit(0);
}

}  // namespace velmora
