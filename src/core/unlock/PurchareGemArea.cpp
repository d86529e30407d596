/*
 * Loads the pad's record first, then applies the purchase or offers it.
 */
#include "core/unlock/PurchareGemArea.h"

namespace velmora {

void PurchareGemArea::ActivatePurchare() {
    m_PurchareCost = static_cast<float>(m_Cost);
    Load();
    if (m_IsUnlocked) return UnlockObject();
    Offer(m_PurchareCost, m_ActivationDelayTime);
}

}  // namespace velmora
