/*
 * Works out what each of the four floors earns offline, by floor and level, and puts an
 * OfflineManager with the whole table on the current floor. The step that switches it on and the
 * piles that hold the money are looked up in Floor::Wire callbacks, since they belong to other
 * parts of the floor.
 */
#include "content/liveops/OfflineEarnings.h"

#include "content/floor/Floor.h"
#include "content/floor/FourthFloor.h"
#include "content/floor/GroundFloorSteps.h"
#include "content/floor/SecondFloorSteps.h"
#include "content/floor/ThirdFloor.h"
#include "core/money/ClientPayMoney.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"

namespace velmora::content {
namespace {

/// The rows of a floor with `levels` levels, one more for the finished floor. Higher floors and levels earn more,
/// and hold more: about a quarter of an hour's takings at the level.
std::vector<OfflineManager::MoneyAdd> Rows(int floor, int levels) {
    std::vector<OfflineManager::MoneyAdd> rows;
    for (int level = 0; level <= levels; ++level) {
        // Floor 2 at level index 3 gives step 2 * 4 = 8, hence 32, 20 and a maximum of 2400.
        const int step = floor * (level + 1);
        rows.push_back({.m_MoneyEveryMin = 4 * step,
                        .m_MoneyOfflineEveryMin = 2.5f * static_cast<float>(step),
                        .m_MaxMoney = 300 * step});
    }
    return rows;
}

}  // namespace

std::vector<OfflineManager::OfflineMoney> HospitalOfflineEarnings(int current) {
    // Listed from floor 1 up, as the loop reads entry floor - 1. The counts follow the step lists,
    // so a new step adds a row by itself.
    const int levels[] = {static_cast<int>(GroundFloorSteps().size()), static_cast<int>(SecondFloorSteps().size()),
                          static_cast<int>(ThirdFloorSteps().size()), static_cast<int>(FourthFloorSteps().size())};
    std::vector<OfflineManager::OfflineMoney> floors;
    for (int floor = 1; floor <= static_cast<int>(std::size(levels)); ++floor) {
        // A `current` outside 1 to 4 would mark no floor.
        floors.push_back({.m_SelectFloor = floor == current,
                          .m_RewardMultiplaier = 1.5f,
                          .m_MoneyLimits = Rows(floor, levels[floor - 1])});
    }
    return floors;
}

void AddOfflineEarnings(Floor& floor, const std::string& switchingStep) {
    GameObject& object = floor.root().AddChild("OfflineManager");
    object.AddComponent<SaveableEntity>(OfflineManager::kSaveIdentifier);
    auto& offline = object.AddComponent<OfflineManager>();
    offline.m_OfflineMoney = HospitalOfflineEarnings(floor.number());
    // The step's name is captured by value, because the caller's string may be gone when this
    // runs.
    floor.Wire(
        [&floor, &offline, switchingStep] { offline.m_UnlockableItem = floor.Get<UnlockableItem>(switchingStep); });
    floor.Wire([&floor, &offline] {
        for (ClientPayMoney* pile : floor.All<ClientPayMoney>()) {
            // A pile that belongs to no site still counts, with a null station.
            const Site* site = floor.SiteOf(pile->gameObject());
            offline.costumerTips.push_back({.pile = *pile, .station = site ? &site->body : nullptr});
        }
    });
}

}  // namespace velmora::content
