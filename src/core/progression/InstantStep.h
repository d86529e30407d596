#pragma once

#include "core/progression/IUnlock.h"
#include "engine/core/Component.h"

namespace velmora {

/// An invisible step that is done the moment it is offered. It keeps no record: every start replays it.
class InstantStep : public Component, public IUnlock {
public:
    bool IsUnlcokedArea() const override { return m_IsActivated; }
    bool IsPurchareObjectActive() const override { return m_IsActivated; }
    void ActivatePurchare(int /*cost*/, bool /*onStart*/) override { UnlockObject(); }
    void DebugUnlockObject() override { UnlockObject(); }
    void UnlockObject() override {
        if (!std::exchange(m_IsActivated, true)) Announce();
    }

private:
    virtual void Announce() = 0;

    bool m_IsActivated = false;
};

}  // namespace velmora
