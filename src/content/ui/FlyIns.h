#pragma once

namespace velmora {
class GameObject;
class Transform;
}  // namespace velmora

namespace velmora::content {

/// Where the HUD's icons land.
struct FlyInTargets {
    Transform& cash;
    Transform& gems;
    Transform& tickets;
    Transform& stars;
    Transform& experience;
};

/// The icons that fly to the counters: cash, gems and tickets as particles, stars and experience as pooled images.
void AddFlyIns(GameObject& canvas, const FlyInTargets& targets);

}  // namespace velmora::content
