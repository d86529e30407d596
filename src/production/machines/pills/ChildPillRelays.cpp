/*
 * Binds named animation events to actions on the pill machines, so the clips decide when work is
 * asked for, when the liquids move and when the crystal shows. Each relay registers its handlers
 * in OnCreate, and the handlers later reach the machine and meshes through the relay's own fields.
 */
#include "production/machines/pills/ChildPillRelays.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {

void KidPillMachineAnimationEvent::OnCreate() {
    constexpr float kPourSeconds = 1;
    constexpr float kFillSeconds = 1.5f;
    // All three liquids are put at their low value before a handler can pour. With the defaults
    // the first bottle pour then travels from -0.4 to 0.4 in 1 second, and the tank covers the
    // same span in 1.5.
    SetLevel(*m_Ingridiant1LiquidMeshRender, m_BottleDecreaseValue);
    SetLevel(*m_Ingridiant2LiquidMeshRender, m_BottleDecreaseValue);
    SetLevel(*m_MachineLiquidMeshRender, m_MachineDecreaseLiquidValue);
    On("CheckIfCanStartMakeMedicine", [this] { m_KidPillMachine->StartMachineWorking(); });
    On("IncreaseBottle1Liquid",
       [this] { PourTo(*m_Ingridiant1LiquidMeshRender, m_BottleIncreaseValue, kPourSeconds); });
    On("IncreaseBottle2Liquid",
       [this] { PourTo(*m_Ingridiant2LiquidMeshRender, m_BottleIncreaseValue, kPourSeconds); });
    On("DecreaseBottlesLiquid", [this] {
        PourTo(*m_Ingridiant1LiquidMeshRender, m_BottleDecreaseValue, kPourSeconds);
        PourTo(*m_Ingridiant2LiquidMeshRender, m_BottleDecreaseValue, kPourSeconds);
    });
    On("IncreaseMachineLiquid",
       [this] { PourTo(*m_MachineLiquidMeshRender, m_MachineIncreaseLiquidValue, kFillSeconds); });
    On("DecreaseMachineLiquid",
       [this] { PourTo(*m_MachineLiquidMeshRender, m_MachineDecreaseLiquidValue, kFillSeconds); });
}

void KidPillUpgradeMachineAnimationEvent::OnCreate() {
    On("ActivateMedicineSpawn", [this] { m_Machine->StartMachineWorking(); });
}

void CrystalPillMachineAnimationEvent::OnCreate() {
    OnStartAndSpawn(m_CrystalPillMachine);
}

void CrystalPillUpgradeMachineAnimationEvent::OnCreate() {
    OnStartAndSpawn(m_BlanketUpgradeMachine);
    On("ActivateCrystalObject", [this] { m_CrystalObject->SetActive(true); });
    On("DiActivateCrystalObject", [this] { m_CrystalObject->SetActive(false); });
}

}  // namespace velmora
