#include "core/unlock/PurchareArea.h"

#include "engine/Gameplay.h"
#include "presentation/settings/HapticFeedback.h"

namespace velmora {

void PurchareArea::ActivatePurchare(int cost, bool onStart) {
    Offer(static_cast<float>(cost), onStart ? 0 : m_ActivationDelayTime);
}

void PurchareArea::DebugUnlockObject() {
    m_IsUnlocked = true;
    gameObject().SetActive(false);
    Save();
}

void PurchareArea::Reward() {
    const Vec3 here = transform().position();
    m_GiveStars.Raise(here);
    m_GiveXp.Raise(here);
    m_IncreaseStarCount.Raise();
    m_IncreaseXPPlayerCount.Raise();
    HapticFeedback::Emit(0);
}

}  // namespace velmora
