#pragma once

#include "engine/audio/AudioClip.h"

namespace velmora::content {

/// The calm loop that plays under the whole game.
AudioClipPtr WardMusic();

}  // namespace velmora::content
