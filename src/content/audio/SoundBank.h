#pragma once

#include "presentation/audio/Sounds.h"

namespace velmora::content {

/// The sounds that are not slots of the sound table, for prefabs to refer to.
struct PropSounds {
    PropSounds();

    // A product appears: something hard, something wet, something soft.
    SoundEffect clink, plop, puff;
    /// A machine at work, for about a second.
    SoundEffect whirr;
    SoundEffect horn;
    SoundEffect siren;
};

/// This run's prop sounds.
PropSounds& SoundBank();

/// Gives every slot of the table its clips and its rules.
void FillSoundTable(Sounds& table);

}  // namespace velmora::content
