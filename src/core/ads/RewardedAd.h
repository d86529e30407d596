#pragma once

#include <functional>
#include <string>

namespace velmora {

class Component;

/// The one way a reward is had for an ad. With the debug switch that skips ads the reward is given at once; with no
/// ad ready nothing happens; otherwise the ad is shown and the reward given only when it was watched to the end, and
/// only while `owner` still exists. Answers whether an ad was shown or the reward given.
bool WatchRewardedAd(const std::string& placement, const Component& owner, std::function<void()> onEarned);

}  // namespace velmora
