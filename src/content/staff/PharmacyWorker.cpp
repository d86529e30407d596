#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/TableMedicineHolder.h"
#include "staff/desk/AIPharmacyWorkerController.h"

namespace velmora::content {
namespace {

/// The pick-up point of the tray of the machine that makes the kind, if the floor has one.
MedicinePickUpPosition* TrayOf(Floor& floor, MedicineType kind) {
    for (ProductionMachine* machine : floor.All<ProductionMachine>()) {
        OutputHolder* tray = machine->m_MedicineSpawner.get();
        if (!tray || tray->ReturnMedicineType() != kind || !tray->m_MedicinePickUp) continue;
        if (auto* point = tray->m_MedicinePickUp->GetComponent<MedicinePickUpPosition>()) return point;
    }
    return nullptr;
}

}  // namespace

Fixture PharmacyWorker(std::string desk) {
    return [desk = std::move(desk)](Site& site) {
        auto& worker = AddWorker<AIPharmacyWorkerController>(
            site, {.role = Role::Pharmacist, .pad = LabelEnum::UnlockWareHouseWorkerLabel});
        // Not a hire of the frame: the pad brings the worker out like furniture.
        site.sale->kind = Sale::Kind::Object;
        Floor& floor = site.floor;
        floor.Wire([&floor, &worker, desk] {
            for (TableMedicineHolder* pile : floor.site(desk).root.GetComponentsInChildren<TableMedicineHolder>()) {
                if (MedicinePickUpPosition* tray = TrayOf(floor, pile->ReturnMedicineType())) {
                    worker.m_MedicinePickUpHold.push_back(
                        {.m_MedicinePickUpPosition = tray, .m_TableMedicineHolder = pile});
                }
            }
        });
    };
}

}  // namespace velmora::content
