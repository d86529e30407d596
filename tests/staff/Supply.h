/*
 * Builds the trays, ingredient dispensers, bin and storage worker that supply tests share, on top
 * of the ward helpers. Each builder creates its objects in the running scene and returns a
 * reference to the component, so an engine must exist first and the scene keeps the objects. The
 * worker comes back wired but not hired.
 */
#pragma once

#include <vector>

#include "patients/amenities/Trash.h"
#include "staff/Ward.h"
#include "staff/supply/AIWarehouseWorkerController.h"
#include "staff/supply/AiMiniLabWorkerController.h"

namespace velmora::supply {

using namespace ward;

/// A machine's tray: a pick-up point under the machine's object, stocked with `stocked` of the kind.
inline MedicinePickUpPosition& Tray(MedicineType kind, const Vec3& at, int stocked) {
    // The machine stands at the tray's own position and becomes its parent, so a test can switch
    // off the machine through the tray's parent or the tray by itself.
    GameObject& machine = GameObject::Create("Machine");
    machine.SetPosition(at);
    MedicinePickUpPosition& point = SpecialPoint(kind, at, stocked);
    point.transform().SetParent(machine);
    return point;
}

/// A dispenser of ingredients, each of which fills a carry stack by itself.
inline MedicinePickUpPosition& IngredientDispenser(MedicineType kind, const Vec3& at, int stocked) {
    MedicinePickUpPosition& point = SpecialPoint(kind, at, stocked);
    // The items are retagged after stocking, so an item added to the dispenser later keeps its own
    // type.
    for (const Ref<Medicine>& item : point.GetComponent<Dispenser>()->items) {
        item->m_ObjectType = Medicine::ObjectType::Ingridiant;
    }
    return point;
}

inline Trash& Bin(const Vec3& at) {
    GameObject& object = GameObject::Create("Bin");
    // Inactive until its three points are set, so that the bin does not start without them.
    object.SetActive(false);
    object.SetPosition(at);
    auto& bin = object.AddComponent<Trash>();
    bin.m_IntoTrashMovingPoint = object.AddChild("Mouth", {0, 1, 0});
    bin.m_AiMovePosition = object.AddChild("Worker", {0, 0, -1});
    bin.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
    object.SetActive(true);
    return bin;
}

/// The items that went into the bin.
inline int Binned(const Trash& bin) {
    int count = 0;
    for (const Medicine* item : FindObjects<Medicine>()) {
        // Counts by position: an item still flying towards the mouth is left out until it is
        // within a hundredth of a unit.
        if (Distance(item->transform().position(), bin.m_IntoTrashMovingPoint->position()) < 0.01f) ++count;
    }
    return count;
}

inline AIWarehouseWorkerController& StorageWorker(const Vec3& at, const std::vector<MedicinePickUpPosition*>& trays,
                                                  const std::vector<MedicineStackHolder*>& shelves, Trash& bin) {
    auto& worker = Hand<AIWarehouseWorkerController>("Storage worker", at);
    worker.m_LabelPosition = worker.gameObject().AddChild("Label point", {0, 2.5f, 0});
    GameObject& spot = GameObject::Create("Need spot");
    // A separate object three units along z from the start, not a child of the worker, so it stays
    // put when he walks.
    spot.SetPosition(at + Vec3{0, 0, 3});
    worker.m_NeedMedicineMovePosition = spot;
    for (MedicinePickUpPosition* tray : trays) worker.m_MedicinePickUpPositions.push_back(tray);
    for (MedicineStackHolder* shelf : shelves) worker.m_MedicineStackHolders.push_back(shelf);
    worker.m_TrashBox = bin;
    return worker;
}

}  // namespace velmora::supply
