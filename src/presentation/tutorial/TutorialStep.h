#pragma once

#include "core/progression/SavedStep.h"
#include "presentation/tutorial/TutorialPointer.h"

namespace velmora {

/// A progression step that teaches something. It is authored active, waits hidden until the progression offers it,
/// and then runs its lesson. Only completion is saved, so an interrupted lesson starts over.
class TutorialStep : public SavedStep {
public:
    /// Shown over the spot during the lesson.
    Ref<GameObject> m_ArrowObject;
    float m_ActivationDelayTime = 0;

    /// Every walk of the level offers it again; only the first offer counts.
    void ActivatePurchare(int cost, bool onStart) override;
    void UnlockObject() override;
    void DebugUnlockObject() override;
    float ReturnActivationDelayTime() const override { return m_ActivationDelayTime; }

protected:
    /// Runs once the step is on, and calls Complete() when the player has done what it teaches.
    virtual Routine Teach() = 0;
    /// Clears the lesson away: when it is completed, and when it is restored as such.
    virtual void PackUp();

    /// Shows the arrow and, if asked, leads the guide line here.
    void ShowTheWay(bool withLine = true);
    /// With `showLock`, the progression also shows the level's area locks.
    void Complete(bool showLock = false);

private:
    void OnFirstFrame() override;

    TutorialPointer pointer_;
    bool offered_ = false;
    bool begun_ = false;
};

}  // namespace velmora
