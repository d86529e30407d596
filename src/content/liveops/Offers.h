#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The store packs of every floor: their side buttons, their pop-ups and the windows that time them, the floor's
/// new-floor pack among them.
void AddOffers(GameObject& root, int floorNumber);

}  // namespace velmora::content
