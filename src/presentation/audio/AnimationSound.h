#pragma once

#include "engine/core/GameObject.h"
#include "presentation/audio/SoundEffect.h"

namespace velmora {

/// Plays sounds for the clip events of its object: `animator.Bind("Clunk", sound, [&] { sound.Sfx3D(clunk); })`.
class AnimationSound : public Component {
public:
    void Sfx(SoundEffect& effect) const { effect.Play(); }
    void Sfx3D(SoundEffect& effect) const { effect.Play3D(transform().position()); }
    void PlaySoundEffect(SoundEffect& effect) const { Sfx(effect); }
    void PlaySoundEffect3D(SoundEffect& effect) const { Sfx3D(effect); }
};

}  // namespace velmora
