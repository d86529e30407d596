#pragma once

#include "app/Game.h"
#include "desktop/audio/AudioOutput.h"
#include "desktop/render/Renderer.h"
#include "desktop/window/Window.h"
#include "desktop/window/WindowEvents.h"

namespace velmora {

/// Plays the game in a window, by the wall clock.
class DesktopShell {
public:
    /// Throws std::runtime_error, with a line fit to show the player, when the game cannot start here.
    DesktopShell(const GameOptions& options, glm::ivec2 windowSize);

    /// Returns once the player has quit and the game is saved.
    void Run();

private:
    void FollowWindowSize();
    void Draw(int scale = 1);
    void RestInBackground();

    Game game_;
    desktop::Window window_;
    desktop::WindowEvents events_{window_};
    desktop::Renderer renderer_;
    desktop::AudioOutput audio_;
};

}  // namespace velmora
