/*
 * Takes the fee for a use, counts uses against a random limit, and closes the toilet when the
 * limit is reached. Closing turns on the trigger, rug and label that draw someone with paper. A
 * delivered roll turns these off at once, but the toilet opens again only when the roll has
 * landed.
 */
#include "patients/amenities/Toilet.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "patients/ItemFlight.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/amenities/ToiletActivitie.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr int kFee = 5;

}  // namespace

void Toilet::OnCreate() {
    SetUsableObjectIndex();
    m_Label = LabelManager::Instance()->ReturnLabelNotFromList(m_LabelEnum);
    m_Label->transform().SetPosition(m_LabelPosition->position());
    m_Label->gameObject().SetActive(false);
}

void Toilet::SetUsableObjectIndex() {
    m_HowMuchUsedObject = 0;
    // The upper bound is excluded: with 3 and 5 a roll lasts 3 or 4 uses.
    m_UsableObjectIndex = Random::Range(m_MinUsableObject, m_MaxUsableObject);
}

void Toilet::IncreaseUsingCount() {
    AiPatientActivitie* beside =
        m_ToiletParentActivitie ? m_ToiletParentActivitie->m_ParentToiletActivitie.get() : nullptr;
    // A parent waiting beside the toilet means a child has used it: one fee is paid at the
    // parent's place, both spots are released, and the child is set to follow the leaving parent.
    if (AiPatientController* parent = beside ? beside->occupant() : nullptr) {
        m_ClientPayMoney->ClientPay(1, kFee, m_ParentMoneyPayPosition);
        beside->EnvironmentUsingFinish();
        m_AiPatientActivitie->EnvironmentUsingFinish();
        parent->ActivateEndActivitie();
        parent->LeaveHospitalBool();
        if (AiPatientController* child = parent->ReturnChildController()) child->SetTarget(&parent->transform());
    } else {
        m_ClientPayMoney->ClientPay(1, kFee, m_MoneyPayPosition);
    }
    if (++m_HowMuchUsedObject >= m_UsableObjectIndex) NeedToiletPaperActivation();
}

void Toilet::NeedToiletPaperActivation() {
    m_AiPatientActivitie->ItemUsuable(true);
    m_ToiletPaper->SetActive(false);
    AskForPaper(true);
}

void Toilet::GiveToiletPaper(Medicine& paper) {
    m_IsComingNurse = false;
    // Ends the request before the flight starts, so that a carrier still in the trigger does not
    // hand over a second roll.
    AskForPaper(false);
    FlyItem(paper, m_ToiletPaper->worldPose()).OnComplete([this, &paper] {
        paper.OnMedicineReturnToPool();
        m_ToiletPaper->SetActive(true);
        m_AiPatientActivitie->ItemUsuable(false);
        // The new count starts with the landed roll, with a newly drawn limit.
        SetUsableObjectIndex();
        m_RugPlane->ResetRugPlane();
    });
}

void Toilet::AskForPaper(bool needed) {
    m_NeedToilet = needed;
    m_BoxCollider->SetEnabled(needed);
    m_RugPlane->gameObject().SetActive(needed);
    needed ? m_Label->LabelActivation(*m_LabelPosition) : m_Label->DisableLabel();
}

void Toilet::ActivateRugPlane() {
    m_RugPlane->ActivateRugPlane();
}

}  // namespace velmora
