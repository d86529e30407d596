/*
 * Builds a worker who moves medicine from machine trays to shelves: the shelves and the bin are
 * connected directly, while the trays are collected in a wiring callback.
 */
#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "patients/amenities/Trash.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/pickup/WareHouseManager.h"
#include "staff/supply/AIWarehouseWorkerController.h"

namespace velmora::content {

Fixture StorageWorker(const std::string& production, std::vector<std::string> stocks, const Vec3& waitAt) {
    // Wraps the one department in a list, so "lab" becomes {"lab"}. The five arguments select the
    // overload below, so this does not call itself.
    return StorageWorker(std::vector{production}, std::move(stocks), waitAt, LabelEnum::UnlockWareHouseWorkerLabel,
                         Role::StorageWorker);
}

Fixture StorageWorker(std::vector<std::string> productions, std::vector<std::string> stocks, const Vec3& waitAt,
                      LabelEnum pad, Role role) {
    return [productions = std::move(productions), stocks = std::move(stocks), waitAt, pad, role](Site& site) {
        auto& worker = AddWorker<AIWarehouseWorkerController>(site, {.role = role, .pad = pad});
        worker.m_LabelPosition = site.body.AddChild("Label", kNeedBubbleAbove);
        // The spot hangs on the root and not on the body, so it stays at waitAt while the worker
        // walks about.
        worker.m_NeedMedicineMovePosition = site.AddMarker(site.root, "NeedSpot", waitAt);
        Floor& floor = site.floor;
        // Each department is connected to the same list, so the worker sees the shelves of all of
        // them together.
        for (const std::string& department : stocks) floor.ConnectIn(department, worker.m_MedicineStackHolders);
        floor.Connect(worker.m_TrashBox);
        floor.Wire([&floor, &worker, productions] {
            // The trays that the machines announce to the warehouse, not the ingredient dispensers.
            for (const std::string& production : productions) {
                // Trays are appended in the order of the departments, without a check for repeats:
                // a department named twice would put its trays in the list twice.
                for (MedicinePickUpWareHouse* tray : floor.AllIn<MedicinePickUpWareHouse>(production)) {
                    worker.m_MedicinePickUpPositions.emplace_back(tray->m_MedicinePickUpPosition.get());
                }
            }
        });
    };
}

}  // namespace velmora::content
