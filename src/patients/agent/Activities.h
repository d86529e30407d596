#pragma once

#include <map>

#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientActivitie.h"

namespace velmora {

/// How a patient gets onto, stays on and leaves each kind of spot.
using ActivitieAnimations = std::map<ActivitiesObjectEnum, AnimationSet>;

/// Gives a patient the animation set of the spot it has reached.
class Activities : public Component {
public:
    Required<Animator> m_Animator;
    ActivitieAnimations m_ActivitieAnimations;

    /// A kind without a set leaves the present one.
    void OverrideAnimations(const AiPatientActivitie& spot) {
        const auto set = m_ActivitieAnimations.find(spot.m_InteractiveObjectName);
        if (set != m_ActivitieAnimations.end()) m_Animator->SetOverrides(set->second);
    }
};

}  // namespace velmora
