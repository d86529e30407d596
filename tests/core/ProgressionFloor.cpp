/*
 * Builds a floor from its plan, starts it and rebuilds it, so that a test can play, quit and come
 * back. Build hangs the progression manager and the step objects under one root and then restores
 * the records into them; Start makes the manager's calls in a set order; Restart destroys the root
 * and does both again. The raw pointers kept in between point into that root, so they hold only
 * until the next Restart.
 */
#include "ProgressionFloor.h"

#include <fmt/format.h>

#include "core/saving/SaveableEntity.h"
#include "core/saving/SavingSystem.h"
#include "engine/core/Engine.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;

GameObject& AddStepObject(GameObject& parent, const std::string& key, bool starred) {
    GameObject& object = parent.AddChild(key);
    object.AddComponent<SaveableEntity>(key);
    object.AddComponent<UnlockableItem>().m_GiveStars = starred;
    return object;
}

}  // namespace

std::string TestFloor::progressionKey() const {
    return fmt::format("Floor{}Progression", number_);
}

std::string TestFloor::stepKey(int place) const {
    return fmt::format("Floor{}Step{}", number_, place);
}

void TestFloor::Build() {
    items_.clear();
    rooms_.assign(plan_.size(), nullptr);
    locks_.assign(plan_.size(), nullptr);
    root_ = Instantiate(fmt::format("Floor{}", number_), [this](GameObject& root) {
        GameObject& holder = root.AddChild("Progression");
        holder.AddComponent<SaveableEntity>(progressionKey());
        manager_ = &holder.AddComponent<GameProgressionManager>();
        manager_->m_FloorIndex = number_;

        for (std::size_t index = 0; index < plan_.size(); ++index) {
            ProgressionLevels& level = manager_->m_ProgressionLevels.emplace_back();
            level.m_LastLevel = index + 1 == plan_.size();
            for (const Row& row : plan_[index].rows) {
                // stepCount() is the number of items so far, so places run on through the levels:
                // after a first level of two rows the second starts at place 2. Rooms are not
                // added to items_ and take no place.
                GameObject& object = AddStepObject(root, stepKey(stepCount()), row.starred);
                if (row.make) {
                    row.make(object);
                } else {
                    object.AddComponent<FakeStep>().announcesWhenApplied = row.announces;
                }
                items_.push_back(object.GetComponent<UnlockableItem>());
                level.m_ProgressionLabel.push_back(
                    {.m_ProgressionTag = row.tag, .m_UnlockPurchareArea = items_.back(), .m_Cost = row.cost});
            }
            if (!plan_[index].keyRoom) continue;
            rooms_[index] =
                &AddStepObject(root, fmt::format("Floor{}Room{}", number_, index), false).AddComponent<FakeStep>();
            GameObject& sign = root.AddChild(fmt::format("Floor{}Lock{}", number_, index));
            sign.AddComponent<SaveableEntity>(sign.name());
            locks_[index] = &sign.AddComponent<AreaLock>();
            level.m_AreaUnlockList.push_back({rooms_[index]->GetComponent<UnlockableItem>(), *locks_[index]});
        }
        // Prerequisites may name later steps, for the content check to refuse.
        for (std::size_t index = 0; index < plan_.size(); ++index) {
            // Runs once items_ is complete, as a need may point forward. at() throws for a place
            // the floor does not have.
            for (std::size_t row = 0; row < plan_[index].rows.size(); ++row) {
                auto& needs = manager_->m_ProgressionLevels[index].m_ProgressionLabel[row].m_NeedToBeUnlocked;
                for (int need : plan_[index].rows[row].needs) needs.emplace_back(items_.at(need));
            }
        }
    });
    // Needs all the objects in place. A restored step that announces itself does so before Start
    // has run.
    SavingSystem::RestoreState();
    Engine::Current().Step(kFrame);
}

void TestFloor::Start() {
    manager_->LoadLocalUpgrades();
    // Prices come before the walk, which hands each offered step its cost.
    manager_->OverrideRemotePrices();
    manager_->UpdateOnStartProgression();
    manager_->UnlockAreasOnStart();
}

void TestFloor::Restart() {
    // root_ is empty before the first Build, so a test may begin with Restart on a record it has
    // just written.
    if (root_) Destroy(*root_);
    Engine::Current().Step(kFrame);
    Build();
    Start();
}

std::vector<int> TestFloor::Offered() const {
    std::vector<int> places;
    for (int place = 0; place < stepCount(); ++place) {
        // A step's offers are not cleared when it is bought, so it stays in the list until Restart
        // makes new steps. Rows without a FakeStep are left out.
        const FakeStep* fake = items_[place]->GetComponent<FakeStep>();
        if (fake && !fake->offers.empty()) places.push_back(place);
    }
    return places;
}

}  // namespace velmora
