#pragma once

#include "content/items/Items.h"

namespace velmora::content {

// The item table's rows, by the floor on which each kind first appears.
std::vector<ItemSpec> Floor1Items();
std::vector<ItemSpec> Floor2Items();
std::vector<ItemSpec> Floor3Items();

inline constexpr std::vector<ItemSpec> (*kItemsByFloor[])() = {
    Floor1Items,
    Floor2Items,
    Floor3Items,
};

}  // namespace velmora::content
