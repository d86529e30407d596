#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;

/// Lets the ointment machine's clip ask for the start once both ingredients are in the drum.
class OintmentMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_OintmentMachine;

private:
    void OnCreate() override;
};

/// The colour machine's mixing vessel: it fills with the plain ointment and the paint, takes the colour of what has
/// been poured in, and drains when the work starts.
class OintmentColorMachineAnimationEvent final : public AnimationRelay {
public:
    static constexpr float kEmpty = -0.5f;
    static constexpr float kOintmentPortion = 0.25f;
    static constexpr float kPaintPortion = 0.35f;

    Required<ProductionMachine> m_OintmentColorMachine;
    Required<MeshRenderer> m_LiquidMeshRender;
    Color m_OintmantSurfaceColor, m_OintmantFrontColor;
    Color m_OintmantColorSurfaceColor, m_OintmantColorFrontColor;

    float level() const { return m_LiquidFuel; }

private:
    void OnCreate() override;

    void IncreaseLiquidOintmantFuel();
    void IncreaseLiquidCOlorIngridientFuel();
    void RemoveFuel();

    Color m_DefaultSurface, m_DefaultFront;
    float m_LiquidFuel = kEmpty;
    /// The paint has been poured in this batch: the plain ointment no longer sets the colour.
    bool m_OintmantColorAdd = false;
};

/// The dressing machine's rolls, which turn from white to blue, and its paint bottle, which empties as they do.
class OperationBandeMachineAnimationEvents final : public AnimationRelay {
public:
    static constexpr float kPaintFull = 0.15f;
    static constexpr float kPaintEmpty = -0.15f;

    Objects m_WhiteRolls;
    Required<GameObject> m_BlueRollsHolder;
    Required<MeshRenderer> m_PaintMeshrender;
    Required<GameObject> m_PaintBottle;
    float m_PaintBottleTime = 3.5f;

private:
    void OnCreate() override;
};

/// The dropper machine's two ingredient bottles, its tank and its two droppers.
class DropperMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_DropperMachine;
    Required<MeshRenderer> m_Dropper1BottleMeshRender;
    Required<MeshRenderer> m_Dropper2BottleMeshRender;
    Required<MeshRenderer> m_DropperMachineMeshRender;
    Required<MeshRenderer> m_DropperMachineLiquidDropper1MeshRender;
    Required<MeshRenderer> m_DropperMachineLiquidDropper2MeshRender;
    float m_DropperBottleIncreaseValue = 0.5f;
    float m_DropperBottleDecreaseValue = -0.5f;
    float m_DropperMachineIncreaseLiquidValue = 0.5f;
    float m_DropperMachineDecreaseLiquidValue = -0.5f;
    float m_DropperMachineLiquidDropperIncreaseValue = 0.5f;
    float m_DropperMachineLiquidDropperDecreaseValue = -0.5f;

private:
    void OnCreate() override;

    void StartMachineLiquidMovement();
    MeshRenderer& Dropper(int which) const {
        return which == 1 ? *m_DropperMachineLiquidDropper1MeshRender : *m_DropperMachineLiquidDropper2MeshRender;
    }
    MeshRenderer& Bottle(int which) const {
        return which == 1 ? *m_Dropper1BottleMeshRender : *m_Dropper2BottleMeshRender;
    }
};

}  // namespace velmora
