/*
 * Turns clip events of four medicine machines into calls on the machine and into visible changes:
 * liquid levels, colours, particles and shape keys. Each OnCreate binds its handlers by name, so
 * the strings must match the events the clips send, and the three with liquid first set its
 * starting level. The machine does the producing; the relays only tell it when to start work or
 * spawn.
 */
#include "production/machines/medicine/MedicineRelays.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {
namespace {

constexpr float kPourSeconds = 1;

}  // namespace

void PillMachineAnimationEvents::OnCreate() {
    for (MeshRenderer* liquid : liquids()) SetLevel(*liquid, m_LiquidFuel);
    // Read before a handler can recolour the liquid. The first vessel's colours serve as the
    // default for both.
    m_DefaultSurface = m_LiquidMeshRender->material().GetColor(Material::kSurfaceColor);
    m_DefaultFront = m_LiquidMeshRender->material().GetColor(Material::kFrontColor);

    On("CheckIfCanStartMakeMedicine", [this] { m_PillMachine->StartMachineWorking(); });
    On("IncreaseLiquidBottleFuel", [this] { IncreaseLiquidBottleFuel(); });
    On("IncreaseLiquidBagFuel", [this] { IncreaseLiquidBagFuel(); });
    On("MixingColor", [this] { MixingColor(); });
    On("SpawnMedicine", [this] { SpawnMedicine(); });
}

void PillMachineAnimationEvents::IncreaseLiquidBottleFuel() {
    // The field holds the target level, not the drawn one, so an ingredient that arrives during a
    // pour still adds a whole portion: -0.5 goes to -0.1, then to 0.3.
    m_LiquidFuel += kPortion;
    for (MeshRenderer* liquid : liquids()) PourTo(*liquid, m_LiquidFuel, kPourSeconds);
}

void PillMachineAnimationEvents::IncreaseLiquidBagFuel() {
    IncreaseLiquidBottleFuel();
    for (MeshRenderer* liquid : liquids()) BlendColors(*liquid, m_BagSurfaceColor, m_BagFrontColor, kPourSeconds);
}

void PillMachineAnimationEvents::MixingColor() {
    constexpr float kMixSeconds = 3;

    for (MeshRenderer* liquid : liquids()) {
        // Tweens still running on the material, such as a bag's colour blend, would otherwise
        // compete with the mixing colours.
        tween::Kill(liquid->material());
        BlendColors(*liquid, m_MixingSurface, m_MixingFront, kMixSeconds);
    }
}

void PillMachineAnimationEvents::SpawnMedicine() {
    // The stored level drops at once, so the next batch counts from empty even while the vessels
    // are still draining.
    m_LiquidFuel = kEmpty;
    for (MeshRenderer* liquid : liquids()) {
        // The default colours come back only when a vessel has drained, so the mixed liquid keeps
        // its colour on the way down.
        PourTo(*liquid, kEmpty, kPourSeconds).OnComplete([this, liquid] {
            SetColors(*liquid, m_DefaultSurface, m_DefaultFront);
        });
    }
    m_PillMachine->StartSpawnMedicine();
}

void SyrupMachineAnimationEvent::OnCreate() {
    SetLevel(*m_LiquidMeshRender, kEmpty);
    // Each of the two colours paints the other's face.
    SetColors(*m_LiquidMeshRender, m_LiquidFrontColor, m_LiquidSurfaceColor);

    On("CheckIfCanStartMakeMedicine", [this] {
        // The liquid boils down only if the machine really started; a refused start leaves the
        // flask as it is.
        if (m_SyrupMachine->StartMachineWorking()) DecreaseLiquidValue();
    });
    On("SpawnMedicine", [this] {
        DecreaseLiquidValue();
        m_SyrupMachine->StartSpawnMedicine();
    });
    On("DecreaseLiquidValue", [this] { DecreaseLiquidValue(); });
    On("LiquidIncreasevalue", [this] { PourTo(*m_LiquidMeshRender, kFull, kPourSeconds); });
    On("ActivateWaterParticals", [this] { Play(m_WaterParticalSystems, true); });
    On("DiActivateWaterParticals", [this] { Play(m_WaterParticalSystems, false); });
}

void SyrupMachineAnimationEvent::DecreaseLiquidValue() {
    constexpr float kBoilSeconds = 6;

    PourTo(*m_LiquidMeshRender, kEmpty, kBoilSeconds);
}

void SyringeMachineAnimationEvents::OnCreate() {
    constexpr float kSpawnDelay = 0.1f;
    constexpr float kFillSeconds = 2;

    SetLevel(*m_SyrupMeshRender, kEmpty);

    On("StartMachineWorking", [this] { m_SyringeMachine->StartMachineWorking(); });
    // The products are asked for a tenth of a second after the event.
    On("SpawnSyringeMedicine", [this] { After(kSpawnDelay, [this] { m_SyringeMachine->StartSpawnMedicine(); }); });
    On("ActivateSyrupFlued", [this] { PourTo(*m_SyrupMeshRender, kFull, kFillSeconds); });
    On("ResetSyrupFlued", [this] { SetLevel(*m_SyrupMeshRender, kEmpty); });
    On("ActivateLaserParticals", [this] { m_LaserParticalSystem->Play(); });
    On("ActivateSyrupWaterParticals", [this] { m_SyrupWaterParticals->Play(); });
    On("DiActivateSyrupWaterParticals", [this] { m_SyrupWaterParticals->Stop(); });
    On("ActivateRocksIngridient", [this] { m_RocksIngridient->SetActive(true); });
    On("DiActivateRocksIngridient", [this] { m_RocksIngridient->SetActive(false); });
}

void BandageMachineAnimationEvents::OnCreate() {
    On("AnimateIngridient", [this] {
        m_BandageMachine->StartSpawnMedicine();
        StartRoutine(Unwind());
    });
    On("ResetShapeKeys", [this] {
        // An Unwind still running would overwrite the zero weight on its next frame.
        StopAllRoutines();
        SetShapeKeys(0);
    });
    On("DisableObject", [this] { Show({m_BandageIngridient, m_BandageIngridient1}, false); });
}

// Raises the weight in proportion to the time passed: with m_Time 3, half the full weight is
// reached at 1.5 seconds. An m_Time of zero skips the loop, and with it the division.
Routine BandageMachineAnimationEvents::Unwind() {
    for (float t = 0; t < m_Time; t += Time::delta()) {
        SetShapeKeys(MeshRenderer::kFullWeight * t / m_Time);
        co_await NextFrame();
    }
}

// Both spools use deformation 0 and get the same weight, so they unwind in step.
void BandageMachineAnimationEvents::SetShapeKeys(float weight) {
    m_SkinnedMeshRender1->SetDeformationWeight(0, weight);
    m_SkinnedMeshRender2->SetDeformationWeight(0, weight);
}

}  // namespace velmora
