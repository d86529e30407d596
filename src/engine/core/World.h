#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace velmora {

/// Owns every GameObject, finds components by type, and knows which of them are due a handler call.
class World {
public:
    static World& Get();

    /// The objects without a parent, oldest first.
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const { return objects_.size(); }

    /// Every T on an active object, or on any object, oldest first. T may be a base class or an interface.
    template <class T>
    std::vector<T*> Find(bool includeInactive) const {
        std::vector<T*> found;
        for (Component* component : Select(&IsA<T>, includeInactive)) found.push_back(Cast<T>(component));
        return found;
    }

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;
    friend class SceneDirector;

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    /// For a component known to be a T. Where T is a component class, the cast needs no look-up at run time.
    template <class T>
    static T* Cast(Component* component) {
        if constexpr (std::is_base_of_v<Component, T> && requires { static_cast<T*>(component); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    /// The classes that answer to one kind of search. A class is judged by a member, so one without members yet is
    /// judged later.
    struct Matches {
        std::vector<const std::vector<Component*>*> wanted;
        std::vector<const std::vector<Component*>*> unjudged;
        std::size_t classesSeen = 0;
    };

    std::vector<Component*> Select(bool (*isWanted)(Component*), bool includeInactive) const;
    GameObject& Add(std::unique_ptr<GameObject> object);
    void Index(Component& component);
    void Schedule(Component& component);
    void NoteDestruction() { anyDestroyed_ = true; }

    void RunFirstFrames();
    void RunPhysicsStep() { Run(physicsSteps_, Component::kPhysicsStep, &Component::OnPhysicsStep); }
    void RunUpdate() { Run(updates_, Component::kUpdate, &Component::OnUpdate); }
    void RunLateUpdate() { Run(lateUpdates_, Component::kLateUpdate, &Component::OnLateUpdate); }
    void Run(LiveList<Component*>& due, Component::Tick tick, void (Component::*handler)());
    void AnnounceSceneReady() { Broadcast(&Component::OnSceneReady); }

    template <class... Args>
    void Broadcast(void (Component::*handler)(Args...), Args... args) {
        for (Component* component : Find<Component>(false)) {
            if (component->activeAndEnabled()) component->Call(handler, args...);
        }
    }

    void DestroyAll(bool includingKept);
    void FreeDestroyed();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::type_index, std::vector<Component*>> byClass_;
    /// The members of each class in byClass_, in the order the classes first appeared.
    std::vector<const std::vector<Component*>*> classes_;
    mutable std::unordered_map<bool (*)(Component*), Matches> matches_;
    LiveList<Component*> firstFrames_, physicsSteps_, updates_, lateUpdates_;
    std::uint64_t componentsMade_ = 0;
    bool anyDestroyed_ = false;
};

/// Every T on an active object, oldest first.
template <class T>
std::vector<T*> FindObjects() {
    return World::Get().Find<T>(false);
}

/// The oldest T on an active object, or none.
template <class T>
T* FindObject() {
    const std::vector<T*> found = FindObjects<T>();
    return found.empty() ? nullptr : found.front();
}

/// Every T that exists, active or not: for wiring, checks and tools.
template <class T>
std::vector<T*> FindAllObjects() {
    return World::Get().Find<T>(true);
}

}  // namespace velmora
