/*
 * Runs two recipes through one input and one work cycle, with a holder and a card for each. The
 * ingredient accepted last selects the holder and the models. An emptied holder resets its own
 * recipe, and the input opens for it at once when the machine is idle, or else at the work's end.
 */
#include "production/machines/eatery/EateryMachines.h"

#include "engine/core/GameObject.h"
#include "production/machines/MedicineMakingLabel.h"

namespace velmora {

void TwoRecipeMachine::OnEnable() {
    ProductionMachine::OnEnable();
    if (!m_SecondSpawner) return;
    Listen(m_SecondSpawner->m_ActivateIngridiantSpot, [this] { ActivateIngridiantSpot(true); });
}

void TwoRecipeMachine::SetUpLabels() {
    ProductionMachine::SetUpLabels();
    m_SecondMakingLabel = TakeRecipeLabel(m_SecondReceptLabel, *m_SecondLabelPosition);
    if (!IsOpen() || busy()) return;
    if (ProductionMachine::Lacks(m_IngridiantNeed, firstIngredient_)) ShowLabel(false);
    for (const IgridiantNeeded& entry : m_SecondIngridiants) {
        if (!entry.IsComplete()) return ShowLabel(true);
    }
}

const Recipe* TwoRecipeMachine::ReturnIngridientList() {
    if (busy() || working()) return nullptr;
    const bool first = index == 0;
    // Calls alternate between the recipes, complete or not; a call answered with null leaves the
    // turn where it was.
    index = first ? 1 : 0;
    return &RecipeOf(first);
}

bool TwoRecipeMachine::Lacks(MedicineType kind) const {
    return ProductionMachine::Lacks(IsFirst(kind) ? m_IngridiantNeed : m_SecondIngridiants, kind);
}

void TwoRecipeMachine::Accept(MedicineType kind) {
    m_IsGivingMedicine = true;
    m_MedicineType = kind;
    IncreaseIngridiantValue(RecipeOf(IsFirst(kind)), kind);
    HideRecipeLabel();
    if (m_SecondMakingLabel) m_SecondMakingLabel->DisableLabel();
}

void TwoRecipeMachine::StartSpawnMedicine() {
    OutputHolder& holder = IsFirst(m_MedicineType) ? *m_MedicineSpawner : *m_SecondSpawner;
    holder.StartSpawnMedicine();
}

void TwoRecipeMachine::OnWorkEnded() {
    for (const bool second : {false, true}) {
        const Recipe& recipe = RecipeOf(!second);
        // A recipe stays complete until its holder is emptied. If only the second is incomplete,
        // the input opens with the second card alone; if both are complete, it stays shut.
        if (std::ranges::all_of(recipe, &IgridiantNeeded::IsComplete)) continue;
        OpenIngridiantSpot();
        ShowLabel(second);
    }
}

void TwoRecipeMachine::ActivateIngridiantSpot(bool second) {
    // Reset even during a batch, since OnWorkEnded() reads the recipe to decide whether to open.
    ResetRecipe(RecipeOf(!second));
    if (busy() || working()) return;
    ShowLabel(second);
    OpenIngridiantSpot();
}

void TwoRecipeMachine::ShowLabel(bool second) {
    if (!second) return ShowRecipeLabel();
    if (m_SecondMakingLabel) {
        m_SecondMakingLabel->ActivateLabel(m_SecondIngridiants, *m_SecondLabelPosition);
    }
}

// The set follows the last ingredient accepted, so a batch's models must be hidden before the next
// one is taken.
void TwoRecipeMachine::ShowModels(bool show) {
    for (const Ref<GameObject>& model : IsFirst(m_MedicineType) ? m_FirstModels : m_SecondModels) {
        model->SetActive(show);
    }
}

}  // namespace velmora
