#include "core/money/CollectMoney.h"

#include "engine/physics/Collider.h"

namespace velmora {

void CollectMoney::IncreaseCollectMoneyRadius(float radius) {
    m_DefaultRadius = radius;
    ApplyRadius();
}

void CollectMoney::ApplyRadius() {
    m_CapsureCollider->SetRadius(m_MagnetSpetcialUpgradeActivate ? m_MagnetRadius : m_DefaultRadius);
}

}  // namespace velmora
