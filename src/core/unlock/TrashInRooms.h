#pragma once

#include "core/unlock/TimedStep.h"

namespace velmora {

/// A dirt pile, swept away by standing on it. Its contents drop in where it lay.
class TrashInRooms : public TimedStep {
public:
    float m_CleaningTime = 1;

    /// Shows the label with the arrows; every walk of its level asks again.
    void ActivatePurchare(int cost, bool onStart) override;

    void ActivateCleaning();
    /// True at the step that sweeps it away.
    bool CleanTimer(float dt);
    void DisableCleaning() { StopWork(); }
    void ResetCleaning() { ResetWork(); }

private:
    static constexpr float kDropHeight = 1.35f;

    float duration() const override { return m_CleaningTime; }
    void Open() override;
    void Apply() override;
    void PlayWorkSound() override;
};

}  // namespace velmora
