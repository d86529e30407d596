#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class AiPatientController;
class ParticleSystem;

/// Lets a patient's clips drive it. Getting up must fire "StartAnotherActivitieAnimationEvent" at its end.
class PatientAnimationEvents : public Component {
public:
    Required<AiPatientController> m_AiPAtientController;
    /// Played by every fourth "PlayPartical", starting with the first.
    std::vector<Ref<ParticleSystem>> m_ParticalSystem;
    std::vector<Ref<GameObject>> m_Crutches;

private:
    void OnCreate() override;

    void PlayPartical();
    void ShowCrutches(bool shown);

    int index = 0;
};

/// The further events of a child's clips.
class ChildAnimationsEvents : public Component {
public:
    Required<AiPatientController> m_PatientController;
    /// The stool it climbs onto a seat by.
    Required<GameObject> m_Stairs;

private:
    void OnCreate() override;
};

}  // namespace velmora
