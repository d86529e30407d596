/*
 * Builds progression steps that put a medicine on one of the lists or introduce it, pairing the
 * component that does it with an UnlockableItem on the same object.
 */
#include "content/progression/MedicineSteps.h"

#include "content/floor/Floor.h"

#include "core/progression/AddToListMedicine.h"
#include "core/progression/IntriduceNewMedicine.h"
#include "core/progression/UnlockableItem.h"

namespace velmora::content {

Fixture AddToList(MedicineType kind, MedicineList list) {
    return [kind, list](Site& site) {
        auto& step = site.root.AddComponent<AddToListMedicine>();
        step.m_IntriduceMedicineType = kind;
        // At most one of the two flags is set; for Prescriptions both stay false.
        step.m_SimpleMedicine = list == MedicineList::SimpleDiseases;
        step.m_EmergencyMedicine = list == MedicineList::Emergencies;
        site.root.AddComponent<UnlockableItem>();
    };
}

Fixture Introduce(MedicineType kind) {
    return [kind](Site& site) {
        site.root.AddComponent<IntriduceNewMedicine>().m_IntriduceMedicineType = kind;
        site.root.AddComponent<UnlockableItem>();
    };
}

void PlacePrescriptionSteps(Floor& floor, std::span<const std::pair<MedicineType, std::string>> medicines) {
    for (const auto& [kind, name] : medicines) {
        // A medicine named "Syrup" gets the site "PrescribeSyrup", the name by which a step table
        // refers to it.
        floor.Place("Prescribe" + name, "", {}, 0, AddToList(kind, MedicineList::Prescriptions));
    }
}

}  // namespace velmora::content
