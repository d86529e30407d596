/*
 * Each frame the open prescription nearest to this component becomes the pick: the former pick's
 * label is hidden if it is another one, and the new pick's label is shown. Candidates reach the
 * list through the event that PacientRecept raises.
 */
#include "patients/prescriptions/PatientReceptManager.h"

#include <limits>

#include "engine/Gameplay.h"
#include "patients/prescriptions/PacientRecept.h"

namespace velmora {

void PatientReceptManager::OnEnable() {
    Listen(PacientRecept::m_AddToList, &PatientReceptManager::AddToList);
}

void PatientReceptManager::AddToList(IShowUI& item) {
    m_PatientTreatmentList.emplace_back(item);
}

void PatientReceptManager::OnUpdate() {
    IShowUI* nearest = Nearest();
    // With no candidate, the last pick and its label stay untouched, and it remains the one to
    // hide when another is picked.
    if (!nearest) return;
    if (m_SelectedPatientTreatment && m_SelectedPatientTreatment.get() != nearest) {
        m_SelectedPatientTreatment->DisableLabel();
    }
    m_SelectedPatientTreatment = nearest;
    // Also when it was the pick before: its card may have been hidden since, while it lay down.
    nearest->ActivateLabel();
}

IShowUI* PatientReceptManager::Nearest() const {
    IShowUI* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (IShowUI* item : m_PatientTreatmentList) {
        if (!item || !item->IsLabelActivate() || !item->CanShowReceptLabel()) continue;
        const float distance = Distance(item->ReturnTransform().position(), transform().position());
        // At equal distances the entry that was listed earlier wins.
        if (distance >= least) continue;
        nearest = item;
        least = distance;
    }
    return nearest;
}

}  // namespace velmora
