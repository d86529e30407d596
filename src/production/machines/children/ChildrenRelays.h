#pragma once

#include "engine/core/Math.h"
#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;
class OutputHolder;

/// The teddy-bear machine's bears, shown while they are sewn, and each that it puts out.
class TeddyBearMachineAnimationEvent final : public AnimationRelay {
public:
    Required<ProductionMachine> m_TeddyBearMachine;
    Objects m_TeddyBears;

private:
    void OnCreate() override;
};

/// The letter-cube machine's spray guns and the blank cube.
class LetterCubeAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_LetterCubeMachine;
    Objects m_SprayDyeObjects;
    Required<GameObject> m_Ingridiant1Object;

private:
    void OnCreate() override;
};

/// A vitamin machine's two ingredients, shown as they go in; the clips ask for the start and for the batch. It serves
/// vitamin A and its upgrade alike.
class VitaminAMachineAnimationEvent : public AnimationRelay {
public:
    Required<ProductionMachine> m_VitamineMachine;
    Required<GameObject> m_Ingridiant1;
    Required<GameObject> m_Ingridiant2;

protected:
    void OnCreate() override;
};

class VitaminAUpgradeMachineAnimationEvent final : public VitaminAMachineAnimationEvent {};

/// The tooth-brush machine's four brushes at each event, and the handles cleared from its row.
class ToothBrushAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_ToothBrushMachine;
    Objects m_DisableIngridiants;

private:
    void OnCreate() override;
};

/// The tooth-paste tank: the water rises, the colour is stirred in, and the level falls as the tubes are filled.
class ToothPastaMachineAnimationEvent final : public AnimationRelay {
public:
    static constexpr float kWaterUp = 0.84f;
    static constexpr float kWaterDown = 0.428f;

    Required<ProductionMachine> m_ToothPastaMachine;
    /// Its object's local height is the level; its material's colour, the colour.
    Required<MeshRenderer> m_WaterMeshRender;
    Color m_MixingColor;
    Color m_DefaultWaterColor;

    void CheckIfCanStartMakeMedicine();
    void StartMixing();
    void IncreaseWaterLevel();
    void DecreaseWaterLevel();

private:
    void OnCreate() override;
};

}  // namespace velmora
