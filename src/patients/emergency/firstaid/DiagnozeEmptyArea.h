#pragma once

#include "engine/core/Component.h"
#include "patients/emergency/MedicalStretcherType.h"
#include "presentation/tutorial/Itutorial.h"

namespace velmora {

class AiPatientActivitie;
class DiagnozeArea;
class RugPlane;

/// The parking slot of a first-aid area. Its object is off while a stretcher is parked on it, and its parent is
/// off until the area has been bought.
class DiagnozeEmptyArea : public Component, public Itutorial {
public:
    MedicalStretcherType m_MedicalStretcherType = MedicalStretcherType::Orange;
    Required<DiagnozeArea> m_DiagnozeArea;
    Required<Transform> m_MedicalStretcherMovePosition;
    Required<Transform> m_AiMovingPoint;
    Required<GameObject> m_MedicalStretcherIcon;
    Required<RugPlane> m_RugPlane;

    /// Parks the stretcher, and then asks for its patient's medicine.
    void ActivateDiagnozeZone(AiPatientActivitie& stretcher);
    /// The stretcher has been taken away.
    void ActivateEmptyDiagnozeZone();

    /// Bought, with no stretcher on it.
    bool IsVacant() const;
    /// Vacant, and not promised to a patient on the way.
    bool ReturnIsEmptyZone() const { return m_IsEmptyZone && IsVacant(); }
    void SetZoneState(bool empty) { m_IsEmptyZone = empty; }
    Transform& ReturnAiMovingPoint() const { return *m_AiMovingPoint; }

    void ActivateRugPlane();
    void DiActivateRugPlane();

    bool IsActionDoneByPlayer() const override;
    bool IsReadyForTutorialActivation() const override { return true; }

private:
    bool m_IsEmptyZone = true;
};

}  // namespace velmora
