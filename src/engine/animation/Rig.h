#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace velmora {

/// The parts that an animator moves. Clips are mixed into it, and the mix is then put on the parts' transforms.
class Rig {
public:
    /// Starts a mix. Every part that any clip has moved is back at rest in it.
    void Clear();
    /// Blends the mix towards the clip's pose at `progress` (0 to 1): a weight of 1 replaces it.
    void Mix(GameObject& root, const ClipPtr& clip, float progress, float weight);
    void Apply() const;

private:
    /// Channels that no clip has touched are left to whoever else moves them.
    struct Part {
        std::string name;
        Ref<Transform> transform;
        Pose rest, mix, sample;
        bool moved = false, turned = false, scaled = false;
    };

    struct Binding {
        ClipPtr clip;
        std::vector<std::size_t> partOfTrack;
    };

    const Binding& Bind(GameObject& root, const ClipPtr& clip);

    std::vector<Part> parts_;
    std::vector<Binding> bindings_;
};

}  // namespace velmora
