/*
 * Runs one goal card from its listeners through its count to its tick and its reward. The handlers
 * for the card's kind move m_Index, redraw the bar and save; reaching the target sets
 * m_IsCompleted and starts the hiding sequence. Hiding and paying both end by raising
 * m_ActivateTaskManager and switching the object off. Showing, hiding and paying all animate the
 * same m_Card, so each first kills the tweens still running on it.
 */
#include "liveops/tasks/Task.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/progression/ProgressionLevels.h"
#include "core/progression/UnlockableItem.h"
#include "core/unlock/UnclokArea.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "patients/amenities/ToilerPaperDrop.h"
#include "patients/emergency/firstaid/TreatDiagnozeZonePatient.h"
#include "presentation/audio/Sounds.h"
#include "presentation/cosmetic/UIButtonScaleAnim.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "presentation/guidance/HelpButton.h"
#include "production/drop/DropIgridiantsIntoMachine.h"
#include "production/drop/GiveMedicineToPacientAtBad.h"
#include "production/pickup/MedicinePickUp.h"
#include "production/player/CameraHolder.h"

namespace velmora {
namespace {

constexpr float kFillSeconds = 0.25f;
/// The card rises into its place from this far below, in HUD units.
constexpr float kRiseFrom = 60;
// The card overshoots to 1.2 times its size before it settles at 1.
constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kSettleDelay = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kCheckDelay = 0.5f;
constexpr float kCheckSeconds = 0.25f;
constexpr float kShrinkDelay = 0.75f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kRewardPopSeconds = 0.35f;
constexpr float kRewardPayDelay = 0.2f;

}  // namespace

void Task::OnCreate() {
    m_CameraHolder = FindObject<CameraHolder>();
}

void Task::OnEnable() {
    ListenByKind();
    if (IsUpgradeKind()) {
        GameManager::Instance()->m_UpgradeTask = true;
        m_DrawPurcharePath.Raise();
    }
}

void Task::OnDisable() {
    if (IsUpgradeKind()) m_DrawPurcharePath.Raise();
}

void Task::ListenByKind() {
    switch (m_TaskType) {
        case TaskTypes::UnlockOneItem:
        case TaskTypes::UnlockMultipleItems:
            Listen(UnclokArea::m_CheckTaskUnlockObject, &Task::UpdateUnlockableItemIndex);
            Listen(DropIgridiantsIntoMachine::m_CheckMedicineMakingTask, &Task::UpdateUnlockableItemIndex);
            return;
        case TaskTypes::PlayerGiveMedicine:
            Listen(GiveMedicineToPacientAtBad::m_CheckTaskGiveMedicineToPatient, &Task::UpdateUseMedicine);
            Listen(TreatDiagnozeZonePatient::m_CheckTaskHealPatient, &Task::UpdateUseMedicine);
            Listen(ToilerPaperDrop::m_CheckTaskHealPatient, &Task::UpdateUseMedicine);
            return;
        case TaskTypes::PlayerPutMedicineInStack:
            Listen(MedicinePickUp::m_CheckDropIntoTableTask, &Task::UpdatePlayerPutMedicineInStackItemIndex);
            return;
        case TaskTypes::PlayerHealPatient:
            Listen(GiveMedicineToPacientAtBad::m_CheckTaskHealPatient, &Task::UpdateHealPatient);
            return;
        case TaskTypes::UpgradeAllWorkers:
            // An upgrade card without its station subscribes to nothing, so no report can move its
            // count.
            if (m_LocalUpgradeManager) Listen(m_LocalUpgradeManager->m_Task, &Task::UpdateUpgradeMaxWorkerTask);
            return;
        case TaskTypes::UpgradeWorker:
            if (!m_LocalUpgradeManager) return;
            // The station is told which worker this card is about before the card starts to listen
            // to it.
            m_LocalUpgradeManager->SetTaskWorkerType(m_WorkerType);
            Listen(m_LocalUpgradeManager->m_Task, &Task::UpdateUpgradeWorkerTask);
            return;
    }
}

void Task::OnFirstFrame() {
    m_RewardText->SetText(fmt::format("+{}", m_RewardCount));
    for (const Ref<UnlockableItem>& item : m_UnlockableItem) {
        if (item && item->step()) item->step()->ActivateRestoreData();
    }
    UpdateTextSlider();
}

bool Task::IsUpgradeKind() const {
    return m_TaskType == TaskTypes::UpgradeAllWorkers || m_TaskType == TaskTypes::UpgradeWorker;
}

// Counting.

bool Task::IsAllUnlocked() const {
    // An empty entry passes as bought here, though the count in UpdateUnlockableItemIndex leaves
    // it out.
    return std::ranges::all_of(m_UnlockableItem,
                               [](const Ref<UnlockableItem>& item) { return !item || item->bought(); });
}

void Task::UpdateTextSlider() {
    // Keeps the division below from dividing by zero: with a target of 0 the bar divides by 1,
    // while the text still shows the target as set.
    const int target = std::max(1, m_MaxPlayerInteractionSum);
    m_Text->SetText(fmt::format("{}/{}", m_Index, m_MaxPlayerInteractionSum));
    tween::Fill(*m_Slider, static_cast<float>(m_Index) / static_cast<float>(target), kFillSeconds)
        .SetEase(Ease::OutSine);
}

void Task::UpdateUnlockableItemIndex() {
    if (m_IsCompleted) return;
    const auto total = static_cast<int>(std::ranges::count_if(
        m_UnlockableItem, [](const Ref<UnlockableItem>& item) { return item && item->bought(); }));
    // The total is counted afresh, so a repeated report adds nothing and the count never falls.
    // With 2 of 3 steps bought and m_Index at 1, it becomes 2 and the card stays open.
    if (total > m_Index) {
        m_Index = total;
        UpdateTextSlider();
        Save();
    }
    // Also when the count was restored complete: a quit may have come between the last purchase and the tick.
    if (IsAllUnlocked()) Complete();
}

template <class Kind>
void Task::CountReport(const std::vector<Kind>& listed, Kind reported) {
    if (m_Index >= m_MaxPlayerInteractionSum) return;
    for (const Kind entry : listed) {
        // Complete() sets this inside the loop, so leftover entries cannot pass the target. With A
        // listed twice, a target of 3 and m_Index at 2, a report of A makes 3 and the second A
        // ends the loop.
        if (m_IsCompleted) return;
        if (entry != reported) continue;
        ++m_Index;
        UpdateTextSlider();
        Save();
        if (m_Index >= m_MaxPlayerInteractionSum) Complete();
    }
}

void Task::UpdateUseMedicine(MedicineType kind) {
    CountReport(m_MedicineType, kind);
}

void Task::UpdatePlayerPutMedicineInStackItemIndex(MedicineType kind) {
    CountReport(m_MedicineType, kind);
}

void Task::UpdateHealPatient(PatientTreatmentType spot) {
    CountReport(m_PatientTreatmentType, spot);
}

bool Task::CanBeDone() const {
    if (!IsUpgradeKind()) return true;
    return m_LocalUpgradeManager && m_LocalUpgradeManager->gameObject().activeInHierarchy();
}

void Task::UpdateUpgradeMaxWorkerTask() {
    if (!m_LocalUpgradeManager) return;
    // The needed count is the total level at which the card is full, and the target says how many
    // of the last levels the bar shows. With a target of 3, 10 needed and 8 reached, the index is
    // 3 + 8 - 10 = 1.
    SetUpgradeProgress(m_MaxPlayerInteractionSum + m_LocalUpgradeManager->ReturnLevelCount() -
                       m_NeedUpgradeWorkersCount);
}

void Task::UpdateUpgradeWorkerTask() {
    if (!m_LocalUpgradeManager) return;
    // Here the needed count is the starting point instead: with 2 needed and an answer of 4 the
    // index is 2, and a target of 3 is met at 5.
    SetUpgradeProgress(m_LocalUpgradeManager->CheckIsTaskCompleted(m_WorkerType) - m_NeedUpgradeWorkersCount);
}

void Task::SetUpgradeProgress(int index) {
    if (m_IsCompleted || m_Index == m_MaxPlayerInteractionSum) return;
    // Upgrades bought before the card counted neither below nothing nor past its target.
    m_Index = std::clamp(index, 0, m_MaxPlayerInteractionSum);
    UpdateTextSlider();
    Save();
    if (m_Index < m_MaxPlayerInteractionSum) return;
    // This flag and m_IsCompleted change before the event is raised, so a listener that reads them
    // finds the card already done.
    GameManager::Instance()->m_UpgradeTask = false;
    m_IsCompleted = true;
    m_DrawPurcharePath.Raise();
    DisableLabel();
    Save();
}

void Task::Complete() {
    m_IsCompleted = true;
    DisableLabel();
    // Saved at once and not after the hiding sequence, so a quit during the animation keeps the
    // completion.
    Save();
}

// Only buying and upgrading can be counted again from what is owned now. The other kinds live on
// single reports, so they keep their saved count.
void Task::Recount() {
    switch (m_TaskType) {
        case TaskTypes::UnlockOneItem:
        case TaskTypes::UnlockMultipleItems:
            return UpdateUnlockableItemIndex();
        case TaskTypes::UpgradeAllWorkers:
            return UpdateUpgradeMaxWorkerTask();
        case TaskTypes::UpgradeWorker:
            return UpdateUpgradeWorkerTask();
        default:
            return;
    }
}

// Showing and hiding.

void Task::HoldPress(bool held) const {
    if (m_UiButtonScale) m_UiButtonScale->m_DisableUiButtonScaleAnim = held;
}

void Task::LabelActivation() {
    if (m_Activated) return;
    m_Activated = true;
    HoldPress(true);
    Transform& card = *m_Card;
    // A hiding sequence left running would reach its last callback and switch off the card that is
    // now being shown.
    tween::Kill(card);
    card.SetLocalScale(0);
    card.SetLocalPosition({0, -kRiseFrom, 0});
    m_CheckMark->SetActive(false);
    m_CheckMarkBackground->SetActive(false);
    m_RewardLabel->SetActive(true);
    // Switched on only after the scale is 0, so the card is not seen at full size before it rises.
    gameObject().SetActive(true);
    The::Sounds().labelShow.Play3D(card.position());
    tween::Sequence(card)
        .Append(tween::Scale(card, kSwell, kSwellSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kSettleDelay)
        .Append(tween::LocalMove(card, kZero, kSettleSeconds).SetEase(Ease::OutSine))
        .Join(tween::Scale(card, 1, kSettleSeconds).SetEase(Ease::OutSine))
        .AppendCallback([this] {
            // Runs once the card has settled, after 0.5 + 0.2 + 0.5 = 1.2 seconds, and takes in
            // steps or upgrades bought before the card was shown. A goal that is already met can
            // complete here.
            Recount();
            UpdateTextSlider();
            HoldPress(false);
        });
}

void Task::DisableLabel() {
    if (!m_Activated) return;
    HoldPress(true);
    // Cleared before the animation starts, so a second call while it plays returns at the check
    // above and does not restart it.
    m_Activated = false;
    Transform& card = *m_Card;
    tween::Kill(card);
    The::Sounds().labelHide.Play3D(card.position());
    GameObject& check = *m_CheckMark;
    // The chain hears of the finished card only after 0.5 + 0.25 + 0.75 + 0.3 = 1.8 seconds, when
    // it has shrunk away.
    tween::Sequence(card)
        .AppendInterval(kCheckDelay)
        .AppendCallback([this, &check] {
            m_CheckMarkBackground->SetActive(true);
            check.SetLocalScale(0);
            check.SetActive(true);
            if (m_CompletedTaskParticals) m_CompletedTaskParticals->Play();
        })
        .Append(tween::Scale(check, 1, kCheckSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kShrinkDelay)
        .Append(tween::Scale(card, 0, kShrinkSeconds).SetEase(Ease::InBack))
        .AppendCallback([this] {
            // TaskManager::EnableTask reloads each card's record before testing it, so completion
            // has to be saved before this event for the chain to pass this card over.
            m_ActivateTaskManager.Raise();
            gameObject().SetActive(false);
        })
        .SetRealTime();
}

void Task::GiveReward() {
    // Only a finished card pays, and only once, whatever presses it.
    if (!m_IsCompleted || m_Rewarded) return;
    // Marked and saved before the money is granted 0.2 seconds later, so a quit in between cannot
    // lead to a second payment.
    m_Rewarded = true;
    Save();
    HoldPress(true);
    Transform& card = *m_Card;
    // Also stops a hiding sequence still under way, together with its chain event; the sequence
    // below raises that event itself at its end.
    tween::Kill(card);
    GameObject& reward = *m_RewardLabel;
    reward.SetLocalScale(0);
    reward.SetActive(true);
    tween::Scale(reward, 1, kRewardPopSeconds).SetEase(Ease::OutBack);
    tween::Sequence(card)
        .AppendInterval(kRewardPayDelay)
        .AppendCallback([this] { GiveMoneyReward(); })
        .AppendInterval(kShrinkDelay)
        .Append(tween::Scale(card, 0, kShrinkSeconds).SetEase(Ease::InBack))
        .AppendCallback([this] {
            m_ActivateTaskManager.Raise();
            gameObject().SetActive(false);
        });
}

void Task::GiveMoneyReward() {
    CashUISpawner::Instance()->GrantReward(m_RewardCount, {.fromHud = m_CashSapwnPosition, .radius = 1});
}

void Task::CameraMove() {
    CameraHolder* camera = m_CameraHolder;
    // A press is ignored while an earlier tour runs or the camera is not following, so two tours
    // from this card cannot overlap.
    if (m_HelptButtonActivated.running() || !camera || !camera->following()) return;
    Ref<Transform> target = m_CameraMovingPosition;
    if (m_TaskType == TaskTypes::UnlockOneItem || m_TaskType == TaskTypes::UnlockMultipleItems) {
        // For the buying kinds the target comes from the game's current progression, not from
        // m_CameraMovingPosition, and there is no tour when that step is missing or already
        // unlocked.
        const ProgressionObject& next = GameManager::Instance()->ReturnHelperButtonLastProgression();
        if (!next.m_IUnlock || next.m_IUnlock->IsUnlcokedArea()) return;
        target = next.m_UnlockTransform;
    }
    if (!target) return;
    // On the game state, which outlives the card: a tour that ended with the card would leave the joystick off.
    m_HelptButtonActivated = GameManager::Instance()->StartRoutine(HelpButton::Fly(camera, target));
}

// The record.

SaveState Task::CaptureState() const {
    return {{ISCOMPLETED, m_IsCompleted}, {INDEX, m_Index}, {ISREWARDED, m_Rewarded}};
}

void Task::RestoreState(const SaveState& state) {
    const bool completed = state.GetBool(ISCOMPLETED);
    const int index = state.GetInt(INDEX);
    // A record without this key reads as not yet paid.
    const bool rewarded = state.GetBool(ISREWARDED, false);
    m_IsCompleted = completed;
    // A negative stored count is raised to 0.
    m_Index = std::max(0, index);
    m_Rewarded = rewarded;
}

}  // namespace velmora
