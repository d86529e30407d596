#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;

/// The prescription printer's paper and ink containers, and the ink that mixes between them. The machine drives it.
class PrescriptionMachineAnimationEvents final : public AnimationRelay {
public:
    Required<MeshRenderer> m_Ingridiant1MeshRender;
    Required<MeshRenderer> m_Ingridiant2MeshRender;
    Required<MeshRenderer> m_SyrupWaterMeshRender;
    float m_LiquidDecreseFuel = -0.4f;
    float m_LiquidResetFuel = 0.4f;
    float m_SyrupWaterIncreaseNumber = 0.4f;
    float m_SyrupWaterDecreaseNumber = -0.4f;

    void ActivateLiquidAnimation();
    void DiActivateLiquidAnimation();

private:
    void OnCreate() override;
};

/// The stamp's ink, its doors, and the prescription that waits inside.
class PrescriptionUpgradeMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_Machine;
    Required<Transform> m_Doors;
    Required<MeshRenderer> m_Ingridiant1MeshRender;
    Required<GameObject> m_PrecriptionMedicine;
    float m_LiquidDecreseFuel = -0.4f;
    float m_LiquidResetFuel = 0.4f;

    void ActivateLiquidAnimation();
    void CloseDoors();
    void OpenDoors();

private:
    void OnCreate() override;
};

/// The sleeping-pill oven: its fire, the tray of pills and the syrup they are dipped in.
class SleepingPillMachineAnimationEvents final : public AnimationRelay {
public:
    /// Local heights of the syrup's top.
    static constexpr float kPillWaterUp = -0.247f;
    static constexpr float kPillWaterDown = -1.644f;

    Required<ProductionMachine> m_Machine;
    Effects m_FireParticalSystems;
    Required<GameObject> m_PillHolder;
    Required<GameObject> m_PillWater;

private:
    void OnCreate() override;
};

/// The pill coater's doors.
class SleepingUpgradePillMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_SleepingPillUpgradeMachine;
    Required<Transform> m_Doors;

private:
    void OnCreate() override;
};

}  // namespace velmora
