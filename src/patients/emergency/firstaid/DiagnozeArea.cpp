/*
 * Takes one patient through first aid, from the parked stretcher to the payment. Activation picks
 * the entry of firstAids that fits the patient's need and shows its label; the medicine then flies
 * in, and its landing brings out the tool and starts the clip. Events of that clip do the rest:
 * one plays the patient's reaction, the other takes the money and hands the stretcher to the bed
 * manager. The chosen index and the stretcher reference carry over between these steps, so
 * activation must come first.
 */
#include "patients/emergency/firstaid/DiagnozeArea.h"

#include <algorithm>

#include "core/money/ClientPayMoney.h"
#include "core/upgrades/UpgradeData.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/ItemFlight.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr float kHandOverSeconds = 1;

}  // namespace

void DiagnozeArea::OnCreate() {
    for (const FirstAid& aid : firstAids) {
        // Labels are stored in the order of firstAids, because one index serves both lists.
        // Changing firstAids after creation would pair a treatment with the wrong label or send
        // at() out of range.
        m_Label.emplace_back(LabelManager::Instance()->ReturnHiddenLabel(aid.m_LabelEnum, *m_LabelPosition));
    }
    m_Animator->Bind("ActivatePatientFirstHelpAnim", *this, &DiagnozeArea::ActivatePatientFirstHelpAnim);
    m_Animator->Bind("DisableMedicineObject", *this, &DiagnozeArea::DisableMedicineObject);
}

void DiagnozeArea::ActivateDiagnozeArea(AiPatientActivitie& stretcher) {
    gameObject().SetActive(true);
    m_IsMedicineUsed = false;
    // Set before the search below, which already reaches the patient through this reference.
    m_PatientActivitie = stretcher;
    const auto aid = std::ranges::find(firstAids, patient().ReturnMedicineType(), &FirstAid::m_MedicineType);
    // A match in the third entry gives index 2; no match gives 0. With an empty list the index is
    // 0 as well, and at() throws.
    index = aid == firstAids.end() ? 0 : static_cast<std::size_t>(aid - firstAids.begin());
    m_Label.at(index)->LabelActivation(*m_LabelPosition);
}

void DiagnozeArea::DisableDiagnozeArea() {
    gameObject().SetActive(false);
    m_IsAiDoctorTaked = false;
}

AiPatientController& DiagnozeArea::patient() const {
    return *Ref(m_PatientActivitie->occupant());
}

MedicalStretcherController& DiagnozeArea::stretcher() const {
    return *Ref(ReturnPatientStretcher());
}

MedicalStretcherController* DiagnozeArea::ReturnPatientStretcher() const {
    return m_PatientActivitie ? m_PatientActivitie->GetComponent<MedicalStretcherController>() : nullptr;
}

void DiagnozeArea::TreatPatient(Medicine& medicine) {
    // Set before the flight and not on landing, so that walking in again during that second does
    // not hand over another medicine.
    m_IsMedicineUsed = true;
    m_Label.at(index)->DisableLabel();
    stretcher().DisableEmergencySiren();
    // The callback holds the medicine by reference, so the item must stay alive until it lands.
    // Only then does it go back to its pool and the clip start.
    FlyItem(medicine, m_MedicineHolder->worldPose(), kHandOverSeconds, Ease::InOutSine).OnComplete([this, &medicine] {
        medicine.OnMedicineReturnToPool();
        StartFirstAid();
    });
}

void DiagnozeArea::StartFirstAid() {
    const FirstAid& aid = firstAids.at(index);
    aid.tool->SetActive(true);
    m_Animator->SetTrigger(aid.trigger);
    UpdateCost(aid.m_MedicineType);
}

void DiagnozeArea::UpdateCost(MedicineType type) {
    // Read now, since a station without a patient is switched off and hears of no upgrade.
    ApplyMedicineCosts(m_MedicineCosts, UpgradeScopeType::EMERGENCY_MEDICINE);
    for (const MedicineCost& price : m_MedicineCosts) {
        // A kind without a price leaves m_Cost as the previous treatment set it.
        if (price.m_MedicineType == type) m_Cost = price.m_Cost;
    }
}

void DiagnozeArea::ActivatePatientFirstHelpAnim() {
    patient().m_Animator->SetTrigger("FirstHelp");
}

void DiagnozeArea::DisableMedicineObject() {
    firstAids.at(index).tool->SetActive(false);
    // Relies on StartFirstAid having set both the index and m_Cost when it triggered this clip.
    m_ClientPayMoney->ClientPay(1, m_Cost);
    patient().ChangeSkinandAnimationAfterDiagnoze();
    Ref(FindObject<PatientBedManager>())->AddToListMedicalStretcher(stretcher());
}

void DiagnozeArea::ActivateRugPlane() {
    m_RugPlane->ActivateRugPlane();
}

void DiagnozeArea::DiActivateRugPlane() {
    m_RugPlane->DiActivateRugPlane();
}

}  // namespace velmora
