#include "content/progression/MedicineSteps.h"

#include "core/progression/AddToListMedicine.h"
#include "core/progression/IntriduceNewMedicine.h"
#include "core/progression/UnlockableItem.h"

namespace velmora::content {

Fixture AddToList(MedicineType kind, MedicineList list) {
    return [kind, list](Site& site) {
        auto& step = site.root.AddComponent<AddToListMedicine>();
        step.m_IntriduceMedicineType = kind;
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

}  // namespace velmora::content
