/*
 * Keeps one pause flag per run, which Pause and Resume write through Set and IsPaused reads.
 */
#include "liveops/banners/InWorldAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace velmora::InWorldAds {
namespace {

struct State {
    bool paused = false;
};

void Set(bool paused) {
    State& state = PerRun<State>();
    // A repeated call stops here, so the log holds changes only.
    if (state.paused == paused) return;
    state.paused = paused;
    Log::Info("In-world ads {}", paused ? "paused" : "resumed");
}

}  // namespace

void Pause() {
    Set(true);
}

void Resume() {
    Set(false);
}

bool IsPaused() {
    return PerRun<State>().paused;
}

}  // namespace velmora::InWorldAds
