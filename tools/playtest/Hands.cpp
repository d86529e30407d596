/*
 * Answers what the player carries by finding the controller and its holder anew at each call, so
 * no pointer is kept between calls.
 */
#include "playtest/Hands.h"

#include <algorithm>

#include "engine/core/World.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {

MedicineHolder* Hands() {
    PlayerController* player = FindObject<PlayerController>();
    return player ? player->m_MedicineHolder.get() : nullptr;
}

int Carried(MedicineType kind) {
    const MedicineHolder* hands = Hands();
    if (!hands) return 0;
    return static_cast<int>(std::ranges::count_if(hands->ReturnMedicineList(), [kind](const Ref<Medicine>& item) {
        // The list can contain empty references, which are not counted.
        return item && item->m_MedicineType == kind;
    }));
}

bool HandsEmpty() {
    const MedicineHolder* hands = Hands();
    return !hands || hands->empty();
}

// Without hands this and HandsEmpty are both true, so neither is the other's opposite.
bool HandsFull() {
    const MedicineHolder* hands = Hands();
    return !hands || !hands->IsEmptySlot();
}

}  // namespace velmora::playtest
