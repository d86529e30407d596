#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Animator;
class ParticleSystem;
class TrailRenderer;

/// The bedside monitor, which draws a pulse while its patient is being treated.
class LifeMonitor : public Component {
public:
    Required<TrailRenderer> m_TrailRender;
    Required<Animator> m_Animator;

    void ActivateMonitor() { Switch(true); }
    void DiActivateMonitor() { Switch(false); }

private:
    void Switch(bool on);
};

/// The monitor's lamp, which blinks at each "ActivatePartical" of the animator on its object.
class LifeMonitorLamp : public Component {
public:
    Required<ParticleSystem> m_ParticalSystem;

private:
    void OnCreate() override;
};

}  // namespace velmora
