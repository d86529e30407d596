/*
 * Brings the parts of a run up in order, from log to store to services to scenes, and wraps
 * pausing and quitting in store transactions that flush.
 */
#include "app/Game.h"

#include "content/Scenes.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"

namespace velmora {

Game::Game(const GameOptions& options) : folder_(options.dataFolder), engine_(options.seed) {
    // Opened before the first message is logged; folder_ and engine_ are already built by then.
    Log::OpenFile(folder_.path() / "velmora.log");
    Log::Info("Velmora {} starts", VELMORA_VERSION);
    Store().Open(folder_.path());
    desktop::InstallLocalServices(
        {.dataFolder = folder_.path(), .clock = options.clock, .configDocument = options.remoteConfig});
    content::RegisterScenes();
}

void Game::Start() {
    // Relies on the constructor having registered the loading scene before the floors.
    Scenes::LoadNow(Scenes::names().at(0));
}

void Game::SetPaused(bool paused) {
    const KeyValueStore::Transaction together(Store());
    engine_.SetPaused(paused);
    Store().Flush();
}

void Game::Quit() {
    const KeyValueStore::Transaction together(Store());
    engine_.Quit();
    Store().Flush();
}

}  // namespace velmora
