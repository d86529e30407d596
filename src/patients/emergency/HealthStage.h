#pragma once

#include "engine/core/GameObject.h"
#include "patients/agent/ActivitiesObjectEnum.h"
#include "patients/emergency/MedicalStretcherType.h"

namespace velmora {

class DiagnozeEmptyArea;

/// How far along the emergency road a stretcher's patient is.
class HealthStage : public Component {
public:
    MedicalStretcherType m_MedicalStretcherType = MedicalStretcherType::Orange;
    /// The puff that an emptied stretcher leaves behind.
    Prefab m_ParticalSystem;
    /// The player has parked it on a first-aid area, and has not yet pushed it out of one.
    bool m_IsDiagnozeZoneFound = false;

    /// First aid is done, and a bed of that kind awaits.
    void ReleaseFor(ActivitiesObjectEnum bed);
    /// Back to needing first aid, and to being parked by the player.
    void Reset();
    bool IsHealthy() const { return m_Health; }
    ActivitiesObjectEnum bedRequirement() const { return m_BedRequirement; }

    void ParkOn(DiagnozeEmptyArea& area);
    /// Frees the first-aid area it is parked on, if any.
    void LeaveArea();

    void InstiantateParticals() const;

private:
    bool m_Health = false;
    ActivitiesObjectEnum m_BedRequirement = ActivitiesObjectEnum::Spec_Doctor_Room;
    Ref<DiagnozeEmptyArea> m_DiagnozeEmptyZone;
};

}  // namespace velmora
