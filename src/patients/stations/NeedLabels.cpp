#include "patients/stations/NeedLabels.h"

#include "engine/Gameplay.h"
#include "engine/ui/Image.h"

namespace velmora {

void DiagnozeRoomLabel::LabelActivation(const Transform& target) {
    transform().SetPosition(target.position());
    PopIn(transform());
    ShowNeedBed(true);
}

void DiagnozeRoomLabel::DisableLabel() {
    PopOut(transform());
    After(kPopSeconds, [this] { ShowNeedBed(false); });
}

void DiagnozeRoomLabel::ShowNeedBed(bool shown) {
    m_NeedBed->SetActive(shown);
    for (const Ref<GameObject>& icon : m_IconObjects) icon->SetActive(!shown);
}

void NeedBedLabel::ActivateIconSprite(MedicineType type) {
    m_SpriteIcon->sprite = iconOf(type);
}

}  // namespace velmora
