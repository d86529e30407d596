/*
 * Switches the monitor's trail and animation together, and fires the lamp's particles from an
 * animation event.
 */
#include "patients/treatment/LifeMonitor.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace velmora {
namespace {

constexpr float kTrailSeconds = 1;

}  // namespace

void LifeMonitor::Switch(bool on) {
    m_TrailRender->gameObject().SetActive(on);
    m_TrailRender->emitting = on;
    // The trail keeps one second of pulse while on; at 0 no old line lingers.
    m_TrailRender->time = on ? kTrailSeconds : 0;
    m_Animator->SetBool("ActivateMonitor", on);
}

void LifeMonitorLamp::OnCreate() {
    Ref(GetComponent<Animator>())->Bind("ActivatePartical", *m_ParticalSystem, &ParticleSystem::Play);
}

}  // namespace velmora
