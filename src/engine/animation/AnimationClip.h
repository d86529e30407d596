#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace velmora {

struct AnimationKey {
    float time;
    Vec3 value;
    /// How the value arrives from the key before.
    Ease ease = Ease::InOutSine;
};

/// Keyframed motion of named parts, and named events. A part is a descendant of the animator's object, or "" for that
/// object itself; parts that a model lacks are ignored. Values are relative to the pose that the part was built in.
///
///     AnimationClip("Press", 1).Move("Piston", {{0, kZero}, {0.5f, {0, -0.2f, 0}}, {1, kZero}})
///                              .Fire(0.5f, "SpawnMedicine").Share()
class AnimationClip {
public:
    /// Each channel holds its first and last key beyond them.
    struct Track {
        Pose Sample(float time) const;

        std::string part;
        std::vector<AnimationKey> offset, turn, scale;
    };

    struct Cue {
        float time;
        std::string event;
    };

    AnimationClip(std::string name, float seconds);

    AnimationClip& Loop();
    AnimationClip& Move(const std::string& part, std::vector<AnimationKey> offsets);
    /// Euler angles, interpolated as numbers, so a key of 360 is a whole turn.
    AnimationClip& Turn(const std::string& part, std::vector<AnimationKey> degrees);
    AnimationClip& Scale(const std::string& part, std::vector<AnimationKey> factors);
    /// Events at one time fire in the order added. A time beyond the end means the last instant.
    AnimationClip& Fire(float time, std::string event);

    std::shared_ptr<const AnimationClip> Share() const { return std::make_shared<const AnimationClip>(*this); }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loops() const { return loops_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Cue>& cues() const { return cues_; }
    bool Fires(std::string_view event) const;

private:
    Track& TrackOf(const std::string& part);

    std::string name_;
    float length_;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace velmora
