#pragma once

#include <functional>

/// A short vibration tap, given only while the player has haptics switched on.
namespace velmora::HapticFeedback {

/// The device's kinds of feedback, numbered as Android's haptic constants are.
enum class Tap { VirtualKey = 1, KeyboardTap = 3 };

/// Gives the tap, also when the device's own touch feedback is off.
using Vibrator = std::function<void(Tap)>;

/// Set by a platform that can vibrate; without one, taps go nowhere.
void SetVibrator(Vibrator vibrator);

/// Strengths 1 and 2 are a key press; any other is the lighter keyboard tap.
void Emit(int strength);

/// Takes over the game state's haptics switch.
void RefreshHapticSettings();

}  // namespace velmora::HapticFeedback
