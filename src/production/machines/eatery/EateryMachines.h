#pragma once

#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The coffee shop's machines.
namespace velmora {

/// Brews a cup for each event of its clip, from one bag of beans.
class CofeMachine final : public ProductionMachine {
public:
    CofeMachine()
        : ProductionMachine({.arrival = arrival::kShowAndStart,
                             .endTrigger = trigger::kNone,
                             .idleTrigger = trigger::kNone,
                             .staysShutWhileWorking = true}) {}
};

/// Fries chocolate or strawberry donuts behind one input: each ingredient starts a batch of its own recipe at once,
/// and the input re-opens for whichever recipe still wants its ingredient. The first recipe and holder are the
/// family's; the second ones are here.
class DonutMachine final : public ProductionMachine {
public:
    using Objects = std::vector<Ref<GameObject>>;

    static constexpr MedicineType kFirstIngredient = MedicineType::DonutChocolateIngridiant;

    DonutMachine()
        : ProductionMachine(
              {.arrival = arrival::kShowAndStart, .endTrigger = trigger::kNone, .idleTrigger = trigger::kNone}) {}

    Recipe m_DonutStrawberryIngridiants;
    Required<OutputHolder> m_DonutStrawberrySpawner;
    LabelEnum m_DonutStarwberryReceptLabel{};
    Required<Transform> m_DonutStrawberryLabelPosition;
    Objects m_ChocolateModels;
    Objects m_StrawberryModels;
    /// The last ingredient given, which says whose batch is under way.
    MedicineType m_MedicineType = kFirstIngredient;
    /// Which recipe ReturnIngridientList() hands out next.
    int index = 0;

    const Recipe* ReturnIngridientList() override;
    bool CanMachineStartWorking() const override { return true; }
    void StartSpawnMedicine() override;
    /// The first holder has been emptied.
    void ActivateIngridiantSpot() override { ActivateIngridiantSpot(false); }
    void ActivateAniamtionObjects() { ShowModels(true); }
    void DiActivateAniamtionObjects() { ShowModels(false); }

private:
    void OnEnable() override;
    void SetUpLabels() override;
    bool Lacks(MedicineType kind) const override;
    void Accept(MedicineType kind) override;
    void OnWorkEnded() override;

    bool IsFirst(MedicineType ingredient) const { return ingredient == kFirstIngredient; }
    Recipe& RecipeOf(bool first) { return first ? m_IngridiantNeed : m_DonutStrawberryIngridiants; }
    void ActivateIngridiantSpot(bool second);
    void ShowLabel(bool second);
    void ShowModels(bool show);

    Ref<MedicineMakingLabel> m_DonutStrawberryMakingLabel;
};

/// The coffee machine's output: each cup appears in its slot, and is offered from the first.
class CoffeSpawner final : public OutputHolder {
public:
    CoffeSpawner() : OutputHolder({.filling = HolderStyle::Filling::OneItem, .flight = HolderStyle::Flight::None}) {}
};

/// A donut machine's output for one recipe: each donut slides to its slot and can be taken once it is there.
class DonutSpawner final : public OutputHolder {
public:
    DonutSpawner() : OutputHolder({.filling = HolderStyle::Filling::OneItem, .flight = HolderStyle::Flight::Slide}) {}
};

}  // namespace velmora
