#pragma once

#include "engine/core/Component.h"
#include "presentation/labels/IShowUI.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class AiPatientActivitie;
class Label;

/// The bubble over a waiting chair, shown while the player is near a patient who has no prescription yet.
class ShowWaitingUI : public Component, public IShowUI {
public:
    Required<AiPatientActivitie> m_AiPatientActivite;
    Required<Transform> m_LabelPosition;
    LabelEnum m_LabelEnum = LabelEnum::PatientWaitingAtChairLabel;

    void DisableLabel() override;
    void ActivateLabel() override;
    bool IsLabelActivate() const override;
    bool CanShowReceptLabel() const override { return true; }
    Transform& ReturnTransform() const override;

private:
    void OnCreate() override;

    Ref<Label> m_Label;
    bool m_ReceptIsActivated = false;
};

}  // namespace velmora
