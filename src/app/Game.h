#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/DataFolder.h"

namespace velmora {

struct GameOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// The server's time at the start, in Unix seconds; the machine's own unless given.
    std::optional<std::int64_t> clock;
    /// A remote configuration document for the local publisher to serve.
    std::optional<std::string> remoteConfig;
};

/// The whole game without a window: the engine with its store, its services and its scenes. The desktop shell and the
/// playtest are both clients of it. Destroying it without Quit() leaves behind what a killed process would.
class Game {
public:
    /// Throws std::runtime_error, with a line fit to show the player, when the data folder cannot be used.
    explicit Game(const GameOptions& options);

    /// Opens the loading scene. The screen and the device are to be described before this.
    void Start();
    void Step(double realSeconds) { engine_.Step(realSeconds); }
    /// Going to the background saves, since the process may not come back from there.
    void SetPaused(bool paused);
    void Quit();

private:
    DataFolder folder_;
    Engine engine_;
};

}  // namespace velmora
