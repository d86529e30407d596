#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;

/// The pill machine's two vessels: they fill with each ingredient, change colour while mixing, and drain into pills.
class PillMachineAnimationEvents final : public AnimationRelay {
public:
    static constexpr float kEmpty = -0.5f;
    /// What each ingredient adds to the level.
    static constexpr float kPortion = 0.4f;

    Required<ProductionMachine> m_PillMachine;
    Required<MeshRenderer> m_LiquidMeshRender;
    Required<MeshRenderer> m_Liquid1MeshRender;
    Color m_MixingSurface, m_MixingFront;
    Color m_BagSurfaceColor, m_BagFrontColor;

private:
    void OnCreate() override;

    std::vector<MeshRenderer*> liquids() const { return {m_LiquidMeshRender, m_Liquid1MeshRender}; }
    void IncreaseLiquidBottleFuel();
    void IncreaseLiquidBagFuel();
    void MixingColor();
    void SpawnMedicine();

    Color m_DefaultSurface, m_DefaultFront;
    float m_LiquidFuel = kEmpty;
};

/// The syrup machine's flask: it fills as a bottle is poured, and boils down while the machine works.
class SyrupMachineAnimationEvent final : public AnimationRelay {
public:
    static constexpr float kEmpty = -1;
    static constexpr float kFull = 1;

    Required<ProductionMachine> m_SyrupMachine;
    Required<MeshRenderer> m_LiquidMeshRender;
    Color m_LiquidSurfaceColor, m_LiquidFrontColor;
    Effects m_WaterParticalSystems;

private:
    void OnCreate() override;

    void DecreaseLiquidValue();
};

/// The syringe machine's crystals, its laser and the serum that they become.
class SyringeMachineAnimationEvents final : public AnimationRelay {
public:
    static constexpr float kEmpty = -0.3f;
    static constexpr float kFull = 0.4f;

    Required<ProductionMachine> m_SyringeMachine;
    Required<GameObject> m_RocksIngridient;
    Required<MeshRenderer> m_SyrupMeshRender;
    Required<ParticleSystem> m_LaserParticalSystem;
    Required<ParticleSystem> m_SyrupWaterParticals;

private:
    void OnCreate() override;
};

/// The bandage machine's two spools, whose thread runs out as the bandages are rolled.
class BandageMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_BandageMachine;
    Required<MeshRenderer> m_SkinnedMeshRender1;
    Required<MeshRenderer> m_SkinnedMeshRender2;
    Required<GameObject> m_BandageIngridient;
    Required<GameObject> m_BandageIngridient1;
    float m_Time = 3;

private:
    void OnCreate() override;

    Routine Unwind();
    void SetShapeKeys(float weight);
};

}  // namespace velmora
