#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace velmora {

/// A notification with at most one listener: setting it replaces the one before. It falls silent when its
/// listener is destroyed, and calling it without one does nothing.
template <class... Args>
class SingleListener {
public:
    void Set(const Component& listener, std::function<void(Args...)> handler) {
        listener_ = &listener;
        handler_ = std::move(handler);
    }

    bool IsSet() const { return listener_ && handler_; }

    void operator()(Args... args) const {
        if (IsSet()) handler_(args...);
    }

private:
    Ref<const Component> listener_;
    std::function<void(Args...)> handler_;
};

}  // namespace velmora
