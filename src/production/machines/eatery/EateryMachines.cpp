#include "production/machines/eatery/EateryMachines.h"

#include "engine/core/GameObject.h"
#include "production/machines/MedicineMakingLabel.h"

namespace velmora {

void DonutMachine::OnEnable() {
    ProductionMachine::OnEnable();
    if (!m_DonutStrawberrySpawner) return;
    Listen(m_DonutStrawberrySpawner->m_ActivateIngridiantSpot, [this] { ActivateIngridiantSpot(true); });
}

void DonutMachine::SetUpLabels() {
    ProductionMachine::SetUpLabels();
    m_DonutStrawberryMakingLabel = TakeRecipeLabel(m_DonutStarwberryReceptLabel, *m_DonutStrawberryLabelPosition);
    if (!IsOpen() || busy()) return;
    if (ProductionMachine::Lacks(m_IngridiantNeed, kFirstIngredient)) ShowLabel(false);
    for (const IgridiantNeeded& entry : m_DonutStrawberryIngridiants) {
        if (!entry.IsComplete()) return ShowLabel(true);
    }
}

const Recipe* DonutMachine::ReturnIngridientList() {
    if (busy() || working()) return nullptr;
    const bool first = index == 0;
    index = first ? 1 : 0;
    return &RecipeOf(first);
}

bool DonutMachine::Lacks(MedicineType kind) const {
    return ProductionMachine::Lacks(IsFirst(kind) ? m_IngridiantNeed : m_DonutStrawberryIngridiants, kind);
}

void DonutMachine::Accept(MedicineType kind) {
    m_IsGivingMedicine = true;
    m_MedicineType = kind;
    IncreaseIngridiantValue(RecipeOf(IsFirst(kind)), kind);
    HideRecipeLabel();
    if (m_DonutStrawberryMakingLabel) m_DonutStrawberryMakingLabel->DisableLabel();
}

void DonutMachine::StartSpawnMedicine() {
    OutputHolder& holder = IsFirst(m_MedicineType) ? *m_MedicineSpawner : *m_DonutStrawberrySpawner;
    holder.StartSpawnMedicine();
}

void DonutMachine::OnWorkEnded() {
    for (const bool second : {false, true}) {
        const Recipe& recipe = RecipeOf(!second);
        if (std::ranges::all_of(recipe, &IgridiantNeeded::IsComplete)) continue;
        OpenIngridiantSpot();
        ShowLabel(second);
    }
}

void DonutMachine::ActivateIngridiantSpot(bool second) {
    ResetRecipe(RecipeOf(!second));
    if (busy() || working()) return;
    ShowLabel(second);
    OpenIngridiantSpot();
}

void DonutMachine::ShowLabel(bool second) {
    if (!second) return ShowRecipeLabel();
    if (m_DonutStrawberryMakingLabel) {
        m_DonutStrawberryMakingLabel->ActivateLabel(m_DonutStrawberryIngridiants, *m_DonutStrawberryLabelPosition);
    }
}

void DonutMachine::ShowModels(bool show) {
    for (const Ref<GameObject>& model : IsFirst(m_MedicineType) ? m_ChocolateModels : m_StrawberryModels) {
        model->SetActive(show);
    }
}

}  // namespace velmora
