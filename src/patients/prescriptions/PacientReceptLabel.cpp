/*
 * Fills a patient's card with the medicines still missing and places it to suit its height.
 * Activation colours the rim and then fills the rows, while later deliveries need only
 * UpdateRecept. The last requested point is remembered, so the card can be placed again when its
 * row count changes.
 */
#include "patients/prescriptions/PacientReceptLabel.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kDropPerMissingRow = 0.4f;

}  // namespace

void PacientReceptLabel::ActivateLabel(const PacientTreatmentRecept& recept, MedicineType disease) {
    for (const ReceptBackgrounds& background : m_ReceptsBackground) {
        const auto& diseases = background.m_MedicineType;
        const bool covers = diseases.empty() || std::ranges::count(diseases, disease) > 0;
        // If no entry matches, the rim keeps the colour it had before.
        if (covers && background.m_DeseasesType == recept.m_DeseasesType) m_Background->outline.color = background.rim;
    }
    UpdateRecept(recept);
}

void PacientReceptLabel::UpdateRecept(const PacientTreatmentRecept& recept) {
    // Moves on only when a row is filled, so finished medicines leave no gap: lines missing 2, 0
    // and 1 show as x2 and x1 in the top two rows.
    auto row = m_Text.begin();
    for (const MedicineRequirement& line : recept.m_Medicine) {
        if (line.missing() <= 0 || row == m_Text.end()) continue;
        row->icon->sprite = iconOf(line.m_MedicineType);
        row->m_Text->SetText(fmt::format("x{}", line.missing()));
        (row++)->m_Label->SetActive(true);
    }
    // A finished card shrinks away as it was, not as an empty strip.
    if (row == m_Text.begin()) return;

    // Capped so that the drop in PlaceAt cannot turn negative and lift the card.
    MedicineCount = std::min(static_cast<int>(row - m_Text.begin()), kMostRows);
    for (; row != m_Text.end(); ++row) row->m_Label->SetActive(false);
    // The drop depends on the count just set, so the same point now gives another position.
    PlaceAt(point_);
}

void PacientReceptLabel::PlaceAt(const Vec3& point) {
    point_ = point;
    // Three rows stay at the point; a single row hangs 0.4 * 2 = 0.8 below it.
    transform().SetPosition(point - kUp * (kDropPerMissingRow * static_cast<float>(kMostRows - MedicineCount)));
}

}  // namespace velmora
