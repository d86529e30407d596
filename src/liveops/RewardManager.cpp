#include "liveops/RewardManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "core/progression/GameProgressionManager.h"
#include "core/wallet/SaveProgression.h"
#include "liveops/bags/RewardLabel.h"
#include "presentation/audio/Sounds.h"
#include "presentation/currency/CurrencyUISpawner.h"

namespace velmora {
namespace {

/// A bag's icons are a show; beyond this many the counter simply catches up at the end.
constexpr int kMostBagIcons = 300;

int ObjectsBought() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->m_HowMuchObjectUnlocked : 0;
}

/// Rounds the last two digits up to the next quarter of a hundred: 824 is 825, 1030 is 1050.
int RoundUpToQuarter(int cost) {
    constexpr int kQuarter = 25;
    const int rest = cost % 100;
    if (rest < 1) return cost;
    return cost - rest + (rest + kQuarter - 1) / kQuarter * kQuarter;
}

/// The floor's entry of the lowering table, read as a percentage kept; none when the table leaves the floor out.
std::optional<int> KeptPercent(int floor) {
    const std::string& text = Tunables().LowerVideoBagCostProcent;
    auto table = TunableDocument::IntTable(text);
    if (!table) {
        Log::Warning("LowerVideoBagCostProcent [{}] cannot be read, so the bags keep its default", text);
        table = TunableDocument::IntTable(TessarkConfig{}.LowerVideoBagCostProcent);
    }
    const auto found = table->find(floor);
    return found == table->end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void RewardManager::OnCreate() {
    SingletonBase::OnCreate();
    m_MoneyReward = std::max(m_MoneyReward, Tunables().VideoBagMinimumCost);
    if (Tunables().ActivateLowerVideoBadCost != 0) {
        if (const std::optional<int> kept = KeptPercent(m_FloorNumber)) m_LowerProcent = 100 - *kept;
    }
}

void RewardManager::OnEnable() {
    Listen(RewardLabel::m_ActivateRewardBag, &RewardManager::ActivateBagReward);
    Listen(RewardLabel::m_AddToList, &RewardManager::AddToList);
    Listen(GameProgressionManager::m_UpdateRewardManagerBagCost, &RewardManager::UpdateRewardBagCost);
}

void RewardManager::UpdateRewardBagCost(int cost) {
    if (cost > m_MoneyReward) {
        const TessarkConfig& tunables = Tunables();
        const int bought = ObjectsBought();
        const auto scaled = [&](int price) {
            return static_cast<int>(tunables.VideoBagRewardCostMultiplaier * static_cast<float>(price));
        };
        if (tunables.VideoBagMaximumCost > 0 && bought >= tunables.VideoBagMaximumCostActivationIndex) {
            m_MoneyReward =
                std::max(tunables.VideoBagMinimumCost, std::min(tunables.VideoBagMaximumCost, scaled(cost)));
        } else {
            if (tunables.ActivateLowerVideoBadCost == 1) {
                // In single precision and in this order, so that the tunables give the values they were tuned for.
                // Past the span the cut keeps growing.
                const float progress = static_cast<float>(std::max(0, bought - m_ObjectUnlockMin)) /
                                       static_cast<float>(std::max(1, m_ObjectUnlockMax));
                const float cut =
                    progress * 100 * static_cast<float>(m_LowerProcent) / 100 * static_cast<float>(cost) / 100;
                cost = RoundUpToQuarter(cost - static_cast<int>(cut));
            }
            m_MoneyReward = std::max(tunables.VideoBagMinimumCost, scaled(cost));
        }
        Save();
    }
    ShowValue();
}

void RewardManager::AddToList(RewardLabel& label) {
    m_RewardLabelList.emplace_back(label);
    ShowValue();
}

void RewardManager::ShowValue() {
    for (const Ref<RewardLabel>& label : m_RewardLabelList) {
        if (label) label->SetText(m_MoneyReward);
    }
}

void RewardManager::ActivateBagReward(Transform& position, bool ticketUsed) {
    if (ticketUsed) {
        if (SaveProgression* wallet = GameManager::Instance()->m_SaveProgression) wallet->RemoveTicket(1);
    }
    CashUISpawner::Instance()->GrantReward(
        m_MoneyReward, {.from = &position, .limit = kMostBagIcons, .sound = &The::Sounds().moneySpawn});
}

void RewardManager::RestoreState(const SaveState& state) {
    m_MoneyReward = state.GetInt("RewardCount", m_MoneyReward);
}

}  // namespace velmora
