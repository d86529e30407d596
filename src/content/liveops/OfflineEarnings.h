#pragma once

#include <string>
#include <vector>

#include "liveops/offline/OfflineManager.h"

namespace velmora::content {

class Floor;

/// Every floor's earnings table, as each floor scene carries it; `current` (1 to 4) marks this scene's floor.
std::vector<OfflineManager::OfflineMoney> HospitalOfflineEarnings(int current);

/// The floor's offline earnings, switched on by the step on site `switchingStep`; they lie in all its payment piles.
void AddOfflineEarnings(Floor& floor, const std::string& switchingStep);

}  // namespace velmora::content
