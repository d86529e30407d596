#pragma once

#include "engine/core/Math.h"

namespace velmora {
class ClientPayMoney;
class GameObject;
}  // namespace velmora

namespace velmora::content {

/// The floor's pool of bills, which every payment pile takes from. Build it before the piles.
void AddMoneyPool(GameObject& parent);

/// A pile of bills beside a station, at `at` from its parent: a grid of spots, stacked in layers.
ClientPayMoney& AddPayPile(GameObject& parent, const Vec3& at);

}  // namespace velmora::content
