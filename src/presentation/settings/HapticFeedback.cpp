/*
 * Passes taps to a vibrator supplied by the platform, gated by a per-run copy of the haptics
 * setting. The first Emit fills the copy; afterwards only RefreshHapticSettings changes it, so
 * code that flips the setting must call that too.
 */
#include "presentation/settings/HapticFeedback.h"

#include <optional>

#include "core/GameManager.h"
#include "engine/core/Engine.h"

namespace velmora::HapticFeedback {
namespace {

struct State {
    Vibrator vibrator;
    std::optional<bool> hapticEnabled;
};

}  // namespace

void SetVibrator(Vibrator vibrator) {
    PerRun<State>().vibrator = std::move(vibrator);
}

void Emit(int strength) {
    State& state = PerRun<State>();
    if (!state.hapticEnabled) RefreshHapticSettings();
    if (!*state.hapticEnabled || !state.vibrator) return;
    state.vibrator(strength == 1 || strength == 2 ? Tap::VirtualKey : Tap::KeyboardTap);
}

void RefreshHapticSettings() {
    PerRun<State>().hapticEnabled = GameManager::settings().m_IsHapticOn;
}

}  // namespace velmora::HapticFeedback
