/*
 * Turns a floor's step table into the game's progression data. AddProgression walks the levels in
 * order; for each step StepBuilder creates or finds the UnlockableItem on its site, records it by
 * site name, and resolves the prerequisites against what is recorded so far. Table order therefore
 * matters: a name that is not yet recorded throws, as does a site listed twice. The two counting
 * functions read the same table without building anything.
 */
#include "content/progression/Steps.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "content/floor/Floor.h"
#include "content/progression/Unlockers.h"
#include "core/progression/AddToListMedicine.h"
#include "core/progression/GameProgressionManager.h"
#include "core/progression/IntriduceNewMedicine.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/unlock/UnlockRoom.h"
#include "liveops/bags/Reward.h"
#include "presentation/labels/AreaLock.h"
#include "presentation/tutorial/TutorialStep.h"

namespace velmora::content {
namespace {

/// What a fixture that is its own step is, which decides whether the guide line leads to it.
ProgressionTags TagOf(const UnlockableItem& item) {
    // A null step fails every cast and ends up with the general tag at the bottom, as does a step
    // of another type.
    const IUnlock* step = item.step().get();
    if (dynamic_cast<const UnlockRoom*>(step)) return ProgressionTags::UnlockWithKeyObjects;
    if (dynamic_cast<const AddToListMedicine*>(step)) return ProgressionTags::MedicineAddToList;
    if (dynamic_cast<const IntriduceNewMedicine*>(step)) return ProgressionTags::MedicineIntriduce;
    if (dynamic_cast<const TutorialStep*>(step)) return ProgressionTags::Tutorial;
    if (dynamic_cast<const Reward*>(step)) return ProgressionTags::RewardBag;
    return ProgressionTags::AdditionalUnlockObjects;
}

// Keeps the items built so far by site name, across all levels of one floor, so that later steps
// can refer to them.
class StepBuilder {
public:
    explicit StepBuilder(Floor& floor) : floor_(floor) {}

    ProgressLabel Build(const Step& step) {
        Site& site = floor_.site(step.site);
        UnlockableItem& item = Make(step, site);
        // emplace does not replace an existing entry, so a false result means that the site
        // already had a step.
        if (!built_.emplace(step.site, &item).second) {
            throw std::invalid_argument(fmt::format("'{}' is bought twice on floor {}", step.site, floor_.number()));
        }
        const ProgressionTags tag = step.kind == StepKind::Pad       ? ProgressionTags::PurchareObject
                                    : step.kind == StepKind::Fixture ? TagOf(item)
                                                                     : ProgressionTags::AdditionalUnlockObjects;
        return {.m_ProgressionTag = tag, .m_UnlockPurchareArea = item, .m_Cost = step.price};
    }

    /// Prerequisites may name steps of earlier levels only, or earlier ones of the same level.
    void Require(ProgressLabel& label, const Step& step, const Step* previous) {
        // With no list given, a step waits for the one before it; the first step of a level has
        // none before it and gets no prerequisite here. A given list replaces that default, so the
        // previous step counts only if it is named.
        if (step.after.empty()) {
            if (previous) label.m_NeedToBeUnlocked.emplace_back(item(previous->site));
            return;
        }
        for (const std::string& earlier : step.after) label.m_NeedToBeUnlocked.emplace_back(item(earlier));
    }

    /// A step that the table does not list, such as a key room, which a finished level offers.
    void Remember(const std::string& site, UnlockableItem& item) { built_.emplace(site, &item); }

    UnlockableItem& item(const std::string& site) const {
        const auto found = built_.find(site);
        if (found == built_.end()) {
            throw std::invalid_argument(fmt::format("A step on floor {} waits for '{}', which is bought later or never",
                                                    floor_.number(), site));
        }
        return *found->second;
    }

private:
    UnlockableItem& Make(const Step& step, Site& site) {
        // Pads, crates and dirt piles are created here and returned at once, while a fixture
        // brought its own item along and is looked up below.
        switch (step.kind) {
            case StepKind::Pad:
                return AddPad(site);
            case StepKind::Crate:
                return AddCrate(site);
            case StepKind::Dirt:
                return AddDirtPile(site);
            case StepKind::Fixture:
                break;
        }
        UnlockableItem* item = site.root.GetComponentInChildren<UnlockableItem>();
        if (!item) throw std::invalid_argument(fmt::format("'{}' is no step of its own", site.id));
        return *item;
    }

    Floor& floor_;
    // Plain pointers to components that the floor's objects own; the builder lives only as long as
    // AddProgression runs.
    std::map<std::string, UnlockableItem*> built_;
};

/// The sign over a key room until the level that opens it is finished.
AreaLock& AddAreaLock(Site& room) {
    GameObject& sign = room.root.AddChild("AreaLock", {0, 2.6f, 0});
    // The suffix keeps the sign's saved state apart from the door's, which uses the room's plain
    // id.
    sign.AddComponent<SaveableEntity>(room.saveId() + "/lock");
    return sign.AddComponent<AreaLock>();
}

}  // namespace

int PurchasesBefore(const StepTable& table, std::string_view site) {
    int purchases = 0;
    for (const Level& level : table) {
        for (const Step& step : level.steps) {
            // The site is compared before it is counted, so its own purchase is left out. For a
            // pad A, a fixture F and a crate B in that order, the result is 0 for A and 1 for both
            // F and B.
            if (step.site == site) return purchases;
            if (step.kind != StepKind::Fixture) ++purchases;
        }
    }
    throw std::invalid_argument(fmt::format("No step buys '{}'", site));
}

int CardsAfter(const StepTable& table, std::string_view site) {
    // In that example, cards for A come from 1 and for B from 2.
    return PurchasesBefore(table, site) + 1;
}

void AddProgression(Floor& floor, const StepTable& table) {
    GameObject& object = floor.root().AddChild("GameProgressionManager");
    object.AddComponent<SaveableEntity>(floor.SaveId("GameProgressionManager"));
    auto& progression = object.AddComponent<GameProgressionManager>();
    progression.m_FloorIndex = floor.number();

    StepBuilder builder(floor);
    for (const Level& level : table) {
        ProgressionLevels& built = progression.m_ProgressionLevels.emplace_back();
        // Reset for each level, so a level's first step does not wait for the last step of the
        // level before.
        const Step* previous = nullptr;
        for (const Step& step : level.steps) {
            // Build comes before Require, so the item is recorded by the time the next step names
            // it as its predecessor.
            ProgressLabel label = builder.Build(step);
            builder.Require(label, step, previous);
            built.m_ProgressionLabel.push_back(std::move(label));
            previous = &step;
        }
        if (!level.opens.empty()) {
            Site& room = floor.site(level.opens);
            UnlockableItem* door = room.root.GetComponentInChildren<UnlockableItem>();
            if (!door) throw std::invalid_argument(fmt::format("'{}' is no key room", level.opens));
            built.m_AreaUnlockList.push_back({.m_AreaUnlock = *door, .m_AreaLock = AddAreaLock(room)});
            // Recorded after the level's own steps, so steps of later levels can wait for this
            // room, while one in this level that names it throws.
            builder.Remember(level.opens, *door);
        }
    }
    // An empty table has no last level to mark, and back() on an empty list would be undefined.
    if (!progression.m_ProgressionLevels.empty()) progression.m_ProgressionLevels.back().m_LastLevel = true;
}

}  // namespace velmora::content
