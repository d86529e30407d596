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

/// The length of a machine's working clip, as long as its work.
inline constexpr float kWorkClipSeconds = 5;
/// A machine that hands out one product at a time makes this many in a batch.
inline constexpr int kOneByOne = 4;
/// A working clip in which a one-by-one machine asks for each of its products, evenly over the work.
AnimationClip HandingOut(const char* name, const char* event = "SpawnMedicine");
/// An ingredient's clip that asks the machine to start once it has been tipped in.
AnimationClip TippedIn(const char* name, const char* check = "CheckIfCanStartMakeMedicine");
/// Falling drops of a liquid, looping once played.
ParticleSystem& Droplets(ParticleSystem& drops, Color color);
/// Puffs of steam or smoke that rise, looping once played.
ParticleSystem& Steam(ParticleSystem& steam, Color color);
/// The flames of a burner, looping once played.
ParticleSystem& Flames(ParticleSystem& flames);
/// Lets the machine's clips play its hum. The rig gives it to every machine.
void AddHum(MachineRig& rig);

}  // namespace velmora::content
