#pragma once

#include "core/progression/InstantStep.h"
#include "production/items/MedicineType.h"

namespace velmora {

/// Asks that the next patient need a medicine, so that the player meets it right after buying its machine.
class IntriduceNewMedicine : public InstantStep {
public:
    static inline Event<MedicineType> m_IntriduceMedicine;
    static inline Event<MedicineType> m_IntriduceEmergencyMedicine;
    static inline Event<MedicineType> m_IntriduceNewPatientAction;

    MedicineType m_IntriduceMedicineType{};
    bool m_IsEmergencyMedicine = false;
    /// Forces the first ambulance patient instead.
    bool m_IntriduceNewPatient = false;

private:
    void Announce() override {
        auto& introduction = m_IntriduceNewPatient   ? m_IntriduceNewPatientAction
                             : m_IsEmergencyMedicine ? m_IntriduceEmergencyMedicine
                                                     : m_IntriduceMedicine;
        introduction.Raise(m_IntriduceMedicineType);
    }
};

}  // namespace velmora
