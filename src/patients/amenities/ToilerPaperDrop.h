#pragma once

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class MedicineHolder;

/// On the player: hands a carried roll to a toilet that has run out.
class ToilerPaperDrop : public Component {
public:
    static inline Event<MedicineType> m_CheckTaskHealPatient;

    Required<MedicineHolder> m_MedicineHolder;

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace velmora
