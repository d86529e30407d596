#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class CleaningBed;

/// Where cleaners find the dirty beds.
class CleaningSpotManager : public Component {
public:
    /// Claims the first dirty bed that no cleaner has claimed, or answers none.
    CleaningBed* ReturnCleaningEmptySpot();

private:
    void OnEnable() override;

    std::vector<Ref<CleaningBed>> m_CleaningBedList;
};

}  // namespace velmora
