#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Animator;
class CleaningBed;
class TreatmentSpot;

/// Lets a bed's clips start its treatment ("ActivatePacientRecept") and turn it dirty ("ActivateCleaningArea").
class BedAnimationEvents : public Component {
public:
    Required<Animator> m_Animator;
    Required<TreatmentSpot> m_PacientTreatment;
    Required<CleaningBed> m_CleaningBed;

private:
    void OnCreate() override;
};

/// Lets a clip's "ActivateMedicineGive" complete a hand-over at the spots that listen.
class MedicineMoveBedAnimationEvent : public Component {
public:
    Required<Animator> m_Animator;
    Event<> m_ActivatePacientMedicineGive;

private:
    void OnCreate() override;
};

}  // namespace velmora
