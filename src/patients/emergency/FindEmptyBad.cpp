/*
 * Turns the contacts of a pushed stretcher with bed triggers into a hint or into a timed move of
 * the patient. A bed that fits is claimed in bed_ by Approach, and time then runs up until
 * MovePatientInto hands the patient over. LeaveBed undoes the claim, whether the move was finished
 * or broken off. The hint is tracked apart from the claim, in hintedAt_, so that either can end
 * without the other.
 */
#include "patients/emergency/FindEmptyBad.h"

#include "engine/Gameplay.h"
#include "patients/PatientTags.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/UIBarTimer.h"
#include "production/player/PlayerHints.h"

namespace velmora {

void FindEmptyBad::OnCreate() {
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    m_DiagnozeTimerBar = m_Label->GetComponent<UIBarTimer>();
    for (PlayerHints* hints : FindAllObjects<PlayerHints>()) m_PlayerHints = hints;
}

bool FindEmptyBad::Suits(const EmptyBed& bed) const {
    return bed.m_AiPatientActivitie->m_InteractiveObjectName == stretcher->m_HealthStage->bedRequirement();
}

void FindEmptyBad::OnTriggerStay(Collider& other) {
    auto* bed = Tagged<EmptyBed>(other, tags::kEmptyBed);
    if (!bed || !stretcher->IsPushedByPlayer()) return;
    // Why a patient cannot go in is told at any bed, taken or not; only a bed open to the player takes one.
    if (!stretcher->m_HealthStage->IsHealthy()) return Hint(*bed, "NEED FIRST AID");
    if (!Suits(*bed)) return Hint(*bed, "WRONG BED");
    if (!bed->IsVacant() || !bed->IsPlayerAllowed()) return;
    if (!bed_) Approach(*bed);
    // With two fitting beds in reach, the one approached first keeps the timer; the other is
    // ignored until LeaveBed clears bed_.
    if (bed_.get() != bed) return;
    // Tested before time is added, so the move comes one contact after the bar is full. With a
    // limit of 1 and steps of 0.25, the fourth contact fills the bar and the fifth moves the
    // patient.
    if (time >= m_PatientMoveInTheBadTime) return MovePatientInto(*bed);

    m_Label->transform().SetPosition(m_LabelPosition->position());
    time += Time::delta();
    m_DiagnozeTimerBar->IncreaseTimerFillAmount(Clamp01(time / m_PatientMoveInTheBadTime));
}

void FindEmptyBad::OnTriggerExit(Collider& other) {
    const EmptyBed* bed = Tagged<EmptyBed>(other, tags::kEmptyBed);
    if (!bed) return;
    // An exit counts only for the bed that holds the hint or the claim, so brushing past a second
    // bed does not cancel the move at the first.
    if (hintedAt_.get() == bed) HideHint();
    if (bed_.get() == bed) LeaveBed();
}

void FindEmptyBad::OnPhysicsStep() {
    // A bed that is taken or given to someone else switches its volume off, which reports no exit.
    if (hintedAt_ && !(hintedAt_->gameObject().activeInHierarchy() && stretcher->IsPushedByPlayer())) HideHint();
    // Letting go of the stretcher does not end the claim by itself: time just stands still.
    if (bed_ && !(bed_->IsVacant() && bed_->IsPlayerAllowed())) LeaveBed();
}

void FindEmptyBad::Hint(EmptyBed& bed, const std::string& text) {
    hintedAt_ = bed;
    m_PlayerHints->LabelActivation(text);
}

void FindEmptyBad::HideHint() {
    hintedAt_ = nullptr;
    m_PlayerHints->DisableLabel();
}

void FindEmptyBad::Approach(EmptyBed& bed) {
    bed_ = bed;
    m_DiagnozeTimerBar->ResetFillAmountImage();
    m_Label->LabelActivation(*m_LabelPosition);
    bed.ActivateRugPlane();
    bed.PlayerUsingBed(true);
}

void FindEmptyBad::MovePatientInto(EmptyBed& bed) {
    m_ActivateDoctorController.Raise();
    bed.SetBedActivitieToAiCharacter(*m_AiPatientActivitie->occupant());
    stretcher->ResetMedicalStretcher();
    // Comes last because it clears bed_ and zeroes time, so that the next approach starts from an
    // empty bar.
    LeaveBed();
}

// Needs bed_ to be set, which the callers have checked.
void FindEmptyBad::LeaveBed() {
    m_Label->DisableLabel();
    time = 0;
    bed_->PlayerUsingBed(false);
    bed_->DiActivateRugPlane();
    bed_ = nullptr;
}

}  // namespace velmora
