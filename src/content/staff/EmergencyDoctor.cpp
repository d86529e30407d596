/*
 * Builds the emergency doctor and links the diagnosis areas and medicine pick-up points of the
 * named emergency room, and its bin, to the controller.
 */
#include "content/emergency/Emergency.h"
#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "patients/amenities/Trash.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/medical/AIEmergencyDoctorController.h"

namespace velmora::content {

Fixture EmergencyDoctor(const std::string& emergency) {
    return [emergency](Site& site) {
        auto& doctor = AddWorker<AIEmergencyDoctorController>(
            site, {.role = Role::EmergencyDoctor, .pad = LabelEnum::UnlockEmeregncyDoctorLabel});
        doctor.m_DefaultOverrideController = Animations({});
        // Differs from the default set only in the arms, which are posed for carrying.
        doctor.m_HoldMedicineAnimOverride = Animations({.arms = Arms::Carry});
        Floor& floor = site.floor;
        floor.ConnectIn(emergency, doctor.m_DiagnozeAreaList);
        floor.ConnectIn(emergency, doctor.m_MedicinePickUpPositionsList);
        // The bin comes from a helper that needs the floor, hence a wiring step.
        floor.Wire([&floor, &doctor, emergency] { doctor.m_TrashBox = EmergencyBin(floor, emergency); });
    };
}

}  // namespace velmora::content
