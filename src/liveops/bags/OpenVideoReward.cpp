#include "liveops/bags/OpenVideoReward.h"

#include "engine/physics/Collider.h"
#include "liveops/bags/Reward.h"
#include "production/player/Triggers.h"

namespace velmora {

void OpenVideoReward::OnTriggerEnter(Collider& other) {
    if (Reward* bag = Tagged<Reward>(other, Reward::kTag)) return bag->ActivateRewardButton();
}

void OpenVideoReward::OnTriggerExit(Collider& other) {
    if (Reward* bag = Tagged<Reward>(other, Reward::kTag)) return bag->DisableRewardButton();
}

}  // namespace velmora
