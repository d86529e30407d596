/*
 * Mixes clip samples as offsets from each part's rest pose and writes the result to the
 * transforms. A round is Clear(), then Mix() per clip, then Apply(). Bind() resolves a clip's part
 * names on first use and keeps the result, so later frames work by index.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace velmora {

void Rig::Clear() {
    for (Part& part : parts_) part.mix = {};
}

void Rig::Mix(GameObject& root, const ClipPtr& clip, float progress, float weight) {
    if (weight <= 0) return;
    const Binding& binding = Bind(root, clip);
    // Parts that this clip lacks are sampled as neutral, so the blend draws them towards rest
    // instead of leaving them in an earlier clip's pose.
    for (Part& part : parts_) part.sample = {};
    for (std::size_t track = 0; track < binding.partOfTrack.size(); ++track) {
        parts_[binding.partOfTrack[track]].sample = clip->tracks()[track].Sample(progress * clip->length());
    }
    for (Part& part : parts_) {
        part.mix = {Lerp(part.mix.position, part.sample.position, weight),
                    Slerp(part.mix.rotation, part.sample.rotation, weight),
                    Lerp(part.mix.scale, part.sample.scale, weight)};
    }
}

void Rig::Apply() const {
    for (const Part& part : parts_) {
        if (!part.transform) continue;
        // Offsets add to the rest position: a height of 1 mixed with -0.2 gives 0.8. Scales
        // multiply instead, so their neutral value is 1.
        if (part.moved) part.transform->SetLocalPosition(part.rest.position + part.mix.position);
        if (part.turned) part.transform->SetLocalRotation(part.rest.rotation * part.mix.rotation);
        if (part.scaled) part.transform->SetLocalScale(part.rest.scale * part.mix.scale);
    }
}

const Rig::Binding& Rig::Bind(GameObject& root, const ClipPtr& clip) {
    // The binding shares ownership of its clip, so a new clip cannot turn up at the same address
    // and match by mistake.
    if (const auto known = std::ranges::find(bindings_, clip, &Binding::clip); known != bindings_.end()) return *known;

    Binding& binding = bindings_.emplace_back(Binding{clip});
    for (const AnimationClip::Track& track : clip->tracks()) {
        auto part = std::ranges::find(parts_, track.part, &Part::name);
        if (part == parts_.end()) {
            Transform* transform = track.part.empty() ? &root : root.FindChild(track.part);
            // The rest pose is read once, before this rig first moves the part. A part that is not
            // found still takes a slot, which keeps `partOfTrack` in step with the clip's tracks.
            part = parts_.insert(parts_.end(), {track.part, transform, transform ? transform->localPose() : Pose{}});
        }
        part->moved |= !track.offset.empty();
        part->turned |= !track.turn.empty();
        part->scaled |= !track.scale.empty();
        binding.partOfTrack.push_back(static_cast<std::size_t>(part - parts_.begin()));
    }
    return binding;
}

}  // namespace velmora
