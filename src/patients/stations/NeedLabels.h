#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "presentation/labels/LabelEnum.h"
#include "production/items/MedicineType.h"

namespace velmora {

class AiPatientActivitie;
class Label;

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

/// The label by which a station asks for its patient's next place: shown, with the icon of what the patient waits
/// for, for as long as a search for that place fails.
class NeedPlace {
public:
    /// Takes a hidden label of that kind for the point; once, when the station is created.
    void Take(LabelEnum kind, Transform& at);
    /// Asks `find` every `seconds` until it answers a place, under the label meanwhile.
    Routine Search(std::function<AiPatientActivitie*()> find, MedicineType icon, float seconds,
                   Ref<AiPatientActivitie>& found);

private:
    Ref<Label> label_;
    Ref<NeedBedLabel> icon_;
    Ref<Transform> at_;
};

}  // namespace velmora
