#pragma once

#include "engine/core/Component.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientController;

/// A seat of the reception hall, whose visitor rests a while and then goes.
class ReceptionChair : public Component {
public:
    Required<AiPatientActivitie> spot;
    float staySeconds = 12;

private:
    void OnUpdate() override;

    Ref<AiPatientController> visitor_;
    float seated_ = 0;
};

}  // namespace velmora
