#pragma once

#include <string>

#include "core/unlock/TimedStep.h"

namespace velmora {

class Animator;

/// A crate, opened by standing on it. Its contents jump out.
class Box : public TimedStep {
public:
    /// The crate drops in when offered.
    bool m_ActivateObjectAnimation = false;
    /// Run when opened, and when restored as open.
    EventList m_DisableObject;
    Ref<Animator> m_Animator;
    /// A bool parameter, true while the crate shakes.
    std::string m_AnimationTriggerName;
    float m_UnboxingTime = 1;

    bool canUnbox() const { return m_CanUnbox; }

    /// Every walk of its level offers it again; it drops in and shows its label only once.
    void ActivatePurchare(int cost, bool onStart) override;
    void ActivateLabel();

    void ActivateUnboxing();
    /// True at the step that opens it.
    bool UnboxTimer(float dt);
    void DisableUnboxing();
    void ResetUnBoxing();

private:
    static constexpr float kDropFrom = 0.4f;
    static constexpr float kDropHeight = 1.35f;
    static constexpr float kShakeSpeedBase = 1.5f;
    static constexpr float kContentsRise = 0.3f;
    static constexpr float kJumpHeight = 1;
    static constexpr float kJumpSeconds = 1;

    float duration() const override { return m_UnboxingTime; }
    void Open() override;
    void Apply() override;
    void ShowProgress(float fraction) override;
    void PlayWorkSound() override;

    void PopOutContents();

    bool m_CanUnbox = false;
    bool droppedIn_ = false;
};

}  // namespace velmora
