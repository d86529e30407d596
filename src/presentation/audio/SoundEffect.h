#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velmora {

class AudioClip;
class AudioSource;

/// How a positioned sound fades with distance.
struct SoundSettings3D {
    float minDistance = 1;
    float maxDistance = 500;
};

/// A set of clips with the rules for playing them. One without clips is an empty slot, and plays nothing.
class SoundEffect : public Object {
public:
    enum class ConcurrentLimit { None, DontPlay, RestartOldest };
    enum class Mode { Random, RandomNonLast, SequentialAutoReset };

    /// Answers the source that plays it, or none when it was refused.
    AudioSource* Play(float volumeMultiplier = 1);
    AudioSource* Play3D(const Vec3& position, float volumeMultiplier = 1);
    void StopAll();
};

}  // namespace velmora
