/*
 * Holds what the hired workers share: hiring, upgrades, the rush hour walk, walking to a target
 * and the timing of a pick-up. Upgrade values arrive from the global controller or the local
 * station, are filtered by the lists in the worker's frame and end in ApplyUpgrade. The state
 * machines built on top set m_Target and call MovoToTarget each frame, and they pair Carry with
 * TakeEnded to learn when an item has landed.
 */
#include "staff/AiWorker.h"

#include <algorithm>

#include "core/upgrades/UpgradeController.h"
#include "core/upgrades/local/LocalUpgradeWorkerUI.h"
#include "engine/Gameplay.h"
#include "patients/amenities/Trash.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelManager.h"
#include "production/items/MedicineHolder.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

constexpr float kBurstHeight = 0.832f;
constexpr float kBurstSeconds = 1;

}  // namespace

void AiWorker::OnCreate() {
    // The place where the worker stands at creation becomes its home.
    m_DefaultMovePosition = transform().position();
    upgradeController = UpgradeController::Instance();
}

void AiWorker::OnEnable() {
    if (frame_.scope && upgradeController) Listen(upgradeController->OnUpgradeLevelUp, &AiWorker::CheckForUpgrades);
}

// Reads the current levels once, as the listener reports only later changes.
void AiWorker::OnFirstFrame() {
    if (frame_.scope) CheckForUpgrades();
}

void AiWorker::Upgrade() {
    // Hiring and levelling share this call: on a switched-off worker at level 0 the first call
    // shows it and makes it level 1, the second only raises it to 2.
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
        if (frame_.unlockBurst) ShowUnlockBurst();
    }
    m_IsPurcharedWorker = true;
    ++m_LevelWorker;
}

void AiWorker::ShowUnlockBurst() {
    if (!m_UnlockParticals) return;
    GameObject& burst = Instantiate("Unlock burst", m_UnlockParticals);
    burst.SetPosition(transform().position() + kUp * kBurstHeight);
    // The lambda refers to the spawned object itself, not to a local copy, so it stays usable
    // after this method returns.
    tween::DelayedCall(burst, kBurstSeconds, [&burst] { Destroy(burst); });
}

void AiWorker::ActivateInGameStart() {
    gameObject().SetActive(true);
    // Home is taken again, since the worker may have been moved after creation.
    m_DefaultMovePosition = transform().position();
}

void AiWorker::StopAction() {
    EnterParkedState();
    // Sending it to its own position ends a walk in progress.
    if (gameObject().activeInHierarchy()) m_AiMover->SetMovePosition(transform().position());
}

void AiWorker::CheckForUpgrades() {
    if (!frame_.scope) return;
    // The controller may not have existed yet in OnCreate.
    if (!upgradeController) upgradeController = UpgradeController::Instance();
    if (!upgradeController) return;
    for (const UpgradeInfo& info : upgradeController->GetUpgradeInfos(*frame_.scope)) {
        const UpgradeType type = info.upgradeData.upgradeType;
        if (Takes(frame_.globalTypes, type)) ApplyUpgrade(type, info.appliedValue());
    }
}

void AiWorker::UpgradeWorker(const UpgradeData& data, int level) {
    if (!Takes(frame_.localTypes, data.upgradeType)) return;
    ApplyUpgrade(data.upgradeType, data.GetAppliedValueForLevel(level));
    if (m_LocalUpgradeWorkerUI) m_LocalUpgradeWorkerUI->UpdateLocalUpgradeUI(data.upgradeType, level);
}

void AiWorker::ApplyUpgrade(UpgradeType type, float value) {
    switch (type) {
        case UpgradeType::INCREASE_CARRY_CAPACITY:
            // The cast cuts the fraction off, so 3.9 gives a capacity of 3. Values replace the old
            // ones, so applying one twice does no harm.
            if (m_MedicineHolder) m_MedicineHolder->SetMaxMedicineCapacity(static_cast<int>(value));
            break;
        case UpgradeType::INCREASE_WALKSPEED:
            m_AiMover->SetWalkspeed(value);
            break;
        default:
            break;
    }
}

void AiWorker::EnableBuff() {
    if (frame_.rushHourWalk) m_AiMover->EnableBuffSpeed();
}

void AiWorker::DisableBuff() {
    if (frame_.rushHourWalk) m_AiMover->DisaleBuffSpeed();
}

bool AiWorker::MovoToTarget() {
    if (!m_Target) return true;
    if (m_AiMover->MovoToTarget(*m_Target, frame_.arrivalRadius)) {
        // Dropped on arrival, so a caller that wants to go on must set a new target; until then
        // each call returns true.
        m_Target = nullptr;
        return true;
    }
    return false;
}

void AiWorker::StandParked() {
    m_AiMover->AnimationMoveTransitionCancel();
}

void AiWorker::WalkHomeWhenIdle() {
    if (!m_Target) m_AiMover->SetMovePosition(m_DefaultMovePosition);
}

void AiWorker::Carry(Medicine& item) {
    m_MedicinePickUpSequence = m_MedicineHolder->AddMedicine(item);
    taking_ = true;
}

bool AiWorker::TakeEnded() {
    // After Carry, this is false while the tween runs, true on the first call after it ends, and
    // false again because taking_ is cleared.
    if (!taking_ || m_MedicinePickUpSequence.active()) return false;
    taking_ = false;
    m_MedicinePickUpSequence = Tween();
    return true;
}

bool AiWorker::Carrying() const {
    return m_MedicineHolder && !m_MedicineHolder->empty();
}

bool AiWorker::BinFirst(Trash& bin) {
    if (!m_MedicineHolder) return false;
    for (Medicine* item : m_MedicineHolder->ReturnMedicineList()) {
        if (!item) continue;
        // Taken off the stack before the bin gets it, and the loop ends at once, so the changed
        // list is not walked further.
        m_MedicineHolder->RemoveMedicineFromList(*item);
        bin.MoveMedicineToTrashBox(*item);
        return true;
    }
    return false;
}

bool AiWorker::Takes(const std::vector<UpgradeType>& types, UpgradeType type) {
    return std::ranges::find(types, type) != types.end();
}

SaveState AiSavingWorker::CaptureState() const {
    return {{"WorkerLevel", m_LevelWorker}, {"IsPurchared", m_IsPurcharedWorker}};
}

void AiSavingWorker::RestoreState(const SaveState& state) {
    // The keys must match those in CaptureState. The fields are set directly, so loading adds no
    // level and shows no burst.
    const int level = state.GetInt("WorkerLevel");
    const bool bought = state.GetBool("IsPurchared");
    m_LevelWorker = level;
    m_IsPurcharedWorker = bought;
}

void AiLabelledWorker::OnCreate() {
    // The base call keeps home and the upgrade controller set up. Without a label manager m_Label
    // stays null, which later uses check.
    AiSavingWorker::OnCreate();
    if (const Ref<LabelManager> labels = LabelManager::Instance()) {
        m_Label = labels->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    }
    if (m_Label) m_Label->transform().SetParent(*m_LabelPosition);
}

void AiLabelledWorker::KeepLabelOver() {
    if (m_Label) m_Label->transform().SetPosition(m_LabelPosition->position());
}

}  // namespace velmora
