#include "production/machines/surgery/PrinterMachines.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"

namespace velmora {
namespace {

/// Into the work, when the gilded part takes the place of what was given.
constexpr float kGoldPartSeconds = 1.5f;

}  // namespace

void LegPrinterMedicineSpawner::OnPlaced() {
    if (ReturnSpawnedMedicineCount() < kPair && ReturnIsFreeSpace()) {
        m_Animator->SetTrigger(trigger::kStartWorking);
    }
}

void UpgradePartsMachine::DisableGoldPart() {
    if (m_GoldPartObject) m_GoldPartObject->SetActive(false);
}

bool UpgradePartsMachine::CanMachineStartWorking() const {
    // A locked side counts every entry as met, yet may not start.
    return IsOpen() && ProductionMachine::CanMachineStartWorking();
}

void UpgradePartsMachine::Accept(MedicineType kind) {
    ProductionMachine::Accept(kind);
    if (kind == MedicineType::GoldIngridiant) {
        m_GoldAdd = true;
        return;
    }
    m_PartProthesesAdd = true;
    twin().DisableIngridiantSpot();
}

// The gold bar lies in the printer for both sides: the other side counts it too, while it lacks one.
void UpgradePartsMachine::BeforeFlight(Medicine& item) {
    if (item.m_MedicineType != MedicineType::GoldIngridiant) return;
    if (twin().IsNeededIngridiant(MedicineType::GoldIngridiant)) twin().GiveIngridiant(item);
}

void UpgradePartsMachine::OnWorkStarted() {
    SetTrigger(m_AnimationString);
    twin().HideRecipeLabel();
    After(kGoldPartSeconds, [this] {
        ResetAnimationObject();
        if (m_GoldPartObject) m_GoldPartObject->SetActive(true);
    });
}

void UpgradePartsMachine::DisableIngridiantSpot() {
    HideRecipeLabel();
    m_GoldAdd = m_PartProthesesAdd = false;
    for (IgridiantNeeded& entry : m_IngridiantNeed) entry.m_IngridiantSum = entry.m_IngridiantNeed;
    ProductionMachine::DisableIngridiantSpot();
}

void UpgradePartsMachine::ActivateIngridiantSpot() {
    if (IsOpen() || !m_MedicineSpawner->empty() || twin().m_PartProthesesAdd) return;
    OpenIngridiantSpot();
    // A gold bar that the other side holds already lies in the printer for this side too.
    const bool goldInPrinter = twin().m_GoldAdd;
    for (IgridiantNeeded& entry : m_IngridiantNeed) {
        const bool gold = entry.m_IngridiantType == MedicineType::GoldIngridiant;
        entry.m_IngridiantSum = gold && goldInPrinter ? entry.m_IngridiantNeed : 0;
    }
    ShowRecipeLabel();
}

void OperationToolsMachineAnimationEvent::OnCreate() {
    On("ActivateParticals", [this] {
        if (m_ParticalSystem) m_ParticalSystem->Play();
    });
    On("SpawnToolbox", [this] { m_OperationToolsMachineMedicineSpawn->StartSpawnMedicine(); });
}

void LegPrinterMachineAnimationEvents::OnCreate() {
    On("SpawnMedicine", [this] { m_LegPrinterMachine->m_MedicineSpawner->StartSpawnMedicine(); });
}

void UpgradePartsMachineAnimationEvents::OnCreate() {
    On("SpawnArm", [this] { m_ArmSpawner->StartSpawnMedicine(); });
    On("SpawnLeg", [this] { m_LegSpawner->StartSpawnMedicine(); });
    On("DisableGoldParts", [this] {
        m_LegManager->DisableGoldPart();
        m_ArmManager->DisableGoldPart();
    });
    On("ActivateIngridiantSpots", [this] {
        m_ArmManager->ActivateIngridiantSpot();
        m_LegManager->ActivateIngridiantSpot();
    });
}

}  // namespace velmora
