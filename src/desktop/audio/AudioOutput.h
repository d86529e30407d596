#pragma once

#include <memory>

namespace velmora::desktop {

/// Makes the engine's audio sources heard, through OpenAL. Without a sound device it stays silent and costs nothing.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    /// Once a frame: starts, adjusts and stops voices to match the sources.
    void Follow();
    /// Holds every sound where it is, while the game is in the background.
    void SetPaused(bool paused);

private:
    class Stage;

    std::unique_ptr<Stage> stage_;
};

}  // namespace velmora::desktop
