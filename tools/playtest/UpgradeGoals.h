#pragma once

#include "playtest/Goals.h"

// The staff's upgrades, which the floors sell at stations of their own when upgrades for staff and player are kept
// apart: a level is then done only once its station's upgrades are bought too.
namespace velmora::playtest {

/// With the upgrade panel open, press the buy button of the first upgrade that the wallet covers. None when nothing
/// on it is affordable, so that the panel is closed as any cover is.
GoalPtr BuyShownUpgrade();
/// Stand on the pad of a station of a level reached so far whose cheapest upgrade the wallet covers. None when there
/// is no such station, which is always so while upgrades are not kept apart.
GoalPtr VisitUpgradeStation();

}  // namespace velmora::playtest
