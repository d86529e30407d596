#include "core/loading/ResetProgress.h"

#include "core/GameManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"

namespace velmora {
namespace {

/// The first floor's place in the build order; the loading scene is 0.
constexpr std::size_t kFirstFloorBuildIndex = 1;

}  // namespace

void ResetProgress::ResetProgres() {
    tween::KillAll();
    // Found, not made: a game state made now would save its first play into the emptied store.
    if (auto* game = FindObject<GameManager>()) game->m_HowMuchObjectUnlocked = 1;
    Store().DeleteAll();
    Store().Flush();
    Scenes::Load(Scenes::names().at(kFirstFloorBuildIndex));
}

}  // namespace velmora
