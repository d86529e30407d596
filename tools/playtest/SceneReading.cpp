/*
 * Finds objects and components in the running scene for the rest of the playtest. Searches by name
 * walk the whole tree from the roots through ForEachObject, which also visits inactive objects, so
 * callers that want active ones must test for it. Nothing is cached, and the pointers returned
 * belong to the scene.
 */
#include "playtest/SceneReading.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "liveops/tasks/Task.h"
#include "production/Tags.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {
namespace {

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (GameObject* child : object.children()) Visit(*child, visit);
}

// Canvases placed in the world do not count, so what is on them can still be found by
// NearestInWorld.
bool IsOnScreenCanvas(const GameObject& object) {
    const auto* canvas = object.GetComponentInParent<ui::Canvas>();
    return canvas && canvas->mode() == ui::Canvas::Mode::Screen;
}

// Without a body nothing is part of it, so a null `leaveOut` excludes no object.
bool IsPartOf(const GameObject& object, const GameObject* body) {
    return body && (&object == body || object.IsChildOf(*body));
}

}  // namespace

std::string ClassName(const Component& component) {
    return TypeName(typeid(component));
}

GameObject* PlayerBody() {
    // A pushed stretcher walks on a mover of its own: the player is the one with the controller.
    if (PlayerController* player = FindObject<PlayerController>()) return &player->gameObject();
    if (Mover* walker = FindObject<Mover>()) return &walker->gameObject();
    GameObject* tagged = nullptr;
    ForEachObject([&](GameObject& object) {
        // The walk cannot be stopped early, so the test on `tagged` keeps the first match.
        if (!tagged && object.activeInHierarchy() && object.HasTag(tags::kPlayer)) tagged = &object;
    });
    return tagged;
}

void ForEachObject(const std::function<void(GameObject&)>& visit) {
    for (GameObject* root : World::Get().roots()) Visit(*root, visit);
}

bool Answers(const GameObject& object, std::string_view name) {
    if (object.name() == name) return true;
    for (const auto& component : object.components()) {
        const std::string type = ClassName(*component);
        const auto scope = type.rfind("::");
        // For "ui::Button" the scope is at 2 and the rest from 4 is "Button", so both spellings
        // match.
        if (type == name || (scope != std::string::npos && type.substr(scope + 2) == name)) return true;
    }
    return false;
}

GameObject* NearestInWorld(std::string_view name, const Vec3& from, const GameObject* leaveOut) {
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy() || !Answers(object, name)) return;
        if (IsPartOf(object, leaveOut) || IsOnScreenCanvas(object)) return;
        // The strict comparison keeps the first of equals, so a parent wins over a child at the
        // same spot.
        if (const float distance = Distance(object.position(), from); distance < nearestDistance) {
            nearest = &object;
            nearestDistance = distance;
        }
    });
    return nearest;
}

std::map<std::string, int> ComponentCounts() {
    std::map<std::string, int> counts;
    for (const Component* component : FindAllObjects<Component>()) ++counts[ClassName(*component)];
    return counts;
}

const Task* ShownTaskCard() {
    for (const Task* card : FindObjects<Task>()) {
        // Finished cards are skipped, as they can still be in the scene.
        if (!card->IsUnlcokedArea()) return card;
    }
    return nullptr;
}

}  // namespace velmora::playtest
