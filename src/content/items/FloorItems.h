#pragma once

#include "content/items/Items.h"

namespace velmora::content {

// The item table's rows, by the floor on which each kind first appears.
std::vector<ItemSpec> Floor1Items();
std::vector<ItemSpec> Floor2Items();
std::vector<ItemSpec> Floor3Items();
std::vector<ItemSpec> Floor4Items();

inline constexpr std::vector<ItemSpec> (*kItemsByFloor[])() = {
    Floor1Items,
    Floor2Items,
    Floor3Items,
    Floor4Items,
};

}  // namespace velmora::content
