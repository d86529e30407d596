#pragma once

#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The machines of the coffee shop and the cafeteria.
namespace velmora {

/// A drink machine: a cup for each event of its clip, from one ingredient. Its input stays shut until the work is
/// over, whenever its cups are taken.
class DrinkMachine : public ProductionMachine {
protected:
    DrinkMachine()
        : ProductionMachine({.arrival = arrival::kShowAndStart,
                             .endTrigger = trigger::kNone,
                             .idleTrigger = trigger::kNone,
                             .staysShutWhileWorking = true}) {}
};

/// Brews coffee from a bag of beans.
class CofeMachine final : public DrinkMachine {};

/// Presses juice from a crate of fruit.
class JuiceMachine final : public DrinkMachine {};

/// Makes two products behind one input: each ingredient starts a batch of its own recipe at once, and the input
/// re-opens for whichever recipe still wants its ingredient. The first recipe and holder are the family's; the
/// second ones are here. A subclass names its first ingredient.
class TwoRecipeMachine : public ProductionMachine {
public:
    using Objects = std::vector<Ref<GameObject>>;

    Recipe m_SecondIngridiants;
    Required<OutputHolder> m_SecondSpawner;
    LabelEnum m_SecondReceptLabel{};
    Required<Transform> m_SecondLabelPosition;
    Objects m_FirstModels;
    Objects m_SecondModels;
    /// The last ingredient given, which says whose batch is under way.
    MedicineType m_MedicineType;
    /// Which recipe ReturnIngridientList() hands out next.
    int index = 0;

    const Recipe* ReturnIngridientList() override;
    bool CanMachineStartWorking() const override { return true; }
    void StartSpawnMedicine() override;
    /// The first holder has been emptied.
    void ActivateIngridiantSpot() override { ActivateIngridiantSpot(false); }
    void ActivateAniamtionObjects() { ShowModels(true); }
    void DiActivateAniamtionObjects() { ShowModels(false); }

protected:
    explicit TwoRecipeMachine(MedicineType firstIngredient)
        : ProductionMachine(
              {.arrival = arrival::kShowAndStart, .endTrigger = trigger::kNone, .idleTrigger = trigger::kNone}),
          m_MedicineType(firstIngredient),
          firstIngredient_(firstIngredient) {}

private:
    void OnEnable() override;
    void SetUpLabels() override;
    bool Lacks(MedicineType kind) const override;
    void Accept(MedicineType kind) override;
    void OnWorkEnded() override;

    bool IsFirst(MedicineType ingredient) const { return ingredient == firstIngredient_; }
    Recipe& RecipeOf(bool first) { return first ? m_IngridiantNeed : m_SecondIngridiants; }
    void ActivateIngridiantSpot(bool second);
    void ShowLabel(bool second);
    void ShowModels(bool show);

    const MedicineType firstIngredient_;
    Ref<MedicineMakingLabel> m_SecondMakingLabel;
};

/// Fries chocolate donuts (the first recipe) or strawberry ones (the second).
class DonutMachine final : public TwoRecipeMachine {
public:
    DonutMachine() : TwoRecipeMachine(MedicineType::DonutChocolateIngridiant) {}
};

/// Grills burgers (the first recipe) or fries chicken (the second).
class MealMachine final : public TwoRecipeMachine {
public:
    MealMachine() : TwoRecipeMachine(MedicineType::EateryBurgerIngridient) {}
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
