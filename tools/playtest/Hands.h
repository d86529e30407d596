#pragma once

#include "production/items/MedicineType.h"

namespace velmora {
class MedicineHolder;
}

// What the player carries, as the goals read it. A scene without a player reads as full hands holding nothing.
namespace velmora::playtest {

/// The player's hands, or none.
MedicineHolder* Hands();

/// How many items of the kind the player holds.
int Carried(MedicineType kind);

bool HandsEmpty();
/// No slot is free, or there are no hands to fill.
bool HandsFull();

}  // namespace velmora::playtest
