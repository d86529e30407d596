#pragma once

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class Label;

/// The sign over a closed area that tells which level opens it. Its object needs a SaveableEntity.
class AreaLock : public Component, public ISaveable {
public:
    LabelEnum m_LabenEnum = LabelEnum::AreaLockLabel;
    /// Raised when the area opens, and when it is restored as open.
    EventList m_DisableLevelNeedShow;

    /// Shows the sign. One that has been shown before keeps its first level.
    void ActivateLock(float level);
    /// Opens the area for good, also when its sign was never shown since the floor loaded.
    void UnlockLock();
    bool IsUnlcokedLock() const { return m_IsUnlocked; }
    bool IsLockActivated() const { return m_IsLockActivated; }

    SaveState CaptureState() const override { return {{"IsUnlocked", m_IsUnlocked}}; }
    void RestoreState(const SaveState& state) override;

private:
    void Open();

    Ref<Label> m_Label;
    /// The level on the sign, fixed when it is first shown.
    float m_level = 0;
    bool m_IsUnlocked = false;
    bool m_IsLockActivated = false;
};

}  // namespace velmora
