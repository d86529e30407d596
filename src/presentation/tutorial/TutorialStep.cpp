/*
 * Takes a step from offer through delay to lesson, with flags that let repeated offers start a
 * single lesson. Complete() and the debug path both finish through UnlockObject(), which packs up
 * before the step is saved.
 */
#include "presentation/tutorial/TutorialStep.h"

#include "engine/core/GameObject.h"

namespace velmora {

void TutorialStep::OnFirstFrame() {
    // A lesson that began before the first frame must stay visible.
    if (!begun_) gameObject().SetActive(false);
}

void TutorialStep::ActivatePurchare(int /*cost*/, bool /*onStart*/) {
    if (m_IsUnlocked || offered_) return;
    offered_ = true;
    After(m_ActivationDelayTime, [this] {
        // The step may have been unlocked while the delay ran.
        if (m_IsUnlocked) return;
        begun_ = true;
        gameObject().SetActive(true);
        StartRoutine(Teach());
    });
}

void TutorialStep::UnlockObject() {
    m_IsUnlocked = true;
    PackUp();
}

void TutorialStep::DebugUnlockObject() {
    UnlockObject();
    Save();
}

void TutorialStep::PackUp() {
    pointer_.Hide();
    gameObject().SetActive(false);
}

void TutorialStep::ShowTheWay(bool withLine) {
    pointer_.Show(m_ArrowObject, withLine ? &gameObject() : nullptr);
}

void TutorialStep::Complete(bool showLock) {
    UnlockObject();
    Save();
    m_UnlockSecondPurchareAreas.Raise(showLock);
}

}  // namespace velmora
