/*
 * Keeps a stretcher patient's first-aid result, the bed needed next and the area the stretcher is
 * parked on.
 */
#include "patients/emergency/HealthStage.h"

#include "engine/Gameplay.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"

namespace velmora {
namespace {

constexpr float kPuffSeconds = 2;

}  // namespace

void HealthStage::ReleaseFor(ActivitiesObjectEnum bed) {
    m_Health = true;
    m_BedRequirement = bed;
}

void HealthStage::Reset() {
    m_Health = false;
    m_IsDiagnozeZoneFound = false;
    m_BedRequirement = ActivitiesObjectEnum::Spec_Doctor_Room;
}

void HealthStage::ParkOn(DiagnozeEmptyArea& area) {
    m_DiagnozeEmptyZone = area;
}

void HealthStage::LeaveArea() {
    // The reference is emptied before the area is told, so a second call does nothing.
    if (const auto area = std::exchange(m_DiagnozeEmptyZone, nullptr)) area->ActivateEmptyDiagnozeZone();
}

void HealthStage::InstiantateParticals() const {
    if (!m_ParticalSystem) return;
    // The puff is an object of its own, because the stretcher is switched off right after this
    // call.
    GameObject& puff = Instantiate("Puff", [this](GameObject& root) {
        root.SetPosition(transform().position());
        m_ParticalSystem(root);
    });
    tween::DelayedCall(puff, kPuffSeconds, [&puff] { Destroy(puff); });
}

}  // namespace velmora
