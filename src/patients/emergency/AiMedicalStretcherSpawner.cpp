/*
 * Lends stretchers from one pool per kind, adding a new one from that kind's template only when
 * none is free.
 */
#include "patients/emergency/AiMedicalStretcherSpawner.h"

#include "patients/agent/AiPatientActivitie.h"

namespace velmora {

AiPatientActivitie& AiMedicalStretcherSpawner::SpawnMedicalStretcher(MedicalStretcherType kind) {
    ObjectPool<AiPatientActivitie>& pool = m_MedicalStretcherController[kind];
    AiPatientActivitie* free = pool.FirstFree();
    return free ? *free : pool.Add("Stretcher", m_AiMedicalStretcherController.at(kind));
}

}  // namespace velmora
