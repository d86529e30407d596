#include "liveops/tasks/TaskManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "core/progression/UnlockableItem.h"
#include "liveops/tasks/Task.h"

namespace velmora {
namespace {

constexpr float kFirstLookDelay = 0.2f;

/// Restores the step's own record first: on a returning start the chain looks before the progression has restored
/// its steps, and would take bought ones for missing.
bool Bought(const Ref<UnlockableItem>& item) {
    if (!item) return true;
    if (IUnlock* step = item->step()) step->ActivateRestoreData();
    return item->bought();
}

}  // namespace

void TaskManager::OnCreate() {
    SingletonBase::OnCreate();
    if (Tunables().ActivateTaskManager == 0) gameObject().SetActive(false);
}

void TaskManager::OnEnable() {
    Listen(Task::m_ActivateTaskManager, &TaskManager::EnableTask);
    Listen(IUnlock::m_UnlockSecondPurchareAreas, [this](bool) {
        if (Idle()) EnableTask();
    });
}

bool TaskManager::Idle() const {
    return !current_ || (current_->IsUnlcokedArea() && !current_->gameObject().activeSelf());
}

void TaskManager::OnFirstFrame() {
    After(kFirstLookDelay, [this] { EnableTask(); });
}

void TaskManager::EnableTask() {
    for (const ProgressionTask& entry : m_TaskProgression.m_Task) {
        const UnlockableItem* item = entry.m_UnlockTask;
        Task* card = item ? dynamic_cast<Task*>(item->step().get()) : nullptr;
        if (!card) continue;
        card->ActivateRestoreData();
        // A card that cannot be done here (its upgrade station is switched off) is passed over like an unmet one.
        if (card->IsUnlcokedArea() || !card->CanBeDone() || !std::ranges::all_of(entry.m_NeedToBeUnlocked, Bought))
            continue;
        lastTaskIndex = entry.index;
        current_ = card;
        showing_.Stop();
        showing_ = StartRoutine(ShowWhenDue(card));
        return;
    }
}

Routine TaskManager::ShowWhenDue(Ref<Task> card) {
    co_await Until([] { return GameManager::Instance()->m_HowMuchObjectUnlocked >= kFromObjectsBought; });
    if (card) card->ActivatePurchare(0, false);
}

}  // namespace velmora
