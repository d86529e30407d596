#pragma once

#include "engine/core/Component.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientController;
class Recept;

/// A bed into which a patient is lifted from a stretcher.
class StretcherBed : public Component {
public:
    Required<AiPatientActivitie> m_AiPatientActivitie;
    /// Where a crew stops its stretcher.
    Required<Transform> m_AiMovePosition;
    Required<Recept> m_Recept;

    virtual void SetBedActivitieToAiCharacter(AiPatientController& patient);

protected:
    /// The patient lies in place.
    virtual void OnLaidIn(AiPatientController& patient) = 0;
};

}  // namespace velmora
