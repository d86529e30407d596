/*
 * Shows on labels what a patient is waiting for. A NeedPlace takes its label once and uses it for
 * each search, while DiagnozeRoomLabel turns a station's service label over to a second face and
 * back.
 */
#include "patients/stations/NeedLabels.h"

#include "engine/Gameplay.h"
#include "engine/ui/Image.h"
#include "patients/agent/AiPatientActivitie.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelManager.h"

namespace velmora {

void DiagnozeRoomLabel::LabelActivation(const Transform& target) {
    transform().SetPosition(target.position());
    PopIn(transform());
    ShowNeedBed(true);
}

void DiagnozeRoomLabel::DisableLabel() {
    PopOut(transform());
    // The faces change back only after the pop, so the usual icons don't flash up on a label that
    // is still shrinking.
    After(kPopSeconds, [this] { ShowNeedBed(false); });
}

void DiagnozeRoomLabel::ShowNeedBed(bool shown) {
    m_NeedBed->SetActive(shown);
    for (const Ref<GameObject>& icon : m_IconObjects) icon->SetActive(!shown);
}

void NeedBedLabel::ActivateIconSprite(MedicineType type) {
    m_SpriteIcon->sprite = iconOf(type);
}

void NeedPlace::Take(LabelEnum kind, Transform& at) {
    label_ = LabelManager::Instance()->ReturnHiddenLabel(kind, at);
    icon_ = label_->GetComponent<NeedBedLabel>();
    at_ = at;
}

Routine NeedPlace::Search(std::function<AiPatientActivitie*()> find, MedicineType icon, float seconds,
                          Ref<AiPatientActivitie>& found) {
    bool asking = false;
    // A place found at the first ask never shows the label. With 0.5 seconds between asks and
    // success at the fourth, it is up for about 1.5 seconds.
    while (!(found = find())) {
        if (!std::exchange(asking, true)) {
            label_->LabelActivation(*at_);
            if (icon_) icon_->ActivateIconSprite(icon);
        }
        co_await Seconds(seconds);
    }
    if (asking) label_->DisableLabel();
}

}  // namespace velmora
