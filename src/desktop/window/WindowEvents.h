#pragma once

namespace velmora::desktop {

class Window;

/// Turns what happens to the window into the engine's input, its pause and a request to quit.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : window_(window) {}

    /// Handles what has happened since the last call.
    void Poll();
    /// Sleeps until something happens, then handles it.
    void Wait();

    /// The window was closed, or SIGINT or SIGTERM arrived.
    bool quitRequested() const { return quitRequested_; }
    /// The window has lost the focus or is minimised.
    bool inBackground() const { return unfocused_ || minimised_; }

private:
    void HandleWindowChange(int change);

    const Window& window_;
    bool quitRequested_ = false;
    bool unfocused_ = false;
    bool minimised_ = false;
};

}  // namespace velmora::desktop
