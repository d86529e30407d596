#pragma once

namespace velmora::content {

/// Registers every scene with the running engine: the loading scene first, then the floors from the ground up.
void RegisterScenes();

}  // namespace velmora::content
