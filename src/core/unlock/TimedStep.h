#pragma once

#include <vector>

#include "core/progression/SavedStep.h"
#include "engine/core/Math.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class Label;
class ParticleSystem;
class UIBarTimer;

/// A progression step that the player completes by standing on it until its timer bar fills; leaving empties it.
/// Opening gives experience and lets the progression move on.
class TimedStep : public SavedStep {
public:
    static constexpr float kContentsStagger = 0.1f;

    /// On restore, leave the contents hidden.
    bool m_DiactivateUnlockObjectAtStart = false;
    /// What appears when it opens.
    std::vector<Ref<GameObject>> m_UnlockObject;
    Ref<ParticleSystem> m_DustParticals;
    Ref<GameObject> m_Arrow;
    Ref<GameObject> m_TutorialUiArrow;
    LabelEnum m_LabelEnum{};
    Ref<Transform> m_LabelPosition;

    /// The unboxing or cleaning progress, in seconds.
    float progress() const { return time; }
    bool labelShown() const;

    void UnlockObject() override;
    void DebugUnlockObject() override;

protected:
    /// Seconds the player must stay.
    virtual float duration() const = 0;
    /// The dust and the sound of working it.
    void StartWork();
    /// Fills the bar by one step's time; true once, at the step that finds it full.
    bool Advance(float dt);
    void StopWork();
    void ResetWork();
    /// Pops the label in with the arrows; false if it was already showing.
    bool ShowLabel();
    /// The experience and the progression's go-ahead.
    void Reward();
    void HideGuidance();
    void ShowContents();

    /// The bar follows the progress; a crate also speeds its shaking.
    virtual void ShowProgress(float fraction);

    float time = 0;

private:
    /// Only the first call of UnlockObject() or Advance()'s completion gets here.
    virtual void Open() = 0;
    virtual void Apply() = 0;
    virtual void PlayWorkSound() = 0;

    void OnCreate() override;

    Ref<Label> m_Label;
    Ref<UIBarTimer> m_UIBarTimer;
    bool applied_ = false;
};

}  // namespace velmora
