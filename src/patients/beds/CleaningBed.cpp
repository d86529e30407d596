/*
 * Turns a bed dirty, gathers cleaning work from the player or a cleaner, and hands the bed back
 * when the work reaches its limit. The object's active state marks the dirt, while a separate flag
 * covers the short time between the last stroke and switching off.
 */
#include "patients/beds/CleaningBed.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/beds/EmptyBed.h"
#include "patients/treatment/TreatmentSpot.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/UIBarTimer.h"

namespace velmora {

void CleaningBed::OnCreate() {
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    m_DiagnozeTimerBar = m_Label->GetComponent<UIBarTimer>();
    m_AddToList.Raise(*this);
}

void CleaningBed::ActivateCleaningArea() {
    // A bed that is already dirty keeps the progress made on it.
    if (gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    ResetBedTriggers();
    if (m_EmptyBed) m_EmptyBed->gameObject().SetActive(false);
    m_PatientTreatment->gameObject().SetActive(false);
    m_DiagnozeTimerBar->ResetFillAmountImage();
    m_Label->LabelActivation(*m_LabelPosition);
}

void CleaningBed::ResetBedTriggers() {
    m_Animator->ResetTrigger("FixBed");
    m_Animator->ResetTrigger("LoopActivitie");
}

void CleaningBed::StartCleaning() {
    if (m_BedClean || m_CleaningStarts) return;
    ResetBedTriggers();
    ShowCleaning(true);
}

void CleaningBed::StopCleaning() {
    // A cleaner at work keeps the animation going when the player steps away.
    if (m_CleaningStarts && !m_AiStartCleaning) ShowCleaning(false);
}

void CleaningBed::ShowCleaning(bool cleaning) {
    m_CleaningStarts = cleaning;
    m_Animator->SetBool("Cleaning", cleaning);
    if (m_DustParticals) cleaning ? m_DustParticals->Play() : m_DustParticals->Stop();
}

bool CleaningBed::CleanBed(float amount) {
    if (IsBedClean()) return true;
    time += amount;
    // With a limit of 2, work of 0.5 fills a quarter of the bar; the clamp holds the last stroke
    // at 1.
    m_DiagnozeTimerBar->IncreaseTimerFillAmount(Clamp01(time / m_MaxCleaningTime));
    if (time >= m_MaxCleaningTime) Finish();
    return m_BedClean;
}

bool CleaningBed::IsBedClean() const {
    return m_BedClean || !gameObject().activeSelf();
}

void CleaningBed::Finish() {
    // Set before the delay, so that no new cleaning starts while the bed is still visible.
    m_BedClean = true;
    m_AiStartCleaning = m_IsGoingCleanAiCleaner = false;
    time = 0;
    ShowCleaning(false);
    m_Animator->SetTrigger("FixBed");
    m_Label->DisableLabel();
    After(kPopSeconds, [this] {
        gameObject().SetActive(false);
        // The inactive object now reports the bed as clean, and the flag must be down for the next
        // time it turns dirty.
        m_BedClean = false;
        if (m_EmptyBed) m_EmptyBed->ActivateEmptyBed();
    });
}

}  // namespace velmora
