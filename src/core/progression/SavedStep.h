#pragma once

#include <utility>

#include "core/progression/IUnlock.h"
#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

/// A step whose record is the one flag that says it is done. Restoring it as done applies it.
class SavedStep : public Component, public IUnlock, public ISaveable {
public:
    bool IsUnlcokedArea() const override { return m_IsUnlocked; }
    /// From here on the step answers bought. However often one start calls it, ApplyBought() runs once.
    void UnlockObject() override {
        m_IsUnlocked = true;
        if (!std::exchange(applied_, true)) ApplyBought();
    }
    void ActivateRestoreData() override { Load(); }

    SaveState CaptureState() const override { return {{"IsPurchare", m_IsUnlocked}}; }
    void RestoreState(const SaveState& state) override {
        if (state.GetBool("IsPurchare")) UnlockObject();
    }

protected:
    /// Puts the bought state in place silently: no sound, no reward, no completion beyond what a restore needs.
    virtual void ApplyBought() {}
    /// For a live completion, which shows the bought state itself: a later UnlockObject() then changes nothing.
    void MarkBought() { m_IsUnlocked = applied_ = true; }

    bool m_IsUnlocked = false;

private:
    bool applied_ = false;
};

}  // namespace velmora
