#pragma once

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace velmora {

/// Base of a manager that lives and dies with its scene.
template <class T>
class SingletonBase : public Component {
public:
    /// The scene's instance, found or created on first use; once the application quits, only the one already known.
    /// Not for prefabs: nothing is active yet while a scene is being built.
    static Ref<T> Instance() {
        Ref<T>& instance = PerRun<Slot>().instance;
        if (!instance && !Engine::Current().quitting()) {
            instance = FindObject<T>();
            if (!instance) instance = GameObject::Create(TypeName(typeid(T))).template AddComponent<T>();
        }
        return instance;
    }

protected:
    /// Keeps the first instance and refuses a second. An override that does not call this is never checked.
    void OnCreate() override {
        Ref<T>& instance = PerRun<Slot>().instance;
        if (!instance) instance = static_cast<T*>(this);
        if (instance.get() == this) return;
        const std::string type = TypeName(typeid(*this));
        Destroy(gameObject());
        throw std::logic_error(
            fmt::format("Instance of {0} already exists, removing {1} ({0})", type, gameObject().name()));
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace velmora
