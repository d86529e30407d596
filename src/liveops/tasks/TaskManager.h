#pragma once

#include <vector>

#include "core/SingletonBase.h"

namespace velmora {

class Task;
class UnlockableItem;

/// One entry of the chain: a task card, and the steps that must all be bought before it may show.
struct ProgressionTask {
    Ref<UnlockableItem> m_UnlockTask;
    std::vector<Ref<UnlockableItem>> m_NeedToBeUnlocked;
    int index = 0;
};

struct TaskProgression {
    std::vector<ProgressionTask> m_Task;
};

/// Walks the floor's chain of task cards: it shows the first card that is not done and whose steps are bought, and
/// looks again whenever a card finishes, and while none is on show whenever a step is bought, so that a chain that
/// found nothing open goes on once something opens. Off unless the tunables switch tasks on.
class TaskManager : public SingletonBase<TaskManager> {
public:
    /// The chain shows no card before this many objects are bought.
    static constexpr int kFromObjectsBought = 5;

    TaskProgression m_TaskProgression;

    int ReturnLastTaskIndex() const { return lastTaskIndex; }
    bool IsTaskUnlockedIndex(int index) const { return index - 1 < lastTaskIndex; }

    void EnableTask();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    Routine ShowWhenDue(Ref<Task> card);
    /// No card is on show or on its way.
    bool Idle() const;

    int lastTaskIndex = 0;
    Ref<Task> current_;
    RoutineHandle showing_;
};

}  // namespace velmora
