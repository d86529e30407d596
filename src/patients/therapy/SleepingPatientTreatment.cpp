/*
 * Plays the sleep of a patient who has had its pills, from falling asleep to payment. Timed waits
 * of five, two and two seconds separate sleeping, waking and leaving, so the payment comes about
 * nine seconds after the start. The bed is released only near the end.
 */
#include "patients/therapy/SleepingPatientTreatment.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/PacientRecept.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora {
namespace {

constexpr float kSleepSeconds = 5;
constexpr float kWakeSeconds = 2;
constexpr float kGetUpSeconds = 2;

}  // namespace

Routine SleepingPatientTreatment::LastHealhPacient() {
    const Ref<AiPatientController> patient = &this->patient();
    // A trigger left over from the previous sleeper could otherwise end the new loop as soon as it
    // starts.
    m_Animator->ResetTrigger("EndActivitie");
    Celebrate();
    if (m_ZParticalSystemHealh) m_ZParticalSystemHealh->Play();
    m_Animator->SetTrigger("LoopActivitie");
    co_await Seconds(kSleepSeconds);

    StopCelebrating();
    if (m_ZParticalSystemHealh) m_ZParticalSystemHealh->Stop();
    m_Animator->SetTrigger("EndActivitie");
    if (m_RugPlaneHolder) m_RugPlaneHolder->SetActive(false);
    co_await Seconds(kWakeSeconds);

    // The cost is read while the patient is still in the bed, so the payment two seconds later
    // needs only the number.
    const int cost = patient->m_PacientRecept->ReturnCost();
    m_HealthyPacient.Raise(*patient);
    patient->ActivateEndActivitie();
    patient->ChangeSkinHealty();
    m_RugPlane->ResetRugPlane();
    ReportHealed();
    // Leaves the patient time to get up before the bed turns dirty and its spot is released.
    co_await Seconds(kGetUpSeconds);

    // The bed is offered again only once it has been cleaned, so it is freed only as it turns dirty.
    if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
    m_AiPatientActivitie->EnvironmentUsingFinish();
    Pay(cost, nullptr);
    Close();
}

}  // namespace velmora
