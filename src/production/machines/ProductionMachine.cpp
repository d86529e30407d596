/*
 * Runs a machine through its round: ingredients are counted and fly in, a complete recipe lets the
 * work start, the output holder produces, and the input spot opens again. StartMachineWorking()
 * launches the Work() routine, which ends in FinishWork(), while cycle_ decides when the products
 * spawn and which steps surround the end. Calls arrive from carriers, clip events and the output
 * holder in no fixed order, so open_, batchUnderWay_, m_Working and spawnDue_ record how far the
 * round has come.
 */
#include "production/machines/ProductionMachine.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/RugPlane.h"
#include "presentation/widgets/UIBarTimer.h"
#include "production/machines/MedicineMakingLabel.h"
#include "production/machines/holders/OutputHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"

namespace velmora {
namespace {

constexpr float kLabelDelay = 1;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void ProductionMachine::OnCreate() {
    // Until this delay is over the label pointers are unset, which is one reason why their users
    // test them first.
    After(kLabelDelay, [this] { SetUpLabels(); });
}

void ProductionMachine::OnEnable() {
    Listen(m_MedicineSpawner->m_ActivateIngridiantSpot, &ProductionMachine::ActivateIngridiantSpot);
    Listen(m_MedicineSpawner->m_EndSpawnMedicine, [this] { SetTrigger(cycle_.idleTrigger); });
}

// The machine may already have been fed, or be at work.
void ProductionMachine::SetUpLabels() {
    m_MedicineMakingLabel = TakeRecipeLabel(m_ReceptIngridiantLabelEnum, *m_ReceptIngridiantLabelPosition);
    // The card shows what is still missing, so it may come up after the first ingredients.
    if (open_ && !CanMachineStartWorking()) ShowRecipeLabel();

    m_WorkingLabel = LabelManager::Instance()->ReturnHiddenLabel(m_WorkingLabelEnum, *m_WorkingLabelPosition);
    if (!m_WorkingLabel) return;
    m_UIBarTimer = m_WorkingLabel->GetComponent<UIBarTimer>();
    // Work that began before the labels existed could not show this one, so it is shown late.
    if (m_Working) m_WorkingLabel->LabelActivation(*m_WorkingLabelPosition);
}

bool ProductionMachine::Lacks(MedicineType kind) const {
    return Lacks(m_IngridiantNeed, kind);
}

bool ProductionMachine::Lacks(const Recipe& recipe, MedicineType kind) {
    return std::ranges::any_of(
        recipe, [kind](const IgridiantNeeded& entry) { return entry.m_IngridiantType == kind && !entry.IsComplete(); });
}

void ProductionMachine::GiveIngridiant(Medicine& item) {
    const MedicineType kind = item.m_MedicineType;
    Transform& body = item.transform();
    tween::Kill(body);
    // Off its parent, the item no longer moves with whatever carried it while it flies.
    body.SetParent(nullptr);
    // Counted at hand-over, not on landing: during the flight Lacks() already sees the item, so a
    // second carrier is not asked for the same one.
    Accept(kind);
    BeforeFlight(item);

    const Transform& target = FlightTarget(kind);
    tween::Sequence(*this)
        .Append(tween::Move(body, target.position(), kFlightSeconds).SetEase(Ease::OutSine))
        .Join(tween::Rotate(body, target.rotation(), kFlightSeconds).SetEase(Ease::OutSine))
        .OnComplete([this, &item, kind] {
            // Switching the item off also frees it for the pooler's next take of its kind.
            item.gameObject().SetActive(false);
            OnArrived(kind);
        });
}

void ProductionMachine::Accept(MedicineType kind) {
    m_IsGivingMedicine = true;
    IncreaseIngridiantValue(m_IngridiantNeed, kind);
    if (m_MedicineMakingLabel) m_MedicineMakingLabel->UpdateIngridiantRecept(m_IngridiantNeed);
}

void ProductionMachine::IncreaseIngridiantValue(Recipe& recipe, MedicineType kind) {
    const auto entry = std::ranges::find(recipe, kind, &IgridiantNeeded::m_IngridiantType);
    if (entry == recipe.end()) return;
    // The sum must not pass the need. IsComplete() tests for equality, so 3 received of 2 needed
    // would count as incomplete, and the work could not start.
    ++entry->m_IngridiantSum;
    if (entry->IsComplete() && cycle_.hidesDispensers && entry->m_MedicinePIckUpPosition) {
        entry->m_MedicinePIckUpPosition->DisableRugPlaneHolder();
    }
}

Transform& ProductionMachine::FlightTarget(MedicineType kind) {
    // Without a firstSpotKind every kind flies to the first spot. With it set to Pill, a Pill goes
    // to the first spot and a Bandage to the second.
    return cycle_.firstSpotKind.value_or(kind) == kind ? *m_Ingridiant1MoveSpot : *m_Ingridiant2MoveSpot;
}

void ProductionMachine::Receive(MedicineType kind, const Arrival& arrival) {
    const auto entry = std::ranges::find(m_MedicineAnimationList, kind, &MedicineAnimationList::m_MedicineType);
    if (entry != m_MedicineAnimationList.end()) {
        if (arrival.showsObject && entry->m_MedicineObject) entry->m_MedicineObject->SetActive(true);
        if (arrival.setsTrigger) SetTrigger(entry->m_AnimationName);
    }
    if (arrival.startsWork) StartMachineWorking();
}

bool ProductionMachine::CanMachineStartWorking() const {
    return std::ranges::all_of(m_IngridiantNeed, &IgridiantNeeded::IsComplete);
}

bool ProductionMachine::StartMachineWorking() {
    // m_Working alone is not enough: the recipe stays full after the work ends, and a repeated
    // clip event would start a second batch from it. batchUnderWay_ blocks that until the spot
    // opens again.
    if (batchUnderWay_ || m_Working) return false;
    if (!CanMachineStartWorking()) {
        m_IsGivingMedicine = false;
        return false;
    }

    // spawnDue_ has to be set before the WorkStart case below calls StartSpawnMedicine(), which
    // may otherwise return without producing.
    batchUnderWay_ = m_Working = spawnDue_ = true;
    if (m_WorkingLabel) m_WorkingLabel->LabelActivation(*m_WorkingLabelPosition);
    SetTrigger(trigger::kStartWorking);
    DisableIngridiantSpot();
    OnWorkStarted();
    StartRoutine(Work());
    if (cycle_.spawnStart == SpawnStart::WorkStart) StartSpawnMedicine();
    return true;
}

Routine ProductionMachine::Work() {
    // The work time is read afresh each frame: an upgrade shortens the running batch too.
    float elapsed = 0;
    do {
        // With 4 of 10 seconds gone the bar stands at 0.4. The test for zero keeps a work time of
        // 0 from giving 0 / 0 on the first pass.
        if (m_UIBarTimer) m_UIBarTimer->IncreaseTimerFillAmount(elapsed > 0 ? elapsed / m_WorkingTime : 0);
        co_await NextFrame();
        elapsed += Time::delta();
    } while (elapsed < m_WorkingTime);

    if (m_UIBarTimer) m_UIBarTimer->ResetFillAmountImage();
    if (m_WorkingLabel) m_WorkingLabel->DisableLabel();
    OnBarFilled();
    if (cycle_.finishDelay > 0) co_await Seconds(cycle_.finishDelay);
    FinishWork();
}

void ProductionMachine::FinishWork() {
    // Cleared before the reopening at the end, since ActivateIngridiantSpot() would otherwise find
    // the machine working and could postpone itself again.
    m_Working = m_IsGivingMedicine = false;
    if (cycle_.spawnStart == SpawnStart::TimerEnd) StartSpawnMedicine();
    if (cycle_.clearsIngredients) ResetAnimationObject();
    // A work shortened by an upgrade ends before its clip has asked for the products; leaving the clip now would
    // lose them, so the end waits for that request.
    if (spawnDue_ && cycle_.spawnStart == SpawnStart::Relay && !m_MedicineSpawner->fillsOneItem()) {
        endTriggerPending_ = true;
    } else {
        SetTrigger(cycle_.endTrigger);
    }
    OnWorkEnded();
    // The postponed request is used up either way. If the holder has products by now, the spot
    // stays shut until the holder's event asks again.
    if (std::exchange(reopenPending_, false) && m_MedicineSpawner->empty()) ActivateIngridiantSpot();
}

void ProductionMachine::StartSpawnMedicine() {
    // Taking the flag limits a batch to one request, however often the clip repeats its event. A
    // holder that fills one item is exempt and receives every call.
    const bool due = std::exchange(spawnDue_, false);
    if (!due && !m_MedicineSpawner->fillsOneItem()) return;
    m_MedicineSpawner->StartSpawnMedicine();
    if (std::exchange(endTriggerPending_, false)) SetTrigger(cycle_.endTrigger);
}

void ProductionMachine::ActivateIngridiantSpot() {
    // An open spot may be partly fed, and reopening it would reset those counts.
    if (open_) return;
    if (m_Working && cycle_.staysShutWhileWorking) {
        reopenPending_ = true;
        return;
    }
    Reopen();
}

void ProductionMachine::Reopen() {
    OpenIngridiantSpot();
    ResetRecipe(m_IngridiantNeed);
    ShowRecipeLabel();
}

void ProductionMachine::ResetRecipe(Recipe& recipe) {
    for (IgridiantNeeded& entry : recipe) {
        entry.m_IngridiantSum = 0;
        if (cycle_.hidesDispensers && entry.m_MedicinePIckUpPosition) {
            entry.m_MedicinePIckUpPosition->ActivateRugPlaneHolder();
        }
    }
}

// The spot shrinks but stays active, because the machine itself lives on it.
void ProductionMachine::DisableIngridiantSpot() {
    // The exchange lets only the first call through, so a repeated one does not restart the
    // shrinking.
    if (!std::exchange(open_, false)) return;
    tween::Kill(transform());
    m_Collider->SetEnabled(false);
    tween::Scale(transform(), 0, kPopSeconds).SetEase(Ease::InBack);
}

void ProductionMachine::OpenIngridiantSpot(float volumeDelay) {
    open_ = true;
    batchUnderWay_ = false;
    tween::Kill(transform());
    tween::Scale(transform(), 1, kPopSeconds).SetEase(Ease::OutBack);
    if (volumeDelay == 0) return m_Collider->SetEnabled(true);
    // A worker needs no volume to feed the machine, and may have shut it again by then.
    After(volumeDelay, [this] { m_Collider->SetEnabled(open_); });
}

void ProductionMachine::ResetAnimationObject() {
    for (const MedicineAnimationList& entry : m_MedicineAnimationList) {
        if (entry.m_MedicineObject) entry.m_MedicineObject->SetActive(false);
    }
}

void ProductionMachine::SetTrigger(std::string_view name) {
    // An empty name stands for no trigger, so a step of the cycle can go without one.
    if (!name.empty()) m_Animator->SetTrigger(name);
}

MedicineMakingLabel* ProductionMachine::TakeRecipeLabel(LabelEnum kind, const Transform& place) {
    Label* label = LabelManager::Instance()->ReturnHiddenLabel(kind, place);
    return label ? label->GetComponent<MedicineMakingLabel>() : nullptr;
}

void ProductionMachine::ShowRecipeLabel() {
    if (m_MedicineMakingLabel) m_MedicineMakingLabel->ActivateLabel(m_IngridiantNeed, *m_ReceptIngridiantLabelPosition);
}

void ProductionMachine::HideRecipeLabel() {
    if (m_MedicineMakingLabel) m_MedicineMakingLabel->DisableLabel();
}

void ProductionMachine::ActivateRugPlane() {
    // The flag passes on changes only: a second activation in a row does not reach the rug plane.
    if (!std::exchange(m_IsActivateRugPlane, true)) m_RugPlane->ActivateRugPlane();
}

void ProductionMachine::DiActivateRugPlane() {
    if (std::exchange(m_IsActivateRugPlane, false)) m_RugPlane->DiActivateRugPlane();
}

}  // namespace velmora
