#pragma once

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

class MedicineStackHolder;

/// A supply pile: a full shelf that is never restocked, remembers what was taken from it, and is gone once emptied.
class CheckToDestroyObject : public Component, public ISaveable {
public:
    Required<MedicineStackHolder> m_MedicineStackHolder;

    /// Drops the pile in, unless it has been used up or is there already.
    void ActivateObject();
    void DestroyObjectWihoutDelay() { UseUp(0); }

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnEnable() override;
    /// A floor change tells no one but the objects it switches off.
    void OnDisable() override { SaveCount(); }
    void OnPause(bool paused) override;
    void OnQuit() override { SaveCount(); }

    Routine WatchShelf();
    void TakeOffUsedItems();
    void SaveCount();
    void UseUp(float delay);
    void Vanish();

    /// Used up.
    bool m_IsUnlocked = false;
    int m_HowMuchUsedMedicine = 0;
    bool m_IsActivate = false;
    /// The shelf has caught up with the record, and from now on is what counts. Before, the shelf's count would
    /// save a pile whose taken items have not yet been taken off as full.
    bool restored_ = false;
};

}  // namespace velmora
