#pragma once

#include "core/progression/InstantStep.h"
#include "production/items/MedicineType.h"

namespace velmora {

/// Adds a medicine to one of the lists from which diseases and prescriptions are drawn.
class AddToListMedicine : public InstantStep {
public:
    static inline Event<MedicineType> m_AddToListMedicinePickUp;
    static inline Event<MedicineType> m_AddToListDiagnozeAreaMedicinePickUp;
    static inline Event<MedicineType> m_AddSimpleDeseaseToList;

    MedicineType m_IntriduceMedicineType{};
    bool m_SimpleMedicine = false;
    bool m_EmergencyMedicine = false;

private:
    void Announce() override {
        auto& list = m_SimpleMedicine      ? m_AddSimpleDeseaseToList
                     : m_EmergencyMedicine ? m_AddToListDiagnozeAreaMedicinePickUp
                                           : m_AddToListMedicinePickUp;
        list.Raise(m_IntriduceMedicineType);
    }
};

}  // namespace velmora
