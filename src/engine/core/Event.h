#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace velmora {

/// A notification with any number of listeners, called in the order they subscribed. Listeners may subscribe,
/// unsubscribe and raise during a dispatch, and one that throws does not keep the others from hearing.
///
/// A handler is a callable or a member function of the owner, and takes either all of the arguments or none.
template <class... Args>
class Event {
public:
    /// Subscribes until `owner` is destroyed. Components mostly use Component::Listen instead.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler) {
        SubscribeWhile(owner.life(), owner, std::move(handler));
    }

    /// Subscribes until `span` ends.
    template <class Owner, class Handler>
    void SubscribeWhile(Life span, Owner& owner, Handler handler) {
        listeners_.Add(span, std::make_shared<Listener>(Listener{owner.life(), Bind(owner, std::move(handler))}));
    }

    /// Ends all of the owner's subscriptions to this event.
    void Unsubscribe(const Object& owner) {
        listeners_.KeepIf([&](const ListenerPtr& listener) { return listener->owner != owner.life(); });
    }

    void Raise(Args... args) {
        listeners_.ForEach([&](const ListenerPtr& listener) {
            // A subscription for a span that outlasts its owner still ends with the owner.
            if (listener->owner) Guarded([&] { listener->call(args...); });
        });
    }

    bool HasListeners() const { return !listeners_.empty(); }

private:
    using Call = std::function<void(Args...)>;

    struct Listener {
        Life owner;
        Call call;
    };
    using ListenerPtr = std::shared_ptr<Listener>;

    template <class Owner, class Handler>
    static Call Bind(Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Bind(owner, std::bind_front(handler, &owner));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    LiveList<ListenerPtr> listeners_;
};

/// A hook that a prefab wires to whatever should happen: `pad.m_ActivationEvent.Subscribe(door, &Door::Open)`.
using EventList = Event<>;

}  // namespace velmora
