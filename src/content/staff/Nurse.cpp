/*
 * Builds a nurse who serves several wards and also works with one laboratory. Treatments come from
 * the named wards, machines and special pick-up points from the laboratory, and holders and bin
 * from connections that name no place.
 */
#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "patients/amenities/Trash.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/machines/ProductionMachine.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "staff/AiNurseWorkerController.h"

namespace velmora::content {
namespace {

constexpr Vec3 kLabelAbove{0, 2.4f, 0};

}  // namespace

Fixture Nurse(std::vector<std::string> wards, const std::string& laboratory, LabelEnum pad, Role role) {
    return [wards = std::move(wards), laboratory, pad, role](Site& site) {
        auto& nurse = AddWorker<AiNurseWorkerController>(site, {.role = role, .pad = pad});
        nurse.m_LabelEnum = LabelEnum::NurseOutOfMedicineLabel;
        nurse.m_LabelPosition = site.body.AddChild("Label", kLabelAbove);
        Floor& floor = site.floor;
        // Every ward feeds the same list, so the nurse sees the treatments of all her wards as
        // one. An empty ward list adds none.
        for (const std::string& ward : wards) floor.ConnectIn(ward, nurse.m_NurseTreatment);
        floor.Connect(nurse.m_MedicineStackHolderList);
        floor.Connect(nurse.m_TrashBox);
        floor.Wire([&floor, &nurse, laboratory] {
            // The laboratory's machines refine medicines: the nurse takes what they make, or feeds them.
            for (ProductionMachine* machine : floor.AllIn<ProductionMachine>(laboratory)) {
                nurse.m_MachineList.emplace_back(machine->gameObject());
            }
            // Takes every pick-up point of the laboratory, without sorting out which products are
            // refined further.
            for (MedicinePickUpPosition* point : floor.AllIn<MedicinePickUpPosition>(laboratory)) {
                nurse.m_SpetcialMedicinePickUpPositions.emplace_back(point);
            }
        });
    };
}

}  // namespace velmora::content
