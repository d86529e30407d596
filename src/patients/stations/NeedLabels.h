#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "production/items/MedicineType.h"

namespace velmora {

namespace ui {
class Image;
}

/// On a station's service label: its other face, which asks for a free bed.
class DiagnozeRoomLabel : public Component {
public:
    Required<GameObject> m_NeedBed;
    /// The usual face.
    std::vector<Ref<GameObject>> m_IconObjects;

    void LabelActivation(const Transform& target);
    void DisableLabel();

private:
    void ShowNeedBed(bool shown);
};

/// On the label by which a room asks for a free place: the medicine that its patient is waiting for.
class NeedBedLabel : public Component {
public:
    std::function<ui::Sprite(MedicineType)> iconOf;
    Required<ui::Image> m_SpriteIcon;

    void ActivateIconSprite(MedicineType type);
};

}  // namespace velmora
