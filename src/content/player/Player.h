#pragma once

#include "content/floor/Fixture.h"

namespace velmora::content {

/// The player, who starts at the site, and the camera that follows them.
Fixture Player();

}  // namespace velmora::content
