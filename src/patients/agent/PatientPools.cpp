/*
 * Stocks a pool with one switched-off character per template, hands out free ones in the pool's
 * order, and adds one from a random template when none is free.
 */
#include "patients/agent/PatientPools.h"

#include "patients/agent/AiPatientController.h"

namespace velmora {

void PatientPool::Stock() {
    for (const Prefab& prefab : m_AiPatientController) m_AiControllerList.Add("Patient", prefab);
}

AiPatientController& PatientPool::SpawnAiCharacter() {
    auto* free = order_ == Order::Random ? m_AiControllerList.RandomFree() : m_AiControllerList.FirstFree();
    return free ? *free : m_AiControllerList.Add("Patient", Random::Pick(m_AiPatientController));
}

void AiPatientCharacterSpawner::OnCreate() {
    SingletonBase::OnCreate();
    Stock();
}

}  // namespace velmora
