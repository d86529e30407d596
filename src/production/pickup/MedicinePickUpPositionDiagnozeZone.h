#pragma once

#include "engine/core/Component.h"

namespace velmora {

class MedicinePickUpPosition;

/// Announces a first-aid dispenser's pick-up point to the emergency doctors.
class MedicinePickUpPositionDiagnozeZone : public Component {
public:
    static inline Event<MedicinePickUpPosition&> m_AddToListMedicinePickUpPosition;

    Required<MedicinePickUpPosition> m_MedicinePickUpPosition;

private:
    void OnFirstFrame() override { m_AddToListMedicinePickUpPosition.Raise(*m_MedicinePickUpPosition); }
};

}  // namespace velmora
