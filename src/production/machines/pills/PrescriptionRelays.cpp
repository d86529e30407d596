/*
 * Animates the prescription and sleeping-pill machines: ink levels, doors, fire and the pill bath.
 * Most handlers run when a clip raises their named event, and some of those events ask the machine
 * to start or to put out its batch. The printer's relay registers no events; its machine calls it
 * directly. The stamp's relay is driven from both sides, by its clip and by its machine.
 */
#include "production/machines/pills/PrescriptionRelays.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {
namespace {

constexpr float kCloseSeconds = 0.7f;
constexpr float kOpenSeconds = 1;
constexpr float kOpenDegrees = -90;

// The angle is a target, not a step: 0 is closed and -90 is open, so asking twice for the same
// state still ends at the same angle.
void Swing(Transform& doors, float degrees, float seconds) {
    tween::LocalRotate(doors, Euler({degrees, 0, 0}), seconds);
}

Tween Level(MeshRenderer& liquid, float level, float seconds) {
    return tween::MaterialFloat(liquid.material(), Material::kFill, level, seconds);
}

}  // namespace

void PrescriptionMachineAnimationEvents::OnCreate() {
    // The ingredient containers start full at 0.4 and the mix starts low at -0.4, the reverse of
    // each other, because work drains the first into the second.
    for (MeshRenderer* ink : {&*m_Ingridiant1MeshRender, &*m_Ingridiant2MeshRender}) SetLevel(*ink, m_LiquidResetFuel);
    SetLevel(*m_SyrupWaterMeshRender, m_SyrupWaterDecreaseNumber);
}

void PrescriptionMachineAnimationEvents::ActivateLiquidAnimation() {
    constexpr float kDrainSeconds = 2.5f;
    constexpr float kMixSeconds = 3;
    Level(*m_Ingridiant1MeshRender, m_LiquidDecreseFuel, kDrainSeconds);
    Level(*m_Ingridiant2MeshRender, m_LiquidDecreseFuel, kDrainSeconds);
    // The mix takes 3 seconds against 2.5 for the containers, so it is still rising for half a
    // second after they have run down.
    Level(*m_SyrupWaterMeshRender, m_SyrupWaterIncreaseNumber, kMixSeconds);
}

void PrescriptionMachineAnimationEvents::DiActivateLiquidAnimation() {
    // The containers jump back to full only when the mix has finished its one-second fall, ready
    // for the next batch.
    Level(*m_SyrupWaterMeshRender, m_SyrupWaterDecreaseNumber, 1).OnComplete([this] {
        SetLevel(*m_Ingridiant1MeshRender, m_LiquidResetFuel);
        SetLevel(*m_Ingridiant2MeshRender, m_LiquidResetFuel);
    });
}

void PrescriptionUpgradeMachineAnimationEvents::OnCreate() {
    SetLevel(*m_Ingridiant1MeshRender, m_LiquidResetFuel);
    On("ActivateMedicineSpawn", [this] { m_Machine->StartMachineWorking(); });
    On("ActivateLiquidAnimation", [this] { ActivateLiquidAnimation(); });
    On("ResetLiquid", [this] { SetLevel(*m_Ingridiant1MeshRender, m_LiquidResetFuel); });
    On("CloseDoors", [this] { CloseDoors(); });
    On("OpenDoors", [this] { OpenDoors(); });
    On("DisablePrecriptionMedicine", [this] { m_PrecriptionMedicine->SetActive(false); });
}

void PrescriptionUpgradeMachineAnimationEvents::ActivateLiquidAnimation() {
    constexpr float kInkSeconds = 4;
    // The ink falls from 0.4 to -0.4 over 4 seconds and then snaps back to full. The ResetLiquid
    // event makes the same refill without waiting.
    Level(*m_Ingridiant1MeshRender, m_LiquidDecreseFuel, kInkSeconds).OnComplete([this] {
        SetLevel(*m_Ingridiant1MeshRender, m_LiquidResetFuel);
    });
}

void PrescriptionUpgradeMachineAnimationEvents::CloseDoors() {
    Swing(*m_Doors, 0, kCloseSeconds);
}

void PrescriptionUpgradeMachineAnimationEvents::OpenDoors() {
    Swing(*m_Doors, kOpenDegrees, kOpenSeconds);
}

void SleepingPillMachineAnimationEvents::OnCreate() {
    constexpr float kRiseSeconds = 1;
    constexpr float kFallSeconds = 4;
    On("SpawnMedicineCheck", [this] { m_Machine->StartMachineWorking(); });
    On("SpawnMedicine", [this] { m_Machine->StartSpawnMedicine(); });
    On("ActivatePillWater", [this] {
        // The syrup must be active before it moves, or its rise would not be seen. It climbs 1.397
        // units in 1 second, from -1.644 to -0.247.
        m_PillWater->SetActive(true);
        tween::LocalMoveAxis(*m_PillWater, 1, kPillWaterUp, kRiseSeconds).SetEase(Ease::InOutSine);
    });
    On("DiActivatePillWater", [this] {
        // Hiding waits for the end of the 4-second fall, so the syrup sinks in view.
        tween::LocalMoveAxis(*m_PillWater, 1, kPillWaterDown, kFallSeconds).OnComplete([this] {
            m_PillWater->SetActive(false);
        });
    });
    On("ActivatePillHolder", [this] { m_PillHolder->SetActive(true); });
    On("DiActivatePillHolder", [this] { m_PillHolder->SetActive(false); });
    On("ActivateFire", [this] { Play(m_FireParticalSystems, true); });
    On("DiActivateFire", [this] { Play(m_FireParticalSystems, false); });
}

void SleepingUpgradePillMachineAnimationEvents::OnCreate() {
    On("ActivateMachineWorking", [this] { m_SleepingPillUpgradeMachine->StartMachineWorking(); });
    On("CloseDoors", [this] { Swing(*m_Doors, 0, kCloseSeconds); });
    On("OpenDoors", [this] { Swing(*m_Doors, kOpenDegrees, kOpenSeconds); });
}

}  // namespace velmora
