/*
 * Sends parked cars out at intervals and drives the whole fleet from one update. Buying the fleet
 * goes through Hire, which first drops in an extra car, while a game start goes straight to
 * ActivateAmbulance.
 */
#include "patients/emergency/ambulance/AmbulanceCarManager.h"

#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/emergency/ambulance/Ambulance.h"

namespace velmora {
namespace {

constexpr PopOptions kDropIn{.from = 0.4f, .lift = 1.35f};
constexpr float kStartEngineSeconds = 1;
constexpr float kSecondsBetweenCars = 5;

}  // namespace

void AmbulanceCarManager::Upgrade() {
    m_IsPurcharedWorker = true;
    gameObject().SetActive(true);
    StartRoutine(Hire());
}

Routine AmbulanceCarManager::Hire() {
    PopIn(m_FirstTimeCars->transform(), kDropIn);
    if (m_ParticalsSystem) m_ParticalsSystem->Play();
    co_await Seconds(kStartEngineSeconds);
    // Until this is set, the extra car stands where it dropped.
    m_MoveTutorialCar = true;
    ActivateAmbulance();
}

void AmbulanceCarManager::ActivateInGameStart() {
    gameObject().SetActive(true);
    ActivateAmbulance();
}

void AmbulanceCarManager::ActivateAmbulance() {
    // A second routine beside the first would shorten the gap between cars.
    if (!m_SpawnCarEnum.running()) m_SpawnCarEnum = StartRoutine(SendCarsOut());
}

// It ends on the very look that finds no car, so one that parks later always finds it over and starts it again.
Routine AmbulanceCarManager::SendCarsOut() {
    while (Ambulance* car = ReturnFreeAmbulance()) {
        // Marks the car as not free, so the next look finds another. Three parked cars leave after
        // 0, 5 and 10 seconds.
        car->SetActiveAmbulance();
        co_await Seconds(kSecondsBetweenCars);
    }
}

Ambulance* AmbulanceCarManager::ReturnFreeAmbulance() const {
    for (Ambulance* car : m_Ambulance) {
        if (car->IsAmbulanceFree()) return car;
    }
    return nullptr;
}

void AmbulanceCarManager::OnUpdate() {
    for (const Ref<Ambulance>& car : m_Ambulance) car->Drive();
    // Driven apart from the list; if it were in m_Ambulance too, it would move twice a frame.
    if (m_MoveTutorialCar) m_FirstTimeCars->Drive();
}

}  // namespace velmora
