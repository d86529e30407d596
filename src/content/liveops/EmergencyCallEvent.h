#pragma once

#include "engine/core/Math.h"

namespace velmora::content {

class Floor;

/// Where a floor's rush hour and emergency-call event stand, and when the event opens.
struct EmergencyCallSetup {
    /// The siren's post, facing -Z, with its pad in front.
    Vec3 sirenAt;
    float sirenYaw = 0;
    /// Objects bought before the event works.
    int activateFrom = 30;
    /// The range of bought objects over which the milestones grow.
    int minProgression = 0;
    int maxProgression = 100;
};

/// Rush hour and the emergency-call event of a floor: their managers, the siren in the world with its pad and popup,
/// and on the HUD the event's button, the rush-hour countdown and the event's panel. The HUD must stand already.
void AddEmergencyCallEvent(Floor& floor, const EmergencyCallSetup& setup);

}  // namespace velmora::content
