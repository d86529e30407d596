#pragma once

#include <string>

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class AiPatientActivitie;
class EmptyBed;
class Label;
class MedicalStretcherController;
class PlayerHints;
class UIBarTimer;

/// On a stretcher: moves its patient into the free bed at which the player holds it, or says at any bed why not.
class FindEmptyBad : public Component {
public:
    /// The player lets go.
    static inline Event<> m_ActivateDoctorController;

    Required<MedicalStretcherController> stretcher;
    Required<AiPatientActivitie> m_AiPatientActivitie;
    LabelEnum m_LabelEnum = LabelEnum::PatientMoveInTheBedLabel;
    Required<Transform> m_LabelPosition;
    float m_PatientMoveInTheBadTime = 1;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;

    bool Suits(const EmptyBed& bed) const;
    void Hint(EmptyBed& bed, const std::string& text);
    void HideHint();
    void Approach(EmptyBed& bed);
    void MovePatientInto(EmptyBed& bed);
    void LeaveBed();

    /// The free bed that the patient is being moved into, and the bed at which a hint shows.
    Ref<EmptyBed> bed_;
    Ref<EmptyBed> hintedAt_;
    Ref<PlayerHints> m_PlayerHints;
    Ref<Label> m_Label;
    Ref<UIBarTimer> m_DiagnozeTimerBar;
    float time = 0;
};

}  // namespace velmora
