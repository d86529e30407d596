/*
 * Walks a floor's table once in buying order and gathers a line of text for each fault instead of
 * stopping at the first. CheckProgression builds a Checker for a single run, which looks at the
 * levels, then at the stations and, for a complete floor, at the shape. The row checks fill the
 * set of offered steps and the two counters. Later rows and the shape check read those, so the
 * order of the passes matters.
 */
#include "core/progression/ProgressionCheck.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <stdexcept>

#include "core/progression/GameProgressionManager.h"
#include "core/progression/UnlockableItem.h"

namespace velmora {
namespace {

bool IsPad(ProgressionTags tag) {
    return tag == ProgressionTags::PurchareObject;
}

/// Checks a floor's rows in buying order, remembering which steps have been offered before the one in hand.
class Checker {
public:
    explicit Checker(const GameProgressionManager& floor) : floor_(floor) {}

    // Moves the faults out and leaves the set and counters filled, so a Checker serves one run.
    std::vector<std::string> Run(bool complete) {
        const auto& levels = floor_.m_ProgressionLevels;
        for (std::size_t index = 0; index < levels.size(); ++index) CheckLevel(static_cast<int>(index));
        const std::size_t stations = floor_.m_LocalUpgradeManagers.size();
        // No stations at all is accepted: for five levels, 0 or 5 pass and 3 is a fault.
        if (stations != 0 && stations != levels.size()) {
            Fault("has {} worker-upgrade stations for its {} levels", stations, levels.size());
        }
        // Must follow the level loop, which counts the steps that the shape is compared with.
        if (complete) CheckShape();
        return std::move(faults_);
    }

private:
    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        faults_.push_back(fmt::format("Floor {} ", floor_.m_FloorIndex) +
                          fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckLevel(int index) {
        const ProgressionLevels& level = floor_.m_ProgressionLevels[index];
        const int number = index + 1;
        const bool last = index + 1 == static_cast<int>(floor_.m_ProgressionLevels.size());
        if (level.m_LastLevel != last) Fault("level {} is {}marked as the last", number, last ? "not " : "");
        if (level.m_AreaUnlockList.size() > 1)
            Fault("level {} opens {} key rooms", number, level.m_AreaUnlockList.size());

        // Stays null for a level without rows, which is then reported like one that ends on the
        // wrong step.
        const ProgressLabel* lastRow = nullptr;
        for (const ProgressLabel& label : level.m_ProgressionLabel) {
            CheckRow(label, number);
            lastRow = &label;
        }
        if (!lastRow || !IsPad(lastRow->m_ProgressionTag) || !Starred(*lastRow)) {
            Fault("level {} does not end on a starred pad, so what follows its last one is never offered", number);
        }
        // A key room is offered once its level is done, for the levels after it.
        for (const AreaUnlockList& area : level.m_AreaUnlockList) {
            // Entered after the level's own rows, so a row of this level that needs the key room
            // is a fault, while a row of the next level may need it.
            if (area.m_AreaUnlock) offered_.insert(area.m_AreaUnlock.get());
        }
    }

    void CheckRow(const ProgressLabel& label, int level) {
        const UnlockableItem* item = label.m_UnlockPurchareArea;
        // Such a row is left out of the counts and of the offered set.
        if (!item || !item->step()) return Fault("step {} of level {} has no step to offer", label.progressId, level);
        if (!offered_.insert(item).second) Fault("step {} is listed twice", label.progressId);
        ++steps_;
        if (label.m_Cost == 0) ++freeSteps_;

        const bool pad = IsPad(label.m_ProgressionTag);
        if (pad != item->m_GiveStars)
            Fault("step {} is {}", label.progressId, pad ? "a pad without stars" : "starred but no pad");
        // Zero is allowed for every tag and a negative price for none; a price of 25 passes on a
        // pad and is a fault on a Tutorial step.
        if (label.m_Cost < 0 || (label.m_Cost > 0 && !pad)) {
            Fault("step {} costs {}, which only a pad can", label.progressId, label.m_Cost);
        }
        for (const Ref<UnlockableItem>& need : label.m_NeedToBeUnlocked) {
            // An empty reference or an object without a step is skipped, because
            // UnlockableItem::bought() counts the latter as bought.
            if (need && need->step() && !offered_.contains(need.get())) {
                Fault("step {} needs '{}', which is no step offered before it", label.progressId,
                      need->gameObject().path());
            }
        }
    }

    void CheckShape() {
        const int floor = floor_.m_FloorIndex;
        // Returns before ShapeOfFloor, which throws for these numbers. The upper bound has to
        // match the size of its table.
        if (floor < 1 || floor > 4) return Fault("has no shape: floors are numbered 1 to 4");
        const FloorShape& shape = ShapeOfFloor(floor);
        if (floor_.m_ProgressionLevels.size() != kLevelsPerFloor) {
            Fault("has {} levels, not {}", floor_.m_ProgressionLevels.size(), kLevelsPerFloor);
        }
        if (steps_ != shape.steps || freeSteps_ != shape.freeSteps) {
            Fault("has {} steps of which {} free, not {} of which {}", steps_, freeSteps_, shape.steps,
                  shape.freeSteps);
        }
        for (const ProgressionLevels& level : floor_.m_ProgressionLevels) {
            for (const ProgressLabel& label : level.m_ProgressionLabel) {
                // Free steps are exempt and both bounds are inclusive: floor 1 accepts 25 and 1100
                // but not 24.
                if (label.m_Cost != 0 && (label.m_Cost < shape.cheapest || label.m_Cost > shape.dearest)) {
                    Fault("step {} costs {}, outside {} to {}", label.progressId, label.m_Cost, shape.cheapest,
                          shape.dearest);
                }
            }
        }
        for (const auto& [id, price] : shape.samples) {
            // Finds the row by its progressId, so the steps must be numbered by then. An id that
            // is not found is reported like a wrong price.
            const ProgressLabel* label = floor_.GetProgressLabelById(id);
            if (!label || label->m_Cost != price) Fault("step {} does not cost {}", id, price);
        }
    }

    static bool Starred(const ProgressLabel& label) {
        return label.m_UnlockPurchareArea && label.m_UnlockPurchareArea->m_GiveStars;
    }

    const GameProgressionManager& floor_;
    std::set<const UnlockableItem*> offered_;
    std::vector<std::string> faults_;
    int steps_ = 0;
    int freeSteps_ = 0;
};

}  // namespace

const FloorShape& ShapeOfFloor(int floor) {
    // Each row gives steps, free steps, cheapest, dearest and samples. The last sample is the
    // floor's last step at its dearest price: 2152 is floor 2, step 152, at 5100.
    static const std::array<FloorShape, 4> shapes{{
        {133, 64, 25, 1100, {{1010, 30}, {1027, 100}, {1133, 1100}}},
        {152, 63, 70, 5100, {{2010, 150}, {2152, 5100}}},
        {179, 68, 500, 6200, {{3006, 500}, {3179, 6200}}},
        {252, 97, 1000, 8700, {{4005, 1000}, {4252, 8700}}},
    }};
    if (floor < 1 || floor > static_cast<int>(shapes.size())) {
        throw std::out_of_range(fmt::format("There is no floor {}", floor));
    }
    return shapes[floor - 1];
}

std::vector<std::string> CheckProgression(const GameProgressionManager& floor, bool complete) {
    return Checker(floor).Run(complete);
}

}  // namespace velmora
