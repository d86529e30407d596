#include "liveops/bags/OpenVideoReward.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "liveops/bags/Reward.h"
#include "liveops/rush/SirenaObject.h"
#include "production/player/Triggers.h"

namespace velmora {
namespace {

/// The siren whose offer volume this is: the volume is a part of the siren's body.
SirenaObject* SirenOf(const Collider& volume) {
    if (!volume.HasTag(SirenaObject::kTag)) return nullptr;
    if (auto* siren = volume.GetComponent<SirenaObject>()) return siren;
    GameObject* body = volume.gameObject().parent();
    return body ? body->GetComponent<SirenaObject>() : nullptr;
}

}  // namespace

void OpenVideoReward::OnTriggerEnter(Collider& other) {
    if (Reward* bag = Tagged<Reward>(other, Reward::kTag)) return bag->ActivateRewardButton();
    if (SirenaObject* siren = SirenOf(other)) return siren->ActivateWorldPanel();
}

void OpenVideoReward::OnTriggerExit(Collider& other) {
    if (Reward* bag = Tagged<Reward>(other, Reward::kTag)) return bag->DisableRewardButton();
    if (SirenaObject* siren = SirenOf(other)) return siren->DiActivateWorldPanel();
}

}  // namespace velmora
