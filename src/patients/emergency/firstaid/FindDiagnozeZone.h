#pragma once

#include "engine/core/Component.h"

namespace velmora {

class AiPatientActivitie;
class MedicalStretcherController;

/// On a stretcher: parks it when the player pushes a patient who needs first aid onto a slot of its kind.
class FindDiagnozeZone : public Component {
public:
    /// The player lets go.
    static inline Event<> m_ActivateDoctorController;

    Required<MedicalStretcherController> stretcher;
    Required<AiPatientActivitie> m_AiPatientActivitie;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace velmora
