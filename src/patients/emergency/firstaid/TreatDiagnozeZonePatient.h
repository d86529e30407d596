#pragma once

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class MedicineHolder;

/// On the player: hands a first-aid station the medicine it asks for, on walking in.
class TreatDiagnozeZonePatient : public Component {
public:
    static inline Event<MedicineType> m_CheckTaskHealPatient;

    Required<MedicineHolder> m_MedicineHolder;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace velmora
