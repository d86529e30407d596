/*
 * Fills the card's rows from the live recipe and fits the card to the number that show. FillRows()
 * supplies that count both for the first showing and for updates: a single row gets the small
 * background and a lower place. ActivateLabel() must come first, because it records the height
 * from which an update measures the drop.
 */
#include "production/machines/MedicineMakingLabel.h"

#include <fmt/core.h>

#include "engine/Gameplay.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kSingleRowDrop = 0.4f;
constexpr int kY = 1;

/// Writes what the recipe still misses into the rows, and answers how many of them show.
int FillRows(const std::vector<MedicineMakingLabel::ReceptMachine>& rows, const Recipe& recipe) {
    int shown = 0;
    for (const auto& row : rows) {
        const auto entry = std::ranges::find(recipe, row.m_MedicineType, &IgridiantNeeded::m_IngridiantType);
        // A row whose kind the recipe does not name is neither changed nor counted.
        if (entry == recipe.end()) continue;
        row.m_Label->SetActive(!entry->IsComplete());
        if (entry->IsComplete()) continue;
        // With 3 needed and 1 received, the row reads "x2".
        row.m_Text->SetText(fmt::format("x{}", entry->m_IngridiantNeed - entry->m_IngridiantSum));
        ++shown;
    }
    return shown;
}

}  // namespace

void MedicineMakingLabel::ActivateLabel(const Recipe& recipe, const Transform& place) {
    m_FirstYCordinate = place.position().y;
    PopIn(transform());
    const int rows = FillRows(m_Text, recipe);
    ShowBackgroundFor(rows);
    transform().SetPosition(place.position() - kUp * (rows == 1 ? kSingleRowDrop : 0));
}

void MedicineMakingLabel::UpdateIngridiantRecept(const Recipe& recipe) {
    const int rows = FillRows(m_Text, recipe);
    if (rows == 0) return DisableLabel();
    if (rows > 1) return;

    ShowBackgroundFor(rows);
    // The kill can cut a pop-in short, so the scale is driven to 1 again below; otherwise the card
    // could stay partly grown.
    tween::Kill(transform());
    tween::MoveAxis(transform(), kY, m_FirstYCordinate - kSingleRowDrop, kPopSeconds).SetEase(Ease::InOutSine);
    tween::Scale(transform(), 1, kPopSeconds).SetEase(Ease::OutBack);
}

void MedicineMakingLabel::DisableLabel() {
    PopOut(transform());
}

void MedicineMakingLabel::ShowBackgroundFor(int rows) {
    m_1SlotBackground->SetActive(rows == 1);
    m_2SlotBackground->SetActive(rows != 1);
}

}  // namespace velmora
