#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace velmora {
class ParticleSystem;
}

// Keyframes and effects that the machines' clips share.
namespace velmora::content {

class MachineRig;

/// Down by `travel` and back up, `times` times in `seconds`.
std::vector<AnimationKey> Strokes(float seconds, int times, float travel);
std::vector<AnimationKey> Spin(float seconds, Vec3 degrees);
/// A clip of `seconds` that whirrs as it starts.
AnimationClip Working(const char* name, float seconds);
/// Falling drops of a liquid, looping once played.
ParticleSystem& Droplets(ParticleSystem& drops, Color color);
/// Puffs of steam or smoke that rise, looping once played.
ParticleSystem& Steam(ParticleSystem& steam, Color color);
/// The flames of a burner, looping once played.
ParticleSystem& Flames(ParticleSystem& flames);
/// Lets the machine's clips play its hum.
void AddHum(MachineRig& rig);

}  // namespace velmora::content
