#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The name of the scene that the game starts in.
inline constexpr const char* kLoadingScene = "Loading";

/// The loading screen, which is kept for the whole run and covers every change of floor, and the services kit.
void BuildLoadingScene(GameObject& root);

}  // namespace velmora::content
