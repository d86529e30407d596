/*
 * Holds the shared course of a step that is worked open over time. ShowLabel puts up the label and
 * arrows, Advance adds time and fills the bar, and at the full duration it calls the subclass's
 * Open. A step that is already open is applied through UnlockObject and Apply instead.
 */
#include "core/unlock/TimedStep.h"

#include "core/progression/StepRewards.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/guidance/Arrow.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/UIBarTimer.h"

namespace velmora {

void TimedStep::OnCreate() {
    const Transform& anchor = m_LabelPosition ? *m_LabelPosition : transform();
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, anchor);
    if (m_Label) m_UIBarTimer = m_Label->gameObject().GetComponentInChildren<UIBarTimer>();
}

bool TimedStep::labelShown() const {
    return m_Label && m_Label->shown();
}

bool TimedStep::ShowLabel() {
    // False tells the caller that the label was already up and nothing was done.
    if (labelShown()) return false;
    if (m_Label) m_Label->LabelActivation(m_LabelPosition ? *m_LabelPosition : transform());
    if (m_Arrow) m_Arrow->SetActive(true);
    if (m_TutorialUiArrow) m_TutorialUiArrow->SetActive(true);
    return true;
}

void TimedStep::HideGuidance() {
    if (m_Arrow) Arrow::Hide(*m_Arrow);
    if (m_TutorialUiArrow) m_TutorialUiArrow->SetActive(false);
    if (m_Label) m_Label->DisableLabel();
}

void TimedStep::StartWork() {
    if (m_DustParticals) m_DustParticals->Play();
    PlayWorkSound();
}

void TimedStep::StopWork() {
    if (m_DustParticals) m_DustParticals->Stop();
}

bool TimedStep::Advance(float dt) {
    if (m_IsUnlocked) return false;
    // Tested before time is added, so the step opens one call after the bar is full: with a
    // duration of 1 and steps of 0.5, the third call opens it. A duration of 0 opens at once and
    // never reaches the division.
    if (time >= duration()) {
        // Both flags are set before Open, so a save made there can see the step as open and a
        // later UnlockObject does nothing.
        m_IsUnlocked = applied_ = true;
        Open();
        return true;
    }
    time += dt;
    ShowProgress(time / duration());
    return false;
}

void TimedStep::ShowProgress(float fraction) {
    if (m_UIBarTimer) m_UIBarTimer->IncreaseTimerFillAmount(fraction);
}

void TimedStep::ResetWork() {
    time = 0;
    ShowProgress(0);
}

void TimedStep::Reward() {
    StepRewards::GrantExperience(transform());
    m_UnlockSecondPurchareAreas.Raise(false);
}

void TimedStep::ShowContents() {
    for (const Ref<GameObject>& content : m_UnlockObject) {
        if (content) content->SetActive(true);
    }
    if (m_Label) m_Label->gameObject().SetActive(false);
}

void TimedStep::UnlockObject() {
    if (std::exchange(applied_, true)) return;
    m_IsUnlocked = true;
    Apply();
}

void TimedStep::DebugUnlockObject() {
    m_IsUnlocked = applied_ = true;
    // With the flag set, the contents stay as they are, and so does the label.
    if (!m_DiactivateUnlockObjectAtStart) ShowContents();
    gameObject().SetActive(false);
    Save();
}

}  // namespace velmora
