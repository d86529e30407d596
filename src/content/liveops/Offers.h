#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The store packs of every floor: their side buttons, their pop-ups and the windows that time them. A floor above
/// the first also has its new-floor pack.
void AddOffers(GameObject& root, int floorNumber);

}  // namespace velmora::content
