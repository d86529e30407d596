#include "production/machines/therapy/TherapyMachines.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace velmora {

const MedicineAnimationList& VinylElectronicMachine::ReturnObject() const {
    // A list shorter than the batch stacks the extra records on its last place rather than losing them.
    const int last = static_cast<int>(m_MedicineAnimationList.size()) - 1;
    return m_MedicineAnimationList.at(std::clamp(index, 0, last));
}

// The machine never turns busy: a carrier hands over everything it needs in one go.
void VinylElectronicMachine::Accept(MedicineType kind) {
    ProductionMachine::Accept(kind);
    m_IsGivingMedicine = false;
}

Transform& VinylElectronicMachine::FlightTarget(MedicineType) {
    const MedicineAnimationList& place = ReturnObject();
    landing_.push_back(static_cast<int>(&place - m_MedicineAnimationList.data()));
    ++index;
    return *place.m_MedicineObject;
}

void VinylElectronicMachine::OnArrived(MedicineType) {
    StartMachineWorking();
    if (landing_.empty()) return;
    m_MedicineAnimationList.at(landing_.front()).m_MedicineObject->SetActive(true);
    landing_.pop_front();
}

void VinylElectronicMachine::Reopen() {
    index = 0;
    ProductionMachine::Reopen();
}

}  // namespace velmora
