#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;
class DonutMachine;

/// Pours a cup for each event of the coffee machine's clip.
class CoffeMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_CoffeMachine;

private:
    void OnCreate() override;
};

/// Fries a donut for each event, and shows the dough of the batch under way.
class DonutMachineAnimationEvents final : public AnimationRelay {
public:
    Required<DonutMachine> m_DonutMachine;

private:
    void OnCreate() override;
};

}  // namespace velmora
