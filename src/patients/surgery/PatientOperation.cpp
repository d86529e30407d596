/*
 * Carries an operation from its collected items to the patient's departure. Items gathered
 * beforehand jump in when the effect starts; completion then takes the payment and splits by
 * severity. A simple case is discharged and the bed freed at once, while a hard one holds the bed
 * until an after-operation bed is free and its stretcher has been taken away.
 */
#include "patients/surgery/PatientOperation.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/surgery/EmptyOperationBed.h"
#include "patients/treatment/TreatmentSpot.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr std::string_view kWorking = "StartWorking";
constexpr float kItemJumpHeight = 2;
constexpr float kItemJumpSeconds = 0.8f;
constexpr float kItemSpacingSeconds = 0.25f;
constexpr float kLookAgainSeconds = 1;
constexpr float kStretcherLift = 0.7f;
constexpr float kMoveOverSeconds = 1.5f;

}  // namespace

void OperatingStation::AddTolistOperationMedicine(Medicine& medicine) {
    m_OperationMedicine.emplace_back(medicine);
}

void OperatingStation::ActivateOperationEffect() {
    if (m_XrayAnimator) m_XrayAnimator->SetBool(kWorking, true);
    if (m_HealhParticals) m_HealhParticals->Play();
    if (m_DustParticals) m_DustParticals->Play();
    // The instruments go in once, the first time the operation starts.
    float delay = 0;
    for (const Ref<Medicine>& item : m_OperationMedicine) {
        // An item that has gone is skipped without using up a delay, so it leaves no gap in the
        // sequence.
        if (!item) continue;
        tween::Jump(item->transform(), m_MedicineMovingPosition->position(), kItemJumpHeight, 1, kItemJumpSeconds)
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .OnComplete([item] {
                if (item) item->OnMedicineReturnToPool();
            });
        // Three items start at 0, 0.25 and 0.5 seconds, so the last lands 1.3 seconds after the
        // effect begins.
        delay += kItemSpacingSeconds;
    }
    // With the list empty, starting the effect again makes nothing jump. The tweens keep their own
    // handles to the items, so clearing does not disturb those in flight.
    m_OperationMedicine.clear();
}

void OperatingStation::DisableOperationEffect() {
    if (m_HealhParticals) m_HealhParticals->Stop();
    if (m_DustParticals) m_DustParticals->Stop();
    if (m_XrayAnimator) m_XrayAnimator->SetBool(kWorking, false);
}

void PatientOperation::OnServiceComplete() {
    const Ref<AiPatientController> patient = m_PaTientActivitie->occupant();
    const DeseasesType severity = patient->ReturnDeseasesType();
    // The severity is the one the covers were shown with when the patient was laid in, so the same
    // covers are hidden.
    ShowBlankets(m_EmptyOperationBed->m_SurgaryBlanket, severity, false);
    // Charged ahead of the severity split, so that a simple and a hard case both pay here.
    if (m_CostumerTips) m_CostumerTips->ClientPay(1, patient->m_PacientRecept->ReturnCost());

    if (severity == DeseasesType::Hard) {
        // It keeps lying as it does on the table until it is moved over.
        patient->m_PacientSkinChange->ChangeSkinAfterDiagnoze();
        StartRoutine(CheckFreeBad(patient));
        // The bed is not freed and the station not hidden yet; CheckFreeBad does both at its end.
        return;
    }
    patient->Discharge();
    m_EmptyOperationBed->ActivateEmptyBed();
    TreatmentSpot::m_PatientHealed.Raise();
    DisableObject();
}

Routine PatientOperation::CheckFreeBad(Ref<AiPatientController> patient) {
    const Ref<PatientBedManager> ward = FindObject<PatientBedManager>();
    while (!ward->IsEmptyBadOperation()) co_await Seconds(kLookAgainSeconds);

    // The stretcher is fetched only once the ward has a place, so until then the patient stays the
    // bed's occupant.
    AiPatientActivitie& lying =
        Ref(FindObject<AiMedicalStretcherSpawner>())->SpawnMedicalStretcher(MedicalStretcherType::Orange);
    const Transform& place = *m_MedicalStretcherSpawnPosition;
    lying.transform().SetPosition(place.position() + kUp * kStretcherLift);
    lying.transform().SetRotation(place.rotation());
    lying.gameObject().SetActive(true);
    const Ref<MedicalStretcherController> stretcher = lying.GetComponent<MedicalStretcherController>();
    // Nobody may take the stretcher while the patient is still in the air; picking up is allowed
    // again when the move ends.
    stretcher->DisablePickUpPosition();

    // The patient leaves the bed's spot before the stretcher takes it, so that it is not the
    // occupant of both.
    m_PaTientActivitie->EnvironmentUsingFinish();
    lying.EnvironmentUsingStarts(*patient);
    Transform& body = patient->transform();
    // The pose in the bed is noted before the stretcher claims the body and is put back below, so
    // that the tweens start from where the patient lay. The place on the stretcher is read in
    // between, before putting the pose back overwrites it.
    const Pose before = body.worldPose();
    patient->m_PacientSkinChange->OverrideAnimationsAfterDiagnoze();
    patient->SetInterenctiveEmergencyPatient(lying, false);
    // Moved over from the bed, not put in place.
    const Vec3 onStretcher = body.localPosition();
    body.SetPosition(before.position);
    body.SetRotation(before.rotation);
    // A tween still running on the body would pull against the two started below.
    tween::Kill(body);
    tween::LocalJump(body, onStretcher, 1, 1, kMoveOverSeconds);
    tween::Rotate(body, lying.m_StartInteractivePosition->rotation(), kMoveOverSeconds).OnComplete([stretcher] {
        if (stretcher) stretcher->ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum::AfterLegOperationBed);
    });

    // However short the push that takes it away, the bed is freed for the next.
    co_await Until([&stretcher] { return stretcher->WasTaken(); });
    m_EmptyOperationBed->ActivateEmptyBed();
    // This station switches its object off when hidden, which would stop its own routine, so
    // hiding comes last.
    DisableObject();
}

}  // namespace velmora
