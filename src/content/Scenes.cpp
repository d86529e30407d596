/*
 * Pairs scene names with the functions that build them, for the engine to load by name.
 */
#include "content/Scenes.h"

#include "content/floor/FourthFloor.h"
#include "content/floor/GroundFloor.h"
#include "content/floor/SecondFloor.h"
#include "content/floor/ThirdFloor.h"
#include "content/loading/LoadingScene.h"
#include "engine/core/Scenes.h"

namespace velmora::content {

void RegisterScenes() {
    // Has to stay first: Game::Start opens whichever name heads the list.
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register("1_Floor", BuildGroundFloor);
    Scenes::Register("2_Floor", BuildSecondFloor);
    Scenes::Register("3_Floor", BuildThirdFloor);
    Scenes::Register("4_Floor", BuildFourthFloor);
}

}  // namespace velmora::content
