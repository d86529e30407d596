#pragma once

#include <vector>

#include "core/progression/IUnlock.h"
#include "core/saving/ISaveable.h"
#include "core/upgrades/UpgradeData.h"
#include "engine/core/Component.h"
#include "patients/treatment/IPatientTreatment.h"
#include "production/items/MedicineType.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui
class CameraHolder;
class LocalUpgradesManager;
class ParticleSystem;
class UIButtonScaleAnim;
class UnlockableItem;

/// One card of the floor's chain of small goals. It counts the player's actions of its kind while it is shown, and
/// once its target is met it ticks itself off, hides, and lets the chain show the next. It pays only when its reward
/// is pressed, and only once.
class Task : public Component, public IUnlock, public ISaveable {
public:
    enum class TaskTypes {
        UnlockOneItem,
        UnlockMultipleItems,
        PlayerGiveMedicine,
        PlayerPutMedicineInStack,
        PlayerHealPatient,
        UpgradeAllWorkers,
        UpgradeWorker,
    };

    static constexpr const char* ISCOMPLETED = "IsCompleted";
    static constexpr const char* INDEX = "index";
    static constexpr const char* ISREWARDED = "IsRewarded";

    /// A card has finished and hidden: the chain moves on.
    static inline Event<> m_ActivateTaskManager;
    /// The guide line should be aimed again.
    static inline Event<> m_DrawPurcharePath;

    TaskTypes m_TaskType = TaskTypes::UnlockOneItem;
    /// The steps to buy.
    std::vector<Ref<UnlockableItem>> m_UnlockableItem;
    /// The items that count; one listed twice counts twice.
    std::vector<MedicineType> m_MedicineType;
    std::vector<PatientTreatmentType> m_PatientTreatmentType;
    /// For the upgrade kinds: where the upgrades are bought, for whom, and how many before the card counts.
    Ref<LocalUpgradesManager> m_LocalUpgradeManager;
    UpgradeScopeType m_WorkerType = UpgradeScopeType::NURSE;
    int m_NeedUpgradeWorkersCount = 0;
    int m_MaxPlayerInteractionSum = 1;
    int m_RewardCount = 0;

    // The card's view. The card itself is what pops in and out; its object only holds its place.
    Required<Transform> m_Card;
    Required<ui::Text> m_Text;
    Required<ui::Image> m_Slider;
    Required<ui::Text> m_RewardText;
    Required<GameObject> m_RewardLabel;
    Required<GameObject> m_CheckMark;
    Required<GameObject> m_CheckMarkBackground;
    Ref<ParticleSystem> m_CompletedTaskParticals;
    Ref<UIButtonScaleAnim> m_UiButtonScale;
    /// Where the reward's icons start.
    Required<Transform> m_CashSapwnPosition;
    /// What the help control shows, for the kinds that are not about buying steps.
    Ref<Transform> m_CameraMovingPosition;

    /// Whether the card can be done on this floor now: an upgrade card needs its station switched on.
    bool CanBeDone() const;

    bool IsUnlcokedArea() const override { return m_IsCompleted; }
    bool IsPurchareObjectActive() const override { return true; }
    void ActivatePurchare(int /*cost*/, bool /*onStart*/) override { LabelActivation(); }
    void ActivateRestoreData() override { Load(); }
    void UnlockObject() override {}
    void DebugUnlockObject() override {}

    int ReturnIndex() const { return m_Index; }
    bool IsShown() const { return m_Activated; }
    bool IsRewarded() const { return m_Rewarded; }

    void LabelActivation();
    void DisableLabel();
    /// The reward control: on a completed card, once, pays its reward and hides it.
    void GiveReward();
    void GiveMoneyReward();
    /// The help control: shows the camera what is to be done, and comes back.
    void CameraMove();

    bool CheckIsTaskCompleted() const { return m_IsCompleted; }
    bool IsAllUnlocked() const;
    void UpdateTextSlider();

    void UpdateUnlockableItemIndex();
    void UpdateUseMedicine(MedicineType kind);
    void UpdatePlayerPutMedicineInStackItemIndex(MedicineType kind);
    void UpdateHealPatient(PatientTreatmentType spot);
    void UpdateUpgradeMaxWorkerTask();
    void UpdateUpgradeWorkerTask();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    bool IsUpgradeKind() const;
    void ListenByKind();
    /// Adds one for each listed entry that equals the report, up to the target.
    template <class Kind>
    void CountReport(const std::vector<Kind>& listed, Kind reported);
    void SetUpgradeProgress(int index);
    void Complete();
    void HoldPress(bool held) const;
    void Recount();

    Ref<CameraHolder> m_CameraHolder;
    RoutineHandle m_HelptButtonActivated;
    int m_Index = 0;
    bool m_IsCompleted = false;
    bool m_Rewarded = false;
    bool m_Activated = false;
};

}  // namespace velmora
