/*
 * Binds the named events of the therapy machines' animation clips to the props, liquids and
 * effects they change, and to the machine itself. Each OnCreate registers its handlers, and from
 * then on the clips decide when they run. Four of the relays tie in their machine through
 * OnStartAndSpawn, while the record cutter binds its spawn event by hand. The handlers keep no
 * state, so the order of events in a clip is what holds the picture together.
 */
#include "production/machines/therapy/TherapyRelays.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {
namespace {

constexpr float kWaterSeconds = 0.25f;

// Either effect may be left unassigned. Each is tested on its own, so a missing one does not keep
// the other from switching.
void PlayBoth(const Ref<ParticleSystem>& first, const Ref<ParticleSystem>& second, bool play) {
    for (const Ref<ParticleSystem>& effect : {first, second}) {
        if (effect) play ? effect->Play() : effect->Stop();
    }
}

}  // namespace

void TherapyMachineAnimationEvents::OnCreate() {
    // The bottle has to start at 0.4, as the first decrease runs from the level it finds down to
    // -0.4.
    SetLevel(*m_BottleMeshRender, kBottleFull);
    OnStartAndSpawn(m_MedicineMachine);
    On("ActivateFireParticals", [this] { PlayBoth(m_FireParticals, m_SteamParticals, true); });
    On("DiActicateFireParticals", [this] { PlayBoth(m_FireParticals, m_SteamParticals, false); });
    // The brew's levels move without stopping one another, as the clips lay them out.
    On("DecreaseWaterLiquid",
       [this] { tween::MaterialFloat(m_BottleMeshRender->material(), Material::kFill, kBottleEmpty, 1); });
    On("ResetWaterLiquid", [this] { SetLevel(*m_BottleMeshRender, kBottleFull); });
    On("IncreaseWaterPillLiquid",
       [this] { tween::MaterialFloat(m_WaterMeshRender->material(), Material::kFill, kWaterHigh, 1); });
    On("DecreaseLiquidPillWater",
       [this] { tween::MaterialFloat(m_WaterMeshRender->material(), Material::kFill, kWaterLow, 0.5f); });
    On("ActivatFlowerObjects", [this] { Show(m_FlowerObjects, true); });
    On("DisableFlowerObjects", [this] { Show(m_FlowerObjects, false); });
    On("ActivateWaterObject", [this] { m_Water->SetActive(true); });
    On("DisableWaterObject", [this] { m_Water->SetActive(false); });
}

void PaintSetMachineAnimationEvent::OnCreate() {
    OnStartAndSpawn(m_PaintSetMachine);
    On("ActivateLogs", [this] { Show(m_Logs, true); });
    On("DiActivateLogs", [this] { Show(m_Logs, false); });
}

void PaintCanvasMachineAnimationEvents::OnCreate() {
    OnStartAndSpawn(m_PaintCanvasSetMachine);
    On("DisableIngridiantObjects", [this] { Show(m_IngridiantObjects, false); });
}

void VinylMachineAnimationEvents::OnCreate() {
    OnStartAndSpawn(m_VinylMachine);
    On("ActivateWater", [this] {
        m_WaterObject->SetActive(true);
        Transform& water = *m_WaterObject;
        // Ends a fall still under way, which would pull against the rise and switch the water off
        // when done.
        tween::Kill(water);
        tween::MoveAxis(water, 1, kWaterUp, kWaterSeconds).SetEase(Ease::OutSine);
    });
    On("DiActivateWater", [this] {
        Transform& water = *m_WaterObject;
        tween::Kill(water);
        // The water is switched off only once it has sunk from 0.6 to 0.134, so that the fall is
        // seen.
        tween::MoveAxis(water, 1, kWaterDown, kWaterSeconds).SetEase(Ease::OutSine).OnComplete([this] {
            m_WaterObject->SetActive(false);
        });
    });
    On("ActivateVinylIngridiant", [this] { m_VinylIngridiant->SetActive(true); });
    On("DiActivateVinylIngridiant", [this] { m_VinylIngridiant->SetActive(false); });
}

void VinylElectronicMachineAnimationEvents::OnCreate() {
    // This machine starts itself as records land, in its OnArrived, so the clip has only the spawn
    // to report.
    On("SpawnMedicine", [this] { m_VinylElectronicMachine->StartSpawnMedicine(); });
    On("DiActivateVinylObjects", [this] { Show(m_VinylObjects, false); });
}

}  // namespace velmora
