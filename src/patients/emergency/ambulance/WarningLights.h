#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"

namespace velmora {

/// Flashes a blue and a red light at the "BlueParticals" and "RedParticals" of the animator on its object.
class WarningLights : public Component {
public:
    Required<ParticleSystem> m_BlueParticals;
    Required<ParticleSystem> m_RedParticals;

private:
    void OnCreate() override {
        const Ref<Animator> clips = GetComponent<Animator>();
        clips->Bind("BlueParticals", *m_BlueParticals, &ParticleSystem::Play);
        clips->Bind("RedParticals", *m_RedParticals, &ParticleSystem::Play);
    }
};

/// On a car's roof, and on a stretcher whose patient awaits first aid.
class AmbulanceCarLights final : public WarningLights {};
class EmergencySiren final : public WarningLights {};

}  // namespace velmora
