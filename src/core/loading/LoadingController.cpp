/*
 * Asks the kept loader for the floor on the first frame; without a loader, nothing happens.
 */
#include "core/loading/LoadingController.h"

#include "core/loading/SceneLoader.h"

namespace velmora {

void LoadingController::OnFirstFrame() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadGameScene();
}

}  // namespace velmora
