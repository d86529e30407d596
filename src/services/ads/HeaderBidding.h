#pragma once

#include <functional>
#include <string>

#include "services/platform/AdMediationSdk.h"

/// Gets the mediation a bid for each format's first load. It is off without a key, and never stops an ad loading.
namespace velmora::HeaderBidding {

void Start();

/// Hands the mediation the bid for `adUnit`, or why there is none, and then calls `load`.
void BidThen(AdType type, const std::string& adUnit, const std::function<void()>& load);

}  // namespace velmora::HeaderBidding
