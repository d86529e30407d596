#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

/// A scene on its way in. It stops at kReady until it is allowed to activate.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    /// Raised once the scene is active, before its first frames.
    Event<> completed;
};

/// One scene is active at a time. Loading another destroys every object but the kept ones.
namespace Scenes {

/// The scene's prefab is given an empty root named after it.
void Register(std::string name, Prefab build);
bool Exists(const std::string& name);
/// In the order registered, which is their build index.
std::vector<std::string> names();
/// Empty until a scene has loaded. It already answers the new name while that scene is being built.
const std::string& activeName();

/// Replaces any load under way. The change itself happens at the start of a later frame.
/// Throws for an unknown name.
std::shared_ptr<SceneLoad> Load(const std::string& name);
/// Changes scene at once; only between frames.
void LoadNow(const std::string& name);

}  // namespace Scenes
}  // namespace velmora
