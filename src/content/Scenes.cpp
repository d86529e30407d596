#include "content/Scenes.h"

#include "content/floor/GroundFloor.h"
#include "engine/core/Scenes.h"

namespace velmora::content {

void RegisterScenes() {
    Scenes::Register("1_Floor", BuildGroundFloor);
}

}  // namespace velmora::content
