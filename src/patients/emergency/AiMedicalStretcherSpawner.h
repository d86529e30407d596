#pragma once

#include <map>

#include "patients/agent/ObjectPool.h"
#include "patients/emergency/MedicalStretcherType.h"

namespace velmora {

class AiPatientActivitie;

/// The floor's pool of stretchers.
class AiMedicalStretcherSpawner : public Component {
public:
    std::map<MedicalStretcherType, Prefab> m_AiMedicalStretcherController;

    /// The spot of a free stretcher, switched off and not on offer: the caller places, activates and occupies it.
    /// Throws for a kind without a template.
    AiPatientActivitie& SpawnMedicalStretcher(MedicalStretcherType kind);

private:
    std::map<MedicalStretcherType, ObjectPool<AiPatientActivitie>> m_MedicalStretcherController;
};

}  // namespace velmora
