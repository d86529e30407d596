#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;

/// The children's pill machine: two bottles drain into the tank, which fills and empties as the pills are made.
class KidPillMachineAnimationEvent final : public AnimationRelay {
public:
    Required<ProductionMachine> m_KidPillMachine;
    Required<MeshRenderer> m_Ingridiant1LiquidMeshRender;
    Required<MeshRenderer> m_Ingridiant2LiquidMeshRender;
    Required<MeshRenderer> m_MachineLiquidMeshRender;
    float m_BottleIncreaseValue = 0.4f;
    float m_BottleDecreaseValue = -0.4f;
    float m_MachineIncreaseLiquidValue = 0.4f;
    float m_MachineDecreaseLiquidValue = -0.4f;

private:
    void OnCreate() override;
};

/// The flavouring machine's clips ask for the start.
class KidPillUpgradeMachineAnimationEvent final : public AnimationRelay {
public:
    Required<ProductionMachine> m_Machine;

private:
    void OnCreate() override;
};

/// The crystal machine's clips ask for the start, and put out one pill for each event.
class CrystalPillMachineAnimationEvent final : public AnimationRelay {
public:
    Required<ProductionMachine> m_CrystalPillMachine;

private:
    void OnCreate() override;
};

/// The crystal cutter, with the crystal it shows while it cuts.
class CrystalPillUpgradeMachineAnimationEvent final : public AnimationRelay {
public:
    Required<ProductionMachine> m_BlanketUpgradeMachine;
    Required<GameObject> m_CrystalObject;

private:
    void OnCreate() override;
};

}  // namespace velmora
