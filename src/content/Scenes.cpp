#include "content/Scenes.h"

#include "engine/core/Scenes.h"

namespace velmora::content {

void RegisterScenes() {}

}  // namespace velmora::content
