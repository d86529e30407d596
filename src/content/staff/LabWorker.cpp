/*
 * Builds a lab worker and gives it the named lab's machines, along with the pick-up points from
 * which those machines can be fed.
 */
#include <algorithm>

#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "patients/amenities/Trash.h"
#include "production/machines/ProductionMachine.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/SpawnMedicine.h"
#include "staff/supply/AiMiniLabWorkerController.h"

namespace velmora::content {

Fixture LabWorker(const std::string& lab, Role role, LabelEnum pad) {
    return [lab, role, pad](Site& site) {
        auto& worker = AddWorker<AiMiniLabWorkerController>(site, {.role = role, .pad = pad});
        Floor& floor = site.floor;
        floor.Connect(worker.m_TrashBox);
        floor.Wire([&floor, &worker, lab] {
            for (ProductionMachine* machine : floor.AllIn<ProductionMachine>(lab)) {
                worker.m_MachineList.emplace_back(machine->gameObject());
            }
            // The dispensers, and the trays of the machines whose product another machine of the lab refines.
            const auto refined = [&](MedicineType kind) {
                // True when some machine of the lab lists the kind as an ingredient. If one
                // machine makes A and another needs A, the tray of A counts; a product that no
                // recipe uses does not.
                return std::ranges::any_of(floor.AllIn<ProductionMachine>(lab), [kind](ProductionMachine* machine) {
                    const Recipe& recipe = machine->m_IngridiantNeed;
                    return std::ranges::find(recipe, kind, &IgridiantNeeded::m_IngridiantType) != recipe.end();
                });
            };
            for (MedicinePickUpPosition* point : floor.AllIn<MedicinePickUpPosition>(lab)) {
                // The cast gives null for a spawner that is no dispenser, and only then are the
                // recipes searched.
                if (dynamic_cast<SpawnMedicine*>(&*point->m_MedicineSpawner) || refined(point->ReturnType())) {
                    worker.m_MedicinePickUpPositions.emplace_back(point);
                }
            }
        });
    };
}

}  // namespace velmora::content
