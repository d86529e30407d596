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
    if (!bed || !stretcher->IsPushedByPlayer() || !bed->IsVacant() || !bed->IsPlayerAllowed()) return;
    if (!bed_) Approach(*bed);
    if (bed_.get() != bed) return;

    if (!stretcher->m_HealthStage->IsHealthy()) return m_PlayerHints->LabelActivation("NEED FIRST AID");
    if (!Suits(*bed)) return m_PlayerHints->LabelActivation("WRONG BED");
    if (time >= m_PatientMoveInTheBadTime) return MovePatientInto(*bed);

    m_Label->transform().SetPosition(m_LabelPosition->position());
    time += Time::delta();
    m_DiagnozeTimerBar->IncreaseTimerFillAmount(Clamp01(time / m_PatientMoveInTheBadTime));
}

void FindEmptyBad::OnTriggerExit(Collider& other) {
    if (bed_ && bed_.get() == Tagged<EmptyBed>(other, tags::kEmptyBed)) LeaveBed();
}

void FindEmptyBad::OnPhysicsStep() {
    // A bed that goes to someone else switches its volume off, which reports no exit.
    if (bed_ && !(bed_->IsVacant() && bed_->IsPlayerAllowed())) LeaveBed();
}

void FindEmptyBad::Approach(EmptyBed& bed) {
    bed_ = bed;
    if (!Suits(bed)) return;
    m_DiagnozeTimerBar->ResetFillAmountImage();
    m_Label->LabelActivation(*m_LabelPosition);
    bed.ActivateRugPlane();
    bed.PlayerUsingBed(true);
}

void FindEmptyBad::MovePatientInto(EmptyBed& bed) {
    m_ActivateDoctorController.Raise();
    bed.SetBedActivitieToAiCharacter(*m_AiPatientActivitie->occupant());
    stretcher->ResetMedicalStretcher();
    LeaveBed();
}

void FindEmptyBad::LeaveBed() {
    m_PlayerHints->DisableLabel();
    m_Label->DisableLabel();
    time = 0;
    bed_->PlayerUsingBed(false);
    bed_->DiActivateRugPlane();
    bed_ = nullptr;
}

}  // namespace velmora
