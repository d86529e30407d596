#pragma once

#include "engine/core/Component.h"

namespace velmora {

class AiPatientController;
class ShowWaitingUI;
class TreatmentSpot;

/// Sits beside a chair's or bed's patient spot, and switches its treatment on once the patient has settled.
class ActivateRecept : public Component {
public:
    Required<TreatmentSpot> m_PacientTreatment;
    Ref<ShowWaitingUI> m_ShowWaitingUi;
    /// An object that pops in for as long as the treatment lasts.
    Ref<GameObject> m_RugPlane;

    void ActivatePacientTreatment();
    void OffRugPlane();

    /// Starts the treatment at the patient's present spot, `seconds` after the patient has reached it.
    static Routine OnceSeated(Ref<AiPatientController> patient, float seconds = 1);
};

}  // namespace velmora
