/*
 * Shows a medicine's icon by looking its kind up in a map of sprites.
 */
#include "production/pickup/WareHouseNeedMedicineLabels.h"

#include "engine/ui/Image.h"

namespace velmora {

void WareHouseNeedMedicineLabels::ActivateIconSprite(MedicineType kind) {
    if (const auto icon = m_Labels.find(kind); icon != m_Labels.end()) m_SpriteIcon->sprite = icon->second;
}

}  // namespace velmora
