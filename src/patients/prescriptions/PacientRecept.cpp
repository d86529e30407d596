/*
 * Keeps a patient's copy of a prescription together with its price and its card. Activation copies
 * and prices it, deliveries are counted line by line, and the completeness check closes it.
 * Counting does not touch the card, which shows the new numbers only after UpdateReceptText.
 * Whether the card is visible is tracked apart from whether the prescription is open.
 */
#include "patients/prescriptions/PacientRecept.h"

#include <algorithm>

#include "core/upgrades/UpgradeData.h"
#include "engine/Gameplay.h"
#include "patients/prescriptions/PacientReceptLabel.h"
#include "presentation/labels/LabelManager.h"

namespace velmora {

void PacientRecept::OnCreate() {
    const Ref<Label> label = LabelManager::Instance()->ReturnLabelNotFromList(m_LabelEnum);
    // Starts hidden to match m_ReceptIsActivated, which is false until ActivateLabel pops the card
    // in.
    label->gameObject().SetActive(false);
    m_PacientReceptLabel = label->GetComponent<PacientReceptLabel>();
    FollowPatient();
}

void PacientRecept::ActivateRecept(const PacientTreatmentRecept& recept) {
    m_Recept = recept;
    m_IsReceptActivated = true;

    // Read now, since a patient who lies in the pool hears of no upgrade.
    ApplyMedicineCosts(m_MedicineCosts, UpgradeScopeType::MEDICINE);
    // Starts from zero because a pooled patient gets new prescriptions on the same component. Two
    // items at 10 and one at 5 make 25; a medicine without a price adds nothing.
    m_Cost = 0;
    for (const MedicineRequirement& line : m_Recept.m_Medicine) {
        for (const MedicineCost& price : m_MedicineCosts) {
            if (price.m_MedicineType == line.m_MedicineType) m_Cost += price.m_Cost * line.m_MedicineNeeded;
        }
    }
}

void PacientRecept::ActivateLabelUI() {
    m_PacientReceptLabel->ActivateLabel(m_Recept, m_MedicineType);
}

void PacientRecept::UpdateReceptText() {
    m_PacientReceptLabel->UpdateRecept(m_Recept);
}

void PacientRecept::IncreaseMedineGivedCount(MedicineType type) {
    for (MedicineRequirement& line : m_Recept.m_Medicine) {
        // A filled line is not counted past its need. If two lines ask for the same medicine, one
        // call advances both.
        if (line.m_MedicineType == type && line.missing() > 0) ++line.m_MedicineGive;
    }
}

bool PacientRecept::IsAllMedicineGived() {
    const auto wanting = [](const MedicineRequirement& line) { return line.missing() > 0; };
    // A prescription without lines wants nothing and so counts as complete.
    if (std::ranges::any_of(m_Recept.m_Medicine, wanting)) return false;
    m_IsReceptActivated = false;
    return true;
}

void PacientRecept::FollowPatient() {
    PlaceLabelAt(*m_LabelPosition);
}

void PacientRecept::PlaceLabelAt(const Transform& point) {
    // Does nothing while there is no card to move.
    if (m_PacientReceptLabel) m_PacientReceptLabel->PlaceAt(point.position());
}

void PacientRecept::ActivateLabel() {
    // The exchange returns the former state, so showing a card that is already shown does not
    // restart its animation.
    if (std::exchange(m_ReceptIsActivated, true)) return;
    PopIn(m_PacientReceptLabel->transform());
}

void PacientRecept::DisableLabel() {
    // Likewise, a card that is not shown is not popped out.
    if (!std::exchange(m_ReceptIsActivated, false)) return;
    PopOut(m_PacientReceptLabel->transform());
}

Transform& PacientRecept::ReturnTransform() const {
    return transform();
}

}  // namespace velmora
