#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/progression/GameProgressionManager.h"
#include "core/progression/SavedStep.h"
#include "core/progression/StepRewards.h"
#include "core/progression/UnlockableItem.h"
#include "engine/core/GameObject.h"
#include "presentation/labels/AreaLock.h"

namespace velmora {

/// A step with a record, as crates and rooms have. The test buys it; the progression offers and applies it.
class FakeStep : public SavedStep {
public:
    /// How often the bought state was put in place silently.
    int applied = 0;
    /// The offers made, as (price, on start).
    std::vector<std::pair<int, bool>> offers;
    /// Announces itself when applied, as a restored open room does.
    bool announcesWhenApplied = false;

    bool IsPurchareObjectActive() const override { return !offers.empty(); }
    void ActivatePurchare(int cost, bool onStart) override { offers.emplace_back(cost, onStart); }
    void DebugUnlockObject() override { Save(); }

    /// The player's purchase: its stars and record, then the completion that moves the progression on.
    void Buy() {
        Pay();
        m_UnlockSecondPurchareAreas.Raise(false);
    }
    /// A purchase cut short by a quit: the record and the stars are saved, and the completion never comes.
    void Pay() {
        MarkBought();
        Save();
        if (GetComponent<UnlockableItem>()->m_GiveStars) StepRewards::GrantStars(transform());
    }

private:
    void ApplyBought() override {
        ++applied;
        if (announcesWhenApplied) m_UnlockSecondPurchareAreas.Raise(true);
    }
};

/// One row of a step table: a starred cash pad unless it says otherwise.
struct Row {
    int cost = 100;
    ProgressionTags tag = ProgressionTags::PurchareObject;
    bool starred = true;
    /// Places on the floor, from 0.
    std::vector<int> needs{};
    /// Announces itself when applied, as a restored open room does.
    bool announces = false;
    /// Adds another kind of step to the row's object, in place of a FakeStep.
    std::function<void(GameObject&)> make{};
};

/// A free step that gives no stars.
inline Row Free(ProgressionTags tag, std::vector<int> needs = {}) {
    return {.cost = 0, .tag = tag, .starred = false, .needs = std::move(needs)};
}

struct LevelPlan {
    std::vector<Row> rows;
    /// Finishing the level opens a room behind an area lock.
    bool keyRoom = false;
};

/// A floor of fake steps with its progression, built as a scene load builds one and started as the game state starts
/// it. Rebuilding it keeps the store, as a quit and a new start do.
class TestFloor {
public:
    TestFloor(std::initializer_list<LevelPlan> plan, int number = 1) : plan_(plan), number_(number) {}
    TestFloor(std::vector<LevelPlan> plan, int number) : plan_(std::move(plan)), number_(number) {}

    /// Builds every object, runs the load's sweep of the records, and the first frame.
    void Build();
    /// The game state's start: stations, prices, the star count and the start walk.
    void Start();
    /// The floor's objects go, as at a quit, and come back.
    void Restart();

    GameProgressionManager& manager() const { return *manager_; }
    /// By place on the floor, from 0.
    UnlockableItem& item(int place) const { return *items_.at(place); }
    /// A row that has a FakeStep.
    FakeStep& step(int place) const { return *item(place).GetComponent<FakeStep>(); }
    int stepCount() const { return static_cast<int>(items_.size()); }
    FakeStep& room(int level) const { return *rooms_.at(level); }
    AreaLock& lock(int level) const { return *locks_.at(level); }
    /// The keys of the records.
    std::string progressionKey() const;
    std::string stepKey(int place) const;
    /// Places, on the floor, of the steps offered so far.
    std::vector<int> Offered() const;

    /// For a test that authors something more before Build.
    std::vector<LevelPlan>& plan() { return plan_; }

private:
    std::vector<LevelPlan> plan_;
    int number_;
    Ref<GameObject> root_;
    GameProgressionManager* manager_ = nullptr;
    std::vector<UnlockableItem*> items_;
    std::vector<FakeStep*> rooms_;
    std::vector<AreaLock*> locks_;
};

}  // namespace velmora
