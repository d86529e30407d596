#pragma once

#include "core/progression/IUnlock.h"
#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

/// A step whose record is the one flag that says it is done. Restoring it as done applies it.
class SavedStep : public Component, public IUnlock, public ISaveable {
public:
    bool IsUnlcokedArea() const override { return m_IsUnlocked; }
    void ActivateRestoreData() override { Load(); }

    SaveState CaptureState() const override { return {{"IsPurchare", m_IsUnlocked}}; }
    void RestoreState(const SaveState& state) override {
        if (!state.GetBool("IsPurchare")) return;
        m_IsUnlocked = true;
        UnlockObject();
    }

protected:
    bool m_IsUnlocked = false;
};

}  // namespace velmora
