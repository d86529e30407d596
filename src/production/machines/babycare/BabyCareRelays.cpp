/*
 * Turns named clip events into calls on the machines and hides used ingredient models. The blanket
 * relay also animates: the work's start begins a shape change that runs frame by frame, and the
 * work's end resets it. A counter shared by both makes an older run stop.
 */
#include "production/machines/babycare/BabyCareRelays.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {

void BlanketUpgradeMachineAnimationEvent::OnCreate() {
    On("ActivateBlenShapeKeyAnimation", [this] { ActivateBlenShapeKeyAnimation(); });
    On("ResetBlendShapeKeysAnim", [this] { ResetBlendShapeKeysAnim(); });
    On("DiActivateIngridient1", [this] { DiActivateIngridient1(); });
    On("DiActivateIngridient2", [this] { DiActivateIngridient2(); });
    On("CheckIfCanStartMakeMedicine", [this] { m_BlanketUpgradeMachine->StartMachineWorking(); });
}

void BlanketUpgradeMachineAnimationEvent::ActivateBlenShapeKeyAnimation() {
    StartRoutine(ActivateBlendShapeKeysAnim(++run_));
}

void BlanketUpgradeMachineAnimationEvent::ResetBlendShapeKeysAnim() {
    // The running change holds the old number, so it leaves its loop when it next wakes and cannot
    // overwrite the 0.
    ++run_;
    SetWeight(0);
}

void BlanketUpgradeMachineAnimationEvent::DiActivateIngridient1() {
    m_Ingridient1->SetActive(false);
}

void BlanketUpgradeMachineAnimationEvent::DiActivateIngridient2() {
    m_Ingridient2->SetActive(false);
}

Routine BlanketUpgradeMachineAnimationEvent::ActivateBlendShapeKeysAnim(int run) {
    float value = 0;
    // The rise takes about 5 seconds and ends just above 100. The test reads the stored weight, so
    // without a reset in between the next change would end at once.
    while (run == run_ && weight_ <= kFullWeight) {
        value += kWeightPerSecond * Time::delta();
        SetWeight(value);
        co_await NextFrame();
    }
}

void BlanketUpgradeMachineAnimationEvent::SetWeight(float weight) {
    constexpr float kUsedUp = 0.4f;
    weight_ = weight;
    Transform& fabric = m_Ingridient2MeshRender->transform();
    // Height goes from 1 down to 0.4; weight 50 leaves 0.7. Only the height is capped: the stored
    // weight must pass 100 for the loop to end.
    const float left = 1 - (1 - kUsedUp) * std::min(weight, kFullWeight) / kFullWeight;
    Vec3 scale = fabric.localScale();
    scale.y = left;
    fabric.SetLocalScale(scale);
}

void BlanketMachineAnimationEvents::OnCreate() {
    On("SpawnMedicine", [this] { m_SewingMachine->StartSpawnMedicine(); });
    On("DisableIngridients", [this] { Show(m_Ingridiants, false); });
}

void DiaperMachineAnimationEvent::OnCreate() {
    On("SpawnMedicine", [this] { m_DiaperMachine->StartSpawnMedicine(); });
    On("DiActivateIngridient", [this] { m_Ingridient1->SetActive(false); });
}

void MilkBottleMachineAnimationEvents::OnCreate() {
    On("SpawnMedicine", [this] { m_MilkBottleMachine->StartSpawnMedicine(); });
    On("CheckIfCanStartMakeMedicine", [this] { m_MilkBottleMachine->StartMachineWorking(); });
    On("DisableIngridiants1", [this] { Show(m_Ingridients1, false); });
    On("DisableIngridient2", [this] { m_Ingridients2->SetActive(false); });
}

}  // namespace velmora
