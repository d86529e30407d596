#pragma once

namespace velmora {

/// Starts the platform's watchdog, which notices when the game stops responding. The game goes on if it cannot.
struct AnrWatchdog {
    static void Initialize(int timeout);
};

}  // namespace velmora
