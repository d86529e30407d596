#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;
class TwoRecipeMachine;

/// Pours a cup for each event of a drink machine's clip.
class DrinkMachineRelay : public AnimationRelay {
protected:
    void Bind(ProductionMachine& drinks);
};

class CoffeMachineAnimationEvents final : public DrinkMachineRelay {
public:
    Required<ProductionMachine> m_CoffeMachine;

private:
    void OnCreate() override { Bind(*m_CoffeMachine); }
};

class JuiceMachineAnimationEvent final : public DrinkMachineRelay {
public:
    Required<ProductionMachine> m_JuiceMachine;

private:
    void OnCreate() override { Bind(*m_JuiceMachine); }
};

/// Cooks a product for each event of a two-recipe machine's clip, and shows what the batch under way is made of.
class TwoRecipeMachineRelay : public AnimationRelay {
protected:
    void Bind(TwoRecipeMachine& cook);
};

class DonutMachineAnimationEvents final : public TwoRecipeMachineRelay {
public:
    Required<TwoRecipeMachine> m_DonutMachine;

private:
    void OnCreate() override { Bind(*m_DonutMachine); }
};

class MealMachineAnimationEvents final : public TwoRecipeMachineRelay {
public:
    Required<TwoRecipeMachine> m_MealMachine;

private:
    void OnCreate() override { Bind(*m_MealMachine); }
};

}  // namespace velmora
