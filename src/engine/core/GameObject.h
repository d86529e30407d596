#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace velmora {

/// Builds an object's children and components and wires them. No handler runs until it has returned.
using Prefab = std::function<void(GameObject& root)>;

/// A node of the scene: a Transform with a name, an active flag and components. The engine owns it.
class GameObject final : public Transform {
    struct Key {
        explicit Key() = default;
    };

public:
    GameObject(Key, std::string name);
    ~GameObject() override;

    /// An empty, active object at the top of the scene. A component added to it is created at once, so anything
    /// that needs wiring first goes through Instantiate().
    static GameObject& Create(std::string name);
    GameObject& AddChild(std::string name, const Vec3& localPosition = kZero, float localYaw = 0);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down, for messages.
    std::string path() const;

    const std::string& tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string_view tag) { tag_ = tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activity_.running(); }
    /// Lasts until the object next goes off.
    Life whileActive() const { return activity_.life(); }
    /// Runs the creation, enable or disable handlers that are due before it returns.
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        Construction construction;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), construction.Finish(&added, sizeof(T)));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a T, which may be an interface; or none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found, false);
        return found;
    }

    /// Searches this object and all below it, active or not, parents first.
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (auto child = children().begin(); !found && child != children().end(); ++child) {
            found = (*child)->GetComponentInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        Collect(found, true);
        return found;
    }

    /// Searches this object and all above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent() ? found : parent()->GetComponentInParent<T>();
    }

    /// The first descendant of that name at any depth, active or not; or none.
    GameObject* FindChild(std::string_view name) const;

private:
    friend class Transform;
    friend class World;
    friend GameObject& Instantiate(std::string name, const Prefab& prefab, Transform* parent);
    friend void Destroy(GameObject& object);
    friend void KeepAcrossScenes(GameObject& object);

    /// Gathers the Required members of the component being constructed.
    class Construction {
    public:
        Construction();
        ~Construction();
        std::vector<Requirement> Finish(const void* component, std::size_t size);

    private:
        std::vector<Requirement> requirements_;
        std::vector<Requirement>* outer_;
    };

    template <class T>
    void Collect(std::vector<T*>& found, bool descend) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        if (!descend) return;
        for (const GameObject* child : children()) child->Collect(found, true);
    }

    void Adopt(std::unique_ptr<Component> component, std::vector<Requirement> requirements);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Dismantle();

    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime activity_;
    bool activeSelf_ = true;
    bool held_ = false;  // Being built or destroyed: off, whatever its own flag says.
    bool dismantling_ = false;
    bool kept_ = false;
};

/// Builds a new object, at its parent's origin, and then activates it unless the prefab switched it off.
GameObject& Instantiate(std::string name, const Prefab& prefab, Transform* parent = nullptr);

/// Disables and destroys the object and all below it at once; their memory goes at the end of the frame.
void Destroy(GameObject& object);

/// Moves the object to the top of the hierarchy, where scene loads leave it alone.
void KeepAcrossScenes(GameObject& object);

/// Wires a hook to switch an object on or off.
void SetActiveOn(EventList& hook, GameObject& object, bool active);

inline Transform& Component::transform() const {
    return *gameObject_;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace velmora
