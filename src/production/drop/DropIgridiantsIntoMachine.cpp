/*
 * As long as the player's collider overlaps a machine's volume, goes through the carried stack and
 * moves each item the machine asks for out of the holder and into the machine.
 */
#include "production/drop/DropIgridiantsIntoMachine.h"

#include "production/items/MedicineHolder.h"
#include "production/machines/IMachine.h"
#include "production/player/Triggers.h"

namespace velmora {

void DropIgridiantsIntoMachine::OnTriggerStay(Collider& other) {
    constexpr float kPadFlash = 0.2f;

    const Ref<IMachine> machine = Tagged<IMachine>(other, tags::kIngridiantGive);
    if (!machine) return;

    // Loops over a copy, since RemoveMedicineFromList erases from the list being read.
    for (Medicine* item : std::vector(m_MedicineHolder->ReturnMedicineList())) {
        if (!machine->IsNeededIngridiant(item->m_MedicineType)) continue;
        machine->ActivateRugPlane();
        m_MedicineHolder->RemoveMedicineFromList(*item);
        machine->GiveIngridiant(*item);
        After(kPadFlash, [machine] {
            machine->DiActivateRugPlane();
            m_CheckMedicineMakingTask.Raise();
        });
    }
}

}  // namespace velmora
