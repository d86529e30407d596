/*
 * Keeps the game's objects alive, files their components by exact class and hands those that are
 * due to their handlers. Index fills the lists that Select searches, while Schedule fills the ones
 * that RunFirstFrames and Run work through. Objects leave in two stages: they are marked destroyed
 * first, and FreeDestroyed later drops them from the index and then from memory.
 */
#include "engine/core/World.h"

#include "engine/core/Engine.h"

namespace velmora {

World& World::Get() {
    return Engine::Current().world();
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->parent() && !object->destroyed()) roots.push_back(object.get());
    }
    return roots;
}

std::vector<Component*> World::Select(bool (*isWanted)(Component*), bool includeInactive) const {
    // The test's address is the key, so each kind of search remembers which classes it has already
    // judged.
    Matches& matches = matches_[isWanted];
    for (; matches.classesSeen < classes_.size(); ++matches.classesSeen) {
        matches.unjudged.push_back(classes_[matches.classesSeen]);
    }
    std::erase_if(matches.unjudged, [&](const std::vector<Component*>* components) {
        if (components->empty()) return false;
        // One member answers for its whole class.
        if (isWanted(components->front())) matches.wanted.push_back(components);
        return true;
    });

    std::vector<Component*> selected;
    for (const std::vector<Component*>* components : matches.wanted) {
        for (Component* component : *components) {
            // The narrow search asks about the object only. Whether the component itself is
            // enabled is left to the caller, as in Broadcast.
            if (includeInactive ? !component->destroyed() : component->gameObject().activeInHierarchy()) {
                selected.push_back(component);
            }
        }
    }
    // Matches were gathered class by class; the serial restores the order of creation across
    // classes.
    std::ranges::sort(selected, {}, &Component::serial_);
    return selected;
}

GameObject& World::Add(std::unique_ptr<GameObject> object) {
    return *objects_.emplace_back(std::move(object));
}

void World::Index(Component& component) {
    component.serial_ = ++componentsMade_;
    const auto [members, isNewClass] = byClass_.try_emplace(typeid(component));
    // An unordered_map never moves its values when it grows, so this pointer holds as long as the
    // entry is not erased.
    if (isNewClass) classes_.push_back(&members->second);
    members->second.push_back(&component);
}

void World::Schedule(Component& component) {
    const Life span = component.whileEnabled();
    if (!component.started_) firstFrames_.Add(span, &component);
    if (component.ticks_ & Component::kPhysicsStep) physicsSteps_.Add(span, &component);
    if (component.ticks_ & Component::kUpdate) updates_.Add(span, &component);
    if (component.ticks_ & Component::kLateUpdate) lateUpdates_.Add(span, &component);
}

void World::RunFirstFrames() {
    // A first frame may schedule further components, so the list is worked until it is empty.
    while (!firstFrames_.empty()) {
        firstFrames_.KeepIf([](Component* component) {
            // Set before the call, so that being scheduled again from inside the handler does not
            // bring a second first frame.
            component->started_ = true;
            component->Call(&Component::OnFirstFrame);
            return false;
        });
    }
}

void World::Run(LiveList<Component*>& due, Component::Tick tick, void (Component::*handler)()) {
    RunFirstFrames();
    due.KeepIf([&](Component* component) {
        component->Call(handler);
        // Read after the call, so a component whose bit was cleared during its handler leaves the
        // list.
        return (component->ticks_ & tick) != 0;
    });
}

void World::DestroyAll(bool includingKept) {
    // Everything goes off before anything is destroyed, so disable handlers still find each other. They may detach or
    // create objects, hence the repetition.
    for (;;) {
        std::vector<GameObject*> doomed = roots();
        std::erase_if(doomed, [&](const GameObject* root) { return root->kept_ && !includingKept; });
        // roots() leaves out destroyed objects, so the loop ends once the handlers leave no new
        // root behind.
        if (doomed.empty()) return;
        for (GameObject* root : doomed) {
            root->held_ = true;
            root->RefreshActivity();
        }
        for (GameObject* root : doomed) Destroy(*root);
    }
}

void World::FreeDestroyed() {
    if (!std::exchange(anyDestroyed_, false)) return;
    // The index goes first, because its test reaches each component's object, which must still
    // exist. Emptied lists stay, since classes_ points at them.
    for (auto& [type, components] : byClass_) {
        std::erase_if(components, [](const Component* component) { return component->gameObject().destroyed(); });
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyed(); });
}

}  // namespace velmora
