#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace velmora {

class Collider;
class GameObject;
class Transform;

/// One role of a GameObject. The engine calls the handlers that a subclass overrides; the others cost nothing.
/// Include "engine/core/GameObject.h" to use it, or "engine/Gameplay.h" for all that game logic commonly needs.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    inline Transform& transform() const;
    template <class T>
    T* GetComponent() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool activeAndEnabled() const { return running_.running(); }
    /// Lasts from the enable handler to the disable handler.
    Life whileEnabled() const { return running_.life(); }

    /// Runs the routine up to its first wait. It ends when the object goes off, and does not start while it is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines_.End(); }

    /// The types of the Required references that are not set.
    std::vector<std::string> MissingReferences() const;
    /// Class and object, for messages.
    std::string Describe() const;

protected:
    /// Subscribes until this component is next disabled: call it in OnEnable, and no OnDisable is needed.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        event.SubscribeWhile(whileEnabled(), *this, std::move(handler));
    }

    template <class... Args, class Method, class Self>
    void Listen(Event<Args...>& event, Method Self::*method) {
        Listen(event, std::bind_front(method, dynamic_cast<Self*>(this)));
    }

    /// Calls back after `seconds` of real time, never inline; also while inactive, but not once destroyed.
    /// For a call that can be cancelled, see tween::DelayedCall.
    void After(float seconds, std::function<void()> callback);

    /// At the object's first activation, inside the activating call. All creation handlers of one activation run
    /// before its first enable handler.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// When a scene has loaded: after all its creation and enable handlers, before any first frame.
    virtual void OnSceneReady() {}
    /// Once, before the first update or physics step.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class TriggerSystem;
    friend class World;

    enum Tick : std::uint8_t { kPhysicsStep = 1, kUpdate = 2, kLateUpdate = 4 };

    // Reaching one of these defaults tells the engine never to call it again. They are private so that an override
    // cannot chain to them by mistake.
    virtual void OnPhysicsStep() { ticks_ &= ~kPhysicsStep; }
    virtual void OnUpdate() { ticks_ &= ~kUpdate; }
    virtual void OnLateUpdate() { ticks_ &= ~kLateUpdate; }

    template <class... Params, class... Args>
    void Call(void (Component::*handler)(Params...), Args&&... args) {
        try {
            (this->*handler)(args...);
        } catch (...) {
            Log::CurrentException(Describe());
        }
    }

    void CreateIfDue();
    void RefreshRunning();
    void NotifyDestruction();

    GameObject* gameObject_ = nullptr;
    Lifetime running_;
    Lifetime routines_;
    std::vector<Requirement> requirements_;
    std::uint64_t serial_ = 0;
    std::uint8_t ticks_ = kPhysicsStep | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace velmora
