/*
 * Plays the drips of an after-operation bed as medicine lands, and sees the healed patient off.
 * The bandages appear on a delayed call that outlasts the treatment, so it holds on to the patient
 * rather than to this spot.
 */
#include "patients/surgery/LegOperationPatientTreatment.h"

#include "engine/Gameplay.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/prescriptions/PacientRecept.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr float kDripEmpty = -0.4f;
constexpr float kDripFull = 0.4f;
constexpr float kDripSeconds = 1;
constexpr float kGetUpSeconds = 1;
/// After getting up: the patient shows its bandages once out of the bed.
constexpr float kBandagesSeconds = 1.8f;

}  // namespace

void DropperAnim::ActivateDropper() {
    gameObject().SetActive(true);
    Material& bag = m_MeshRenderer->material();
    tween::MaterialFloat(bag, Material::kFill, kDripEmpty, kDripSeconds).OnComplete([this, &bag] {
        // Refilled at the end of the run, so that the next bag starts from 0.4 and again has the
        // whole way down to -0.4.
        bag.SetFloat(Material::kFill, kDripFull);
        gameObject().SetActive(false);
    });
}

void LegOperationPatientTreatment::OnItemLanded(Medicine& medicine) {
    // Read before the base class handles the item, so that choosing the drip does not depend on
    // what is done with it there.
    const MedicineType kind = medicine.ReturnMedicineType();
    TreatmentSpot::OnItemLanded(medicine);
    for (const DropperAnimList& drip : m_DropperList) {
        // There is no early exit: if two entries name this kind, both drips run.
        if (drip.m_MedicineType == kind && drip.m_DropperAnim) drip.m_DropperAnim->ActivateDropper();
    }
}

Routine LegOperationPatientTreatment::LastHealhPacient() {
    // Held in a local, as the steps after the payment and the delayed call still need this
    // patient.
    const Ref<AiPatientController> healed = patient();
    co_await PaidHeal(healed, kGetUpSeconds);
    m_HealthyPacient.Raise(*healed);
    // Getting up plays the bed's end clip, which marks the bed for cleaning.
    healed->Discharge();
    tween::DelayedCall(healed->gameObject(), kBandagesSeconds, [healed] {
        if (healed) healed->m_PacientSkinChange->ActivateAfterDiagnozeObjects();
    });
    Close();
}

}  // namespace velmora
