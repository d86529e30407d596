/*
 * Grants a reward through a rewarded ad, or directly when the game's ad switch is set; without a
 * GameManager the switch counts as unset.
 */
#include "core/ads/RewardedAd.h"

#include "core/GameManager.h"
#include "services/publisher/Orvelin.h"

namespace velmora {

bool WatchRewardedAd(const std::string& placement, const Component& owner, std::function<void()> onEarned) {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->m_IsRewardVideoDisable) {
        onEarned();
        return true;
    }
    if (!Orvelin::RewardedAvailable()) return false;
    Orvelin::ShowRewarded(placement,
                          [alive = Ref<const Component>(&owner), onEarned = std::move(onEarned)](bool earned) {
                              if (earned && alive) onEarned();
                          });
    // True here means that the ad was started; whether the reward is earned is known later, in the
    // callback.
    return true;
}

}  // namespace velmora
