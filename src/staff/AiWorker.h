#pragma once

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/saving/ISaveable.h"
#include "core/upgrades/ILocalUpgrade.h"
#include "core/upgrades/IUpgradeable.h"
#include "core/upgrades/IWorkerStats.h"
#include "core/upgrades/UpgradeData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "liveops/ISirenaBuff.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class AiMover;
class Animator;
class Label;
class LocalUpgradeWorkerUI;
class Medicine;
class MedicineHolder;
class Trash;
class UpgradeController;

/// What sets one kind of worker apart within the common frame.
struct WorkerFrame {
    /// The global upgrade scope; none for a worker that takes no global upgrades.
    std::optional<UpgradeScopeType> scope;
    /// The upgrade kinds the worker applies, from the global controller and from its floor's station.
    std::vector<UpgradeType> globalTypes;
    std::vector<UpgradeType> localTypes;
    /// A burst over the worker when hiring switches it on.
    bool unlockBurst = true;
    /// Rush hour makes it walk faster.
    bool rushHourWalk = true;
    /// How near a target counts as reached.
    float arrivalRadius = 0.5f;
};

/// A hired hospital worker: hiring and restoring, upgrades, rush hour, its home, and its carrying. Each worker
/// runs its own state machine on top.
class AiWorker : public Component, public IWorkerStats, public ILocalUpgrade, public IUpgradeable, public ISirenaBuff {
public:
    int m_LevelWorker = 0;
    bool m_IsPurcharedWorker = false;
    /// Shown 0.832 above the worker for a second when hiring switches it on.
    Prefab m_UnlockParticals;
    Ref<LocalUpgradeWorkerUI> m_LocalUpgradeWorkerUI;
    Ref<Animator> m_Animator;
    Required<AiMover> m_AiMover;
    /// None for a worker that carries nothing.
    Ref<MedicineHolder> m_MedicineHolder;

    void Upgrade() override;
    void ActivateInGameStart() override;
    /// Parks the worker for good.
    void StopAction();
    void CheckForUpgrades() override;
    void UpgradeWorker(const UpgradeData& data, int level) override;
    void EnableBuff() override;
    void DisableBuff() override;

    const Vec3& home() const { return m_DefaultMovePosition; }
    const WorkerFrame& frame() const { return frame_; }
    /// Whose cards it reads, where the floor chooses: a worker kind that serves more than one kind of room.
    void SetUpgradeScope(UpgradeScopeType scope) { frame_.scope = scope; }

protected:
    explicit AiWorker(WorkerFrame frame) : frame_(std::move(frame)) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    /// Switches the state machine to its parked state.
    virtual void EnterParkedState() = 0;
    /// Applies one upgrade value of a kind the worker takes. The base applies carry capacity and walk speed.
    virtual void ApplyUpgrade(UpgradeType type, float value);

    /// One step of the worker's state machine: `handlers` holds the handler of each state, in the states' order,
    /// StandParked for the parked one. A state past the end of the list does nothing.
    template <class Worker, class State>
    void RunState(Worker& worker, State state,
                  std::type_identity_t<std::initializer_list<void (Worker::*)()>> handlers) {
        const auto index = static_cast<std::size_t>(state);
        if (index < handlers.size()) (worker.*handlers.begin()[index])();
    }
    /// Stands still, in the parked state.
    void StandParked();

    /// A scene reference that is set, not destroyed, and on.
    static bool Active(const Component* component) { return component && component->gameObject().activeInHierarchy(); }
    /// One step towards the target; true when there is none or it is reached, and then the target is dropped.
    bool MovoToTarget();
    /// Walks home while there is no target.
    void WalkHomeWhenIdle();
    /// The burst of a new hire, for a worker that switches itself on in its own time.
    void ShowUnlockBurst();

    /// Puts the item on the carry stack and waits for the hand-over to end.
    void Carry(Medicine& item);
    /// A take is in flight.
    bool IsTaking() const { return taking_ && m_MedicinePickUpSequence.active(); }
    /// True once, on the first call after a take has ended.
    bool TakeEnded();
    bool Carrying() const;
    /// Throws the lowest carried item into the bin; false when nothing is carried.
    bool BinFirst(Trash& bin);

    Ref<UpgradeController> upgradeController;
    Ref<Transform> m_Target;
    Vec3 m_DefaultMovePosition = kZero;
    Tween m_MedicinePickUpSequence;

private:
    static bool Takes(const std::vector<UpgradeType>& types, UpgradeType type);

    WorkerFrame frame_;
    bool taking_ = false;
};

/// A worker whose hiring is kept in the save.
class AiSavingWorker : public AiWorker, public ISaveable {
public:
    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

protected:
    using AiWorker::AiWorker;
};

/// A saved worker with a label of its own that it carries over its head, shown while it asks for something.
class AiLabelledWorker : public AiSavingWorker {
public:
    LabelEnum m_LabelEnum;
    Required<Transform> m_LabelPosition;

    const Label* label() const { return m_Label; }

protected:
    AiLabelledWorker(WorkerFrame frame, LabelEnum label) : AiSavingWorker(std::move(frame)), m_LabelEnum(label) {}

    /// Takes a hidden label of its kind and hangs it from the label point.
    void OnCreate() override;
    /// Puts the label back over the label point; once a frame.
    void KeepLabelOver();

    Ref<Label> m_Label;
};

}  // namespace velmora
