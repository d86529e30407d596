#pragma once

#include "core/Singleton.h"
#include "core/upgrades/boosts/SpetcialUpgradeType.h"

namespace velmora {

/// Where the store hands over a bought boost, new or restored, on whichever scene is open.
class RestoreSpetcialUpgrade : public Singleton<RestoreSpetcialUpgrade> {
public:
    /// Marks the boost bought and on in the shared catalogue; a floor that is open turns it on and saves it at once.
    void RestorePurchase(SpetcialUpgradeType type);
};

}  // namespace velmora
