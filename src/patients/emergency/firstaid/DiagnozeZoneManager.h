#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "patients/emergency/MedicalStretcherType.h"

namespace velmora {

class DiagnozeEmptyArea;

/// The floor's first-aid slots. Each stretcher that is not parked yet has a vacant slot of its kind promised to it.
class DiagnozeZoneManager : public Component {
public:
    std::vector<Ref<DiagnozeEmptyArea>> m_DiagnozeListArea;

    /// The first slot that can still be promised, of any kind or of the one given; or none.
    DiagnozeEmptyArea* ReturnActivateEmptyDiagnozeZoneForAmbulance(std::optional<MedicalStretcherType> kind = {}) const;
    /// The first vacant slot of that kind, promised or not; or none.
    DiagnozeEmptyArea* ReturnActivateEmptyDiagnozeZone(MedicalStretcherType kind) const;
    /// A stretcher has parked on a slot that nobody was promised, so one that was promised is not needed.
    void ReleasePromise(MedicalStretcherType kind);
};

}  // namespace velmora
