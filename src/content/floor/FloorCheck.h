#pragma once

#include <string>
#include <vector>

namespace velmora::content {

/// What would stall a game on the scene that is loaded: a reference left unset, a label kind without a template, a
/// save identifier used twice, a step that cannot be reached or a price list that can drift from its table. Each
/// finding is one line that names the object.
std::vector<std::string> CheckFloor();

}  // namespace velmora::content
