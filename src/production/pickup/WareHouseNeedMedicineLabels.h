#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "production/items/MedicineType.h"

namespace velmora {

namespace ui {
class Image;
}

/// The picture in a worker's "out of medicine" bubble.
class WareHouseNeedMedicineLabels : public Component {
public:
    std::map<MedicineType, ui::Sprite> m_Labels;
    Required<ui::Image> m_SpriteIcon;

    /// A kind without an icon leaves the picture as it is.
    void ActivateIconSprite(MedicineType kind);
};

}  // namespace velmora
