#pragma once

#include <vector>

#include "core/saving/ISaveable.h"
#include "core/upgrades/IWorkerStats.h"
#include "engine/core/Component.h"

namespace velmora {

class Ambulance;
class ParticleSystem;

/// The ambulance fleet, hired like a worker. It sends its parked cars out one by one, and drives them.
class AmbulanceCarManager : public Component, public IWorkerStats, public ISaveable {
public:
    std::vector<Ref<Ambulance>> m_Ambulance;
    /// An extra car, which drops onto the road when the fleet is bought and makes that one trip.
    Required<Ambulance> m_FirstTimeCars;
    Ref<ParticleSystem> m_ParticalsSystem;

    void Upgrade() override;
    void ActivateInGameStart() override;
    /// Sends out the parked cars, unless that is under way. The end of the route calls it again.
    void ActivateAmbulance();

    SaveState CaptureState() const override { return {{"IsPurchared", m_IsPurcharedWorker}}; }
    void RestoreState(const SaveState& state) override { m_IsPurcharedWorker = state.GetBool("IsPurchared"); }

private:
    void OnUpdate() override;

    Routine Hire();
    Routine SendCarsOut();
    Ambulance* ReturnFreeAmbulance() const;

    RoutineHandle m_SpawnCarEnum;
    bool m_IsPurcharedWorker = false;
    bool m_MoveTutorialCar = false;
};

}  // namespace velmora
