#pragma once

#include <string>

#include "engine/ui/Queries.h"

namespace velmora::playtest {

/// The visible, uncovered and responsive button with that object name or text, as the engine's own hit-testing sees
/// it. Throws CommandFailed saying whether it is missing, hidden, covered or unresponsive.
ui::VisibleButton ButtonToTap(const std::string& name);

}  // namespace velmora::playtest
