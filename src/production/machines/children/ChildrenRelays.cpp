/*
 * Lets machine clips ask for the start or for products, and show or hide models in step with the
 * motion. The tooth-paste relay also drives its tank. A successful start request leads to
 * stirring, whose end lowers the level, whose end in turn restores the colour.
 */
#include "production/machines/children/ChildrenRelays.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {

void TeddyBearMachineAnimationEvent::OnCreate() {
    OnStartAndSpawn(m_TeddyBearMachine);
    // This machine's arrivals set a trigger but show no model, so the clip has to bring the bears
    // in.
    On("ActivateTeddyBears", [this] { Show(m_TeddyBears, true); });
    On("DiActivateTeddyBears", [this] { Show(m_TeddyBears, false); });
}

void LetterCubeAnimationEvents::OnCreate() {
    OnStartAndSpawn(m_LetterCubeMachine);
    On("ActivateSprayObjects", [this] { Show(m_SprayDyeObjects, true); });
    On("DiActivateSprayObjects", [this] { Show(m_SprayDyeObjects, false); });
    On("ActivateIngridiant1Object", [this] { m_Ingridiant1Object->SetActive(true); });
    On("DiActivateIngridiant1Object", [this] { m_Ingridiant1Object->SetActive(false); });
}

// The upgrade's clips name the events in the singular.
void VitaminAMachineAnimationEvent::OnCreate() {
    OnStartAndSpawn(m_VitamineMachine);
    for (const char* first : {"ActivateIngridiants1", "ActivateIngridiant1"}) {
        On(first, [this] { m_Ingridiant1->SetActive(true); });
    }
    for (const char* second : {"ActivateIngridiants2", "ActivateIngridiant2"}) {
        On(second, [this] { m_Ingridiant2->SetActive(true); });
    }
    On("DiActivateIngridiants", [this] {
        m_Ingridiant1->SetActive(false);
        m_Ingridiant2->SetActive(false);
    });
}

void ToothBrushAnimationEvents::OnCreate() {
    // No start event is wired here, because the machine itself asks for the start when an
    // ingredient lands.
    On("SpawnMedicine", [this] { m_ToothBrushMachine->StartSpawnMedicine(); });
    On("DisableIngridiants", [this] { Show(m_DisableIngridiants, false); });
}

void ToothPastaMachineAnimationEvent::OnCreate() {
    On("CheckIfCanStartMakeMedicine", [this] { CheckIfCanStartMakeMedicine(); });
    On("StartMixing", [this] { StartMixing(); });
    On("SpawnMedicine", [this] { m_ToothPastaMachine->StartSpawnMedicine(); });
    On("IncreaseWaterLevel", [this] { IncreaseWaterLevel(); });
    On("DecreaseWaterLevel", [this] { DecreaseWaterLevel(); });
}

void ToothPastaMachineAnimationEvent::CheckIfCanStartMakeMedicine() {
    // The answer is false while ingredients are missing or a batch is running, so repeated
    // requests do not stir one batch twice.
    if (m_ToothPastaMachine->StartMachineWorking()) StartMixing();
}

void ToothPastaMachineAnimationEvent::StartMixing() {
    constexpr float kStirDelay = 1;
    constexpr float kStirSeconds = 2.5f;
    Material& paste = m_WaterMeshRender->material();
    tween::MaterialColor(paste, Material::kFrontColor, m_MixingColor, kStirSeconds).SetDelay(kStirDelay);
    // Both colours finish together, 3.5 seconds after the call; one tween alone carries the
    // follow-up, so that it runs once.
    tween::MaterialColor(paste, Material::kSurfaceColor, m_MixingColor, kStirSeconds)
        .SetDelay(kStirDelay)
        .OnComplete([this] { DecreaseWaterLevel(); });
}

void ToothPastaMachineAnimationEvent::IncreaseWaterLevel() {
    constexpr float kRiseSeconds = 1.5f;
    tween::LocalMoveAxis(m_WaterMeshRender->transform(), 1, kWaterUp, kRiseSeconds);
}

void ToothPastaMachineAnimationEvent::DecreaseWaterLevel() {
    constexpr float kFallSeconds = 0.5f;
    // The colour goes back only once the level is down, half a second later, ready for the next
    // rise.
    tween::LocalMoveAxis(m_WaterMeshRender->transform(), 1, kWaterDown, kFallSeconds).OnComplete([this] {
        m_WaterMeshRender->material().SetColor(Material::kSurfaceColor, m_DefaultWaterColor);
        m_WaterMeshRender->material().SetColor(Material::kFrontColor, m_DefaultWaterColor);
    });
}

}  // namespace velmora
