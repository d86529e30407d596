#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"
#include "production/machines/IMachine.h"

namespace velmora {

class Animator;
class Label;
class MedicineMakingLabel;
class OutputHolder;
class RugPlane;
class UIBarTimer;

/// What the machine's model does when an ingredient of one kind has arrived. Either part may be left out.
struct MedicineAnimationList {
    MedicineType m_MedicineType;
    /// Stands for the ingredient inside the model.
    Ref<GameObject> m_MedicineObject;
    /// The trigger to set.
    std::string m_AnimationName;
};

/// What follows an ingredient's flight. Unless it starts the work, the triggered clip must ask for the start.
struct Arrival {
    bool showsObject = true;
    bool setsTrigger = true;
    bool startsWork = false;
};

namespace arrival {
inline constexpr Arrival kShowAndAnimate{};
inline constexpr Arrival kAnimate{.showsObject = false};
inline constexpr Arrival kShowAndStart{.setsTrigger = false, .startsWork = true};
inline constexpr Arrival kShowAnimateAndStart{.startsWork = true};
}  // namespace arrival

/// Who tells the output holder to produce. A relay may always do so as well.
enum class SpawnStart { Relay, WorkStart, TimerEnd };

namespace trigger {
inline constexpr std::string_view kNone;
inline constexpr std::string_view kStartWorking = "StartWorking";
inline constexpr std::string_view kEndWorking = "EndWorking";
inline constexpr std::string_view kIdle = "Idle";
}  // namespace trigger

/// The points in which one machine's cycle differs from another's.
struct MachineCycle {
    /// Flies to m_Ingridiant1MoveSpot while other kinds fly to m_Ingridiant2MoveSpot. None: all fly to the first.
    std::optional<MedicineType> firstSpotKind;
    Arrival arrival;
    /// A dispenser's pick-up point is hidden while the machine has enough of its kind.
    bool hidesDispensers = true;
    SpawnStart spawnStart = SpawnStart::Relay;
    /// Seconds that the machine stays busy after its bar has filled.
    float finishDelay = 0;
    /// The timer's end hides the objects that the arrivals showed.
    bool clearsIngredients = false;
    /// Set at the timer's end.
    std::string_view endTrigger = trigger::kEndWorking;
    /// Set when the holder offers its products.
    std::string_view idleTrigger = trigger::kIdle;
    /// An output emptied during the work re-opens the input only once the work is over.
    bool staysShutWhileWorking = false;
};

/// The cycle of every machine: it takes a recipe's ingredients one at a time, works behind a fill bar, fills its
/// output holder, and re-opens when the last product has been taken. It sits on the input spot, which it scales away
/// while shut. A subclass states its MachineCycle, and overrides a step only where that cannot say the difference.
class ProductionMachine : public Component, public IMachine {
public:
    Recipe m_IngridiantNeed;
    Required<RugPlane> m_RugPlane;
    Required<Collider> m_Collider;
    Required<Transform> m_Ingridiant1MoveSpot;
    Ref<Transform> m_Ingridiant2MoveSpot;
    Required<Transform> m_AiMovePosition;
    float m_WorkingTime = 5;
    Required<Animator> m_Animator;
    std::vector<MedicineAnimationList> m_MedicineAnimationList;
    Required<OutputHolder> m_MedicineSpawner;

    LabelEnum m_ReceptIngridiantLabelEnum{};
    Required<Transform> m_ReceptIngridiantLabelPosition;
    LabelEnum m_WorkingLabelEnum = LabelEnum::MachineWorkingLabel;
    Required<Transform> m_WorkingLabelPosition;

    bool IsNeededIngridiant(MedicineType kind) const override { return !m_IsGivingMedicine && Lacks(kind); }
    bool IsGivingIngridient(MedicineType kind) const override { return m_IsGivingMedicine && Lacks(kind); }
    void GiveIngridiant(Medicine& item) override;
    const Recipe* ReturnIngridientList() override { return &m_IngridiantNeed; }
    Transform& ReturnAiMovePosition() const override { return *m_AiMovePosition; }
    void ActivateRugPlane() override;
    void DiActivateRugPlane() override;

    /// Starts the work if the recipe is complete, and otherwise lets the next ingredient in. Answers whether this
    /// call started it: a request during a batch is ignored.
    bool StartMachineWorking();
    virtual bool CanMachineStartWorking() const;
    /// Has the holder produce: a batch or one item, as is its way. A holder that fills a batch does so once for each
    /// work start; a further request would refill what has been taken since.
    virtual void StartSpawnMedicine();
    /// Asks the input to re-open for a new batch. An open input ignores it, and so keeps what it was given.
    virtual void ActivateIngridiantSpot();

    bool busy() const { return m_IsGivingMedicine; }
    bool IsOpen() const { return open_; }
    bool working() const { return m_Working; }

protected:
    explicit ProductionMachine(const MachineCycle& cycle = {}) : cycle_(cycle) {}

    void OnCreate() override;
    void OnEnable() override;

    // The steps, in the order of a batch.
    virtual void SetUpLabels();
    virtual bool Lacks(MedicineType kind) const;
    /// Takes note of an ingredient as it is handed over: busy, counted, off the recipe card.
    virtual void Accept(MedicineType kind);
    virtual Transform& FlightTarget(MedicineType kind);
    /// The item has been counted and is about to fly in.
    virtual void BeforeFlight(Medicine& /*item*/) {}
    virtual void OnArrived(MedicineType kind) { Receive(kind, cycle_.arrival); }
    virtual void OnWorkStarted() {}
    /// The bar has filled; OnWorkEnded() follows after the cycle's finishDelay.
    virtual void OnBarFilled() {}
    virtual void OnWorkEnded() {}
    /// Opens the input and starts the recipe afresh.
    virtual void Reopen();

    // What the steps are made of.
    void Receive(MedicineType kind, const Arrival& arrival);
    void IncreaseIngridiantValue(Recipe& recipe, MedicineType kind);
    void ResetRecipe(Recipe& recipe);
    void ResetAnimationObject();
    void SetTrigger(std::string_view name);
    /// Shuts the input.
    virtual void DisableIngridiantSpot();
    /// Opens the input. Its volume follows `volumeDelay` seconds of real time later, if any are given.
    void OpenIngridiantSpot(float volumeDelay = 0);
    MedicineMakingLabel* TakeRecipeLabel(LabelEnum kind, const Transform& place);
    void ShowRecipeLabel();
    void HideRecipeLabel();

    static bool Lacks(const Recipe& recipe, MedicineType kind);

    /// From a give until the start request that finds more missing, or until the work is over.
    bool m_IsGivingMedicine = false;

private:
    Routine Work();
    void FinishWork();

    const MachineCycle cycle_;
    bool m_Working = false;
    /// From the work's start until the input opens again.
    bool batchUnderWay_ = false;
    bool open_ = true;
    bool reopenPending_ = false;
    /// From the work's start until the holder has been told to produce.
    bool spawnDue_ = false;
    bool endTriggerPending_ = false;
    bool m_IsActivateRugPlane = false;

    // None until the labels have been set up.
    Ref<MedicineMakingLabel> m_MedicineMakingLabel;
    Ref<Label> m_WorkingLabel;
    Ref<UIBarTimer> m_UIBarTimer;
};

}  // namespace velmora
