#pragma once

#include "content/floor/Fixture.h"

namespace velmora {
class SirenaManager;
}

namespace velmora::content {

/// The rush-hour siren on its post: its idle and lit lamps, the floor pad that invites the player, the volume in which
/// rush hour is offered and the popup that offers it. `manager` is the floor's.
Fixture RushHourSiren(SirenaManager& manager);

}  // namespace velmora::content
