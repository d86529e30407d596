/*
 * Keeps two speeds, the one in use and the one to return to, so that rush hour and upgrades can
 * overlap in either order.
 */
#include "staff/medical/AiStationedDoctor.h"

#include "engine/Gameplay.h"
#include "patients/stations/IMedicineMachine.h"

namespace velmora {
namespace {

constexpr float kRushHourFactor = 2;

}  // namespace

void AiStationedDoctor::OnCreate() {
    AiWorker::OnCreate();
    m_OldPacientServiceSpeed = m_PacientServiceSpeed;
}

void AiStationedDoctor::ApplyUpgrade(UpgradeType type, float value) {
    if (type != UpgradeType::INCREASE_WORK_SPEED) return AiWorker::ApplyUpgrade(type, value);
    // With speed 1 doubled to 2, an upgrade to 1.5 is stored here while 2 stays in use;
    // DisableBuff then brings 1.5.
    m_OldPacientServiceSpeed = value;
    if (!m_IsBuffActive) m_PacientServiceSpeed = value;
}

void AiStationedDoctor::EnableBuff() {
    AiWorker::EnableBuff();
    // The exchange makes a repeated call harmless: 1 becomes 2, not 4, and the doubled speed is
    // not saved as the normal one.
    if (!rushHourService_ || std::exchange(m_IsBuffActive, true)) return;
    m_OldPacientServiceSpeed = m_PacientServiceSpeed;
    m_PacientServiceSpeed *= kRushHourFactor;
}

void AiStationedDoctor::DisableBuff() {
    AiWorker::DisableBuff();
    if (!std::exchange(m_IsBuffActive, false)) return;
    m_PacientServiceSpeed = m_OldPacientServiceSpeed;
}

void AiStationedDoctor::Serve(IMedicineMachine& station) const {
    station.ClientService(m_PacientServiceSpeed * Time::delta());
}

}  // namespace velmora
