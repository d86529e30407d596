#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class ProductionMachine;

/// The therapy machine's kettle: flowers go in, water boils over a fire, and the brew drains into the bottles.
class TherapyMachineAnimationEvents final : public AnimationRelay {
public:
    static constexpr float kBottleFull = 0.4f;
    static constexpr float kBottleEmpty = -0.4f;
    static constexpr float kWaterHigh = 1.4f;
    static constexpr float kWaterLow = 0.7f;

    Required<ProductionMachine> m_MedicineMachine;
    Objects m_FlowerObjects;
    Required<GameObject> m_Water;
    Required<MeshRenderer> m_BottleMeshRender;
    Required<MeshRenderer> m_WaterMeshRender;
    Ref<ParticleSystem> m_FireParticals;
    Ref<ParticleSystem> m_SteamParticals;

private:
    void OnCreate() override;
};

/// The paint-set machine's logs, shown while they are cut.
class PaintSetMachineAnimationEvent final : public AnimationRelay {
public:
    Required<ProductionMachine> m_PaintSetMachine;
    Objects m_Logs;

private:
    void OnCreate() override;
};

/// The canvas machine's frame and cloth, cleared away as each canvas comes off.
class PaintCanvasMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_PaintCanvasSetMachine;
    Objects m_IngridiantObjects;

private:
    void OnCreate() override;
};

/// The record press: the raw disc, and the cooling water that rises round it.
class VinylMachineAnimationEvents final : public AnimationRelay {
public:
    /// World heights of the water's top.
    static constexpr float kWaterUp = 0.6f;
    static constexpr float kWaterDown = 0.134f;

    Required<ProductionMachine> m_VinylMachine;
    Required<GameObject> m_VinylIngridiant;
    Required<GameObject> m_WaterObject;

private:
    void OnCreate() override;
};

/// The record cutter: the plain records on its platters, cleared away as the coloured ones come off.
class VinylElectronicMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_VinylElectronicMachine;
    Objects m_VinylObjects;

private:
    void OnCreate() override;
};

}  // namespace velmora
