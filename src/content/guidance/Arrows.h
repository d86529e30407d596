#pragma once

#include "presentation/guidance/Arrow.h"
#include "presentation/guidance/DrawPath.h"
#include "presentation/guidance/SpotArrow.h"

namespace velmora::content {

/// Adds a bouncing arrow whose tip dips to just above `tip`. It starts switched off.
Arrow& AddArrow(GameObject& parent, Vec3 tip = {0, 1.2f, 0});

/// Adds a child to which a screen-edge arrow points while it is switched on. It starts switched off.
ArrowUIHelper& AddEdgeArrowSpot(GameObject& parent, ArrowUIHelper::ArrowUIType type);

/// Adds the guide line, which starts at `player`. The player's controller gives it an agent.
DrawPath& AddGuideLine(GameObject& player);

}  // namespace velmora::content
