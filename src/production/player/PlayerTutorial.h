#pragma once

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class MedicineHolder;
class NavAgent;

/// What tutorial steps ask about the player.
class PlayerTutorial : public Component {
public:
    Required<NavAgent> m_NavMeshAgent;
    Required<MedicineHolder> m_MedicineHolder;

    bool PlayerHaveThisMedicine(MedicineType kind) const;
    /// The player pushes a stretcher, or still sits in the taxi.
    bool IsNavMeshDisable() const;
};

}  // namespace velmora
