#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace velmora {
class Task;
}

// What the playtest reads from the running scene. Reading is free; nothing here changes the game.
namespace velmora::playtest {

/// The class as the game's code names it, without the project's namespaces: "Mover", "ui::Button".
std::string ClassName(const Component& component);

/// The object that the joystick walks, or none.
GameObject* PlayerBody();

/// Every object that exists, parents first.
void ForEachObject(const std::function<void(GameObject&)>& visit);

/// The object is called `name`, or has a component of that class (with or without its namespace).
bool Answers(const GameObject& object, std::string_view name);

/// The nearest active object in the world that answers to `name`, leaving out `leaveOut` with all below it and what is
/// on the screen's canvases; or none.
GameObject* NearestInWorld(std::string_view name, const Vec3& from, const GameObject* leaveOut);

/// The task card on show and not yet done, or none. A person reads it, and does first what it asks.
const Task* ShownTaskCard();

/// Instances of each class, active or not.
std::map<std::string, int> ComponentCounts();

}  // namespace velmora::playtest
