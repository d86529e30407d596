/*
 * Collects beds as they announce themselves and gives a cleaner the first dirty, unclaimed one.
 * The claim is set before the bed is returned, so the next caller is offered another.
 */
#include "patients/beds/CleaningSpotManager.h"

#include "engine/Gameplay.h"
#include "patients/beds/CleaningBed.h"

namespace velmora {

void CleaningSpotManager::OnEnable() {
    Listen(CleaningBed::m_AddToList, [this](CleaningBed& bed) { m_CleaningBedList.emplace_back(bed); });
}

CleaningBed* CleaningSpotManager::ReturnCleaningEmptySpot() {
    for (CleaningBed* bed : m_CleaningBedList) {
        if (bed->IsBedClean() || bed->IsAICleaning()) continue;
        bed->SetAiCleaning(true);
        return bed;
    }
    return nullptr;
}

}  // namespace velmora
