#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace velmora {

/// Base of a manager that outlives scenes.
template <class T>
class Singleton : public Component {
public:
    /// Found, or created and kept across scene loads. None for good once it was destroyed or the application quits.
    static Ref<T> Instance() {
        Slot& slot = PerRun<Slot>();
        if (slot.shuttingDown || Engine::Current().quitting()) return nullptr;
        if (!slot.instance) slot.instance = FindObject<T>();
        if (!slot.instance) {
            GameObject& holder = GameObject::Create(TypeName(typeid(T)) + " (Singleton)");
            KeepAcrossScenes(holder);
            slot.instance = holder.AddComponent<T>();
        }
        return slot.instance;
    }

protected:
    void OnDestroy() override { PerRun<Slot>().shuttingDown = true; }

private:
    struct Slot {
        Ref<T> instance;
        bool shuttingDown = false;
    };
};

}  // namespace velmora
