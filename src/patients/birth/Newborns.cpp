/*
 * Carries a mother and her newborn from their separate beds to their reunion. The newborn leaves
 * its crib as a swaddled item held at a baby point, while the recovered mother walks to her
 * waiting spot and is given a prescription for the baby of her blanket colour. ChildBedManager
 * joins the two sides: it opens a point only when a mother waits for a colour and a baby of that
 * colour is there, so either may be ready first. The colour is the key throughout and is given
 * back to ChildBirthManager only at the handover.
 */
#include "patients/birth/Newborns.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/beds/CleaningBed.h"
#include "patients/birth/ChildBirth.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/PacientReceptLabel.h"
#include "patients/prescriptions/Recept.h"
#include "production/items/Medicine.h"
#include "production/items/MedicinePooler.h"

namespace velmora {
namespace {

constexpr float kHealSeconds = 0.5f;

}  // namespace

void BornChiltPatientTreatment::OnOpened() {
    if (m_Animator) m_Animator->SetTrigger("Close");
}

Routine BornChiltPatientTreatment::LastHealhPacient() {
    AiPatientController& newborn = patient();
    if (m_ParticalSystemHealh) m_ParticalSystemHealh->Play();
    if (m_Animator) m_Animator->SetTrigger("Open");
    m_AiPatientActivitie->EnvironmentUsingFinish();
    // Colour and skin are read from the newborn before it is disabled; from here on the baby is
    // represented by the item at the baby point.
    m_ChildSpawnerController->SpawnChild(newborn.ReturnMedicineType(), newborn.m_PacientSkinChange->ReturnSkinType());
    newborn.OnDisableObject();
    Close();
    co_return;
}

Routine WomenPatientTreatment::LastHealhPacient() {
    const Ref<AiPatientController> mother = &patient();
    Celebrate();
    // The timer starts before the half-second pause below, so the waiting spot opens 4 s after
    // healing begins, about 3.5 s after she gets up. It holds the waiting spot and not this bed,
    // which has closed by then.
    After(kWaitingOpensAfterSeconds,
          [waiting = Ref(*m_WomenWaitingChildPatientTreatment)] { waiting->ActivatePacientTreatment(); });
    co_await Seconds(kHealSeconds);
    StopCelebrating();
    m_HealthyPacient.Raise(*mother);
    m_AiPatientActivitie->EnvironmentUsingFinish();
    // She is entered at the waiting spot in the same step that ends her use of the bed, before she
    // is sent walking there.
    m_WomenChildWaitingActivitie->EnvironmentUsingStarts(*mother);
    mother->ActivateEndActivitie();
    mother->SetInteractiveObject(*m_WomenChildWaitingActivitie, false);
    Close();
}

void WomenWaitingChildPatientTreatment::OnOpened() {
    AiPatientController& mother = patient();
    const MedicineType colour = mother.ReturnChildBornMedicineType();
    m_ChildBedManager->AddChildMedicineType(colour);
    mother.FollowRecept(true);
    mother.m_PacientRecept->SetMedicineTypeWasNeeded(MedicineType::BlanketChild);
    // The prescription is chosen by blanket colour. With no record for it, the method stops and
    // the card's pictures stay as they are.
    const PacientTreatmentRecept* recept = m_PatientRecept->ReturnWomenRecept(colour);
    if (!recept) return;
    mother.SetRecept(*recept);
    auto* pictures = mother.GetComponent<BornChildReceptLabelImageChange>();
    if (pictures && !recept->m_Medicine.empty())
        pictures->ChangeBornChildReceptImage(recept->m_Medicine.front().m_MedicineType,
                                             mother.m_PacientSkinChange->ReturnSkinType());
}

void WomenWaitingChildPatientTreatment::OnItemLanded(Medicine& medicine) {
    // Kept before the base handling runs, so that it is already set when LastHealhPacient chooses
    // the baby to put in her arms.
    m_ChildMedicineType = medicine.m_MedicineType;
    TreatmentSpot::OnItemLanded(medicine);
}

Routine WomenWaitingChildPatientTreatment::LastHealhPacient() {
    AiPatientController& mother = patient();
    Pay(mother.m_PacientRecept->ReturnCost(), &transform());
    ReportHealed();
    m_AiPatientActivitie->EnvironmentUsingFinish();
    mother.ActivateChildObject(m_ChildMedicineType);
    mother.ActivateEndActivitie();
    mother.ChangeSkinHealty();
    mother.m_PacientSkinChange->OverrideAnimationsAfterDiagnoze();
    if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
    // The colour is released only after the baby is in her arms. Freed earlier, it could be given
    // to another birth, and two babies of one colour could no longer be told apart.
    ChildBirthManager::Instance()->RemoveBlanket(mother.ReturnChildBornMedicineType());
    Close();
    co_return;
}

// Mothers are tried in the order they began waiting, but one whose baby is not ready does not hold
// up the rest. With pink and then blue waiting and only the blue baby present, the blue point
// opens and pink stays listed.
void ChildBedManager::OnUpdate() {
    for (auto colour = m_NeededChildMedicineType.begin(); colour != m_NeededChildMedicineType.end(); ++colour) {
        for (ChildSpawnerController* point : m_ChildSpawnerController) {
            if (!point->CanActivatePickUpPosition(*colour)) continue;
            point->ActivatePickUpPosition();
            // Erasing invalidates the loop's iterator, so the method must return at once; a second
            // match is opened on a later update.
            m_NeededChildMedicineType.erase(colour);
            return;
        }
    }
}

void ChildSpawnerController::SpawnChild(MedicineType blanket, SkinType skin) {
    if (m_IsSpawned) return;
    m_MedicineType = blanket;
    m_SkinType = skin;
    m_IsSpawned = true;
    m_SpawnChild->SetMedicineSkinTypeType(blanket, skin);
    m_SpawnChild->StartSpawnMedicine();
}

bool ChildSpawnerController::CanActivatePickUpPosition(MedicineType blanket) const {
    // A pad that is already showing means the baby has been promised to a mother, so another
    // request cannot claim the same point.
    return m_IsSpawned && !m_RugPlane->activeInHierarchy() && blanket == m_MedicineType;
}

ui::Sprite BornChildMedicineData::ReturnBornChildSprite(MedicineType blanket, SkinType skin) const {
    for (const BornChildImage& image : m_BornChildImageData) {
        if (image.m_MedicineType == blanket && image.m_SkinType == skin) return image.m_Sprite;
    }
    return {};
}

void BornChildReceptLabelImageChange::ChangeBornChildReceptImage(MedicineType type, SkinType skin) {
    if (!m_ChildMedicineData) return;
    // The icons are gathered once and reused. If no card is found the list stays empty, and the
    // next call searches again.
    if (m_ImageChild.empty()) {
        const auto* recept = GetComponent<PacientRecept>();
        if (const PacientReceptLabel* card = recept ? recept->ReturnLabelRecept() : nullptr) {
            for (const PacientReceptLabel::PacientLabel& row : card->m_Text) m_ImageChild.emplace_back(row.icon);
        }
    }
    const ui::Sprite picture = m_ChildMedicineData->ReturnBornChildSprite(type, skin);
    for (const Ref<ui::Image>& image : m_ImageChild) {
        if (image) image->sprite = picture;
    }
}

void ChildSpawnerController::ActivatePickUpPosition() {
    m_Collider->SetEnabled(true);
    m_RugPlane->SetActive(true);
    if (m_SpriteRenderer && m_BornChildImageSpriteChangeData) {
        m_SpriteRenderer->sprite = m_BornChildImageSpriteChangeData->ReturnBornChildSprite(m_MedicineType, m_SkinType);
    }
}

void ChildSpawnerController::DiActivatePickUpPosition() {
    m_Collider->SetEnabled(false);
    // Clearing this flag is what lets SpawnChild accept another baby; the item itself is not
    // touched here.
    m_IsSpawned = false;
    m_RugPlane->SetActive(false);
}

void ChildMedicineSpawner::OnFirstFrame() {
    if (!m_MedicinePooler) m_MedicinePooler = FindObject<MedicinePooler>();
}

Medicine* ChildMedicineSpawner::ReturnMedicine() {
    for (SpawnLocation& location : m_SpawnMedicine) {
        if (!location.m_SpawnedMedicine) continue;
        // Remembers which location was offered, so that TakeMedicine empties that one. The pointer
        // leads into m_SpawnMedicine, which must not be resized between the two calls.
        m_TakedMedicine = &location;
        return location.m_SpawnedMedicine;
    }
    return nullptr;
}

void ChildMedicineSpawner::TakeMedicine() {
    if (!m_TakedMedicine) return;
    m_TakedMedicine->m_SpawnedMedicine = nullptr;
    // Forgetting the location makes a repeated call do nothing, so the count is not lowered twice
    // for one baby.
    m_TakedMedicine = nullptr;
    --m_SpawnedMedicineCount;
}

bool ChildMedicineSpawner::ReturnIsFreeSpace() const {
    return m_SpawnedMedicineCount < static_cast<int>(m_SpawnMedicine.size());
}

void ChildMedicineSpawner::SetMedicineSkinTypeType(MedicineType blanket, SkinType skin) {
    m_MedicineType = blanket;
    m_skinType = skin;
}

void ChildMedicineSpawner::StartSpawnMedicine() {
    // A baby may be asked for before this component's first frame, so the pooler is looked up here
    // as well.
    if (!m_MedicinePooler) m_MedicinePooler = FindObject<MedicinePooler>();
    SpawnLocation* free = nullptr;
    for (SpawnLocation& location : m_SpawnMedicine) {
        if (!location.m_SpawnedMedicine) {
            free = &location;
            break;
        }
    }
    if (!free || !m_MedicinePooler) return;
    Medicine* baby =
        m_MedicinePooler->PlaceMedicine(Recept::ReturnChildMedicineType(m_MedicineType), *free->m_SpawnLocation);
    if (!baby) return;
    if (auto* skin = baby->GetComponent<ChildMedicineSkinChange>()) skin->ChangeMeshSkin(m_skinType);
    // The location is filled and the count raised only once a baby exists, so a failed placement
    // leaves both unchanged.
    free->m_SpawnedMedicine = baby;
    ++m_SpawnedMedicineCount;
}

// The first entry for the skin wins; without one the baby keeps the mesh it has.
void ChildMedicineSkinChange::ChangeMeshSkin(SkinType skin) {
    for (const ChildSkins& look : m_ChildSkins) {
        if (look.m_SkinType != skin) continue;
        _MeshRender->mesh = look.m_Mesh;
        return;
    }
}

}  // namespace velmora
