#pragma once

#include <string>

#include "engine/core/Math.h"

namespace velmora {

/// Reads a command line's "WIDTHxHEIGHT". Throws std::invalid_argument with a line fit to show.
glm::ivec2 ParseScreenSize(const std::string& text);

}  // namespace velmora
