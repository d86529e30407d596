#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The "AD IN 3" notice that the game state shows before an interstitial, high on the screen.
void AddAdWarning(GameObject& hudCanvas);

}  // namespace velmora::content
