#pragma once

#include "engine/core/Component.h"

namespace velmora {

class MedicineHolder;

/// Hands a machine whatever it needs of the player's load, even in passing.
class DropIgridiantsIntoMachine : public Component {
public:
    /// Raised a moment after each item given.
    static inline Event<> m_CheckMedicineMakingTask;

    Required<MedicineHolder> m_MedicineHolder;

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace velmora
