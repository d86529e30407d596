#pragma once

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class Animator;
class EmptyBed;
class Label;
class ParticleSystem;
class TreatmentSpot;
class UIBarTimer;

/// The mess that a healed patient leaves: its object is on exactly while the bed is dirty.
class CleaningBed : public Component {
public:
    static inline Event<CleaningBed&> m_AddToList;

    float m_MaxCleaningTime = 2;
    LabelEnum m_LabelEnum = LabelEnum::CleaningBedLabel;
    Required<Transform> m_LabelPosition;
    Required<Transform> m_AiMovePosition;
    /// None on a bed that no stretcher is brought to.
    Ref<EmptyBed> m_EmptyBed;
    Required<TreatmentSpot> m_PatientTreatment;
    Required<Animator> m_Animator;
    Ref<ParticleSystem> m_DustParticals;

    /// The bed turns dirty.
    void ActivateCleaningArea();
    void StartCleaning();
    /// Does nothing while a cleaner is at work.
    void StopCleaning();
    /// Adds to the work done, which is kept when the cleaning is interrupted; true once the bed is clean.
    bool CleanBed(float amount);
    /// False from turning dirty until the last stroke.
    bool IsBedClean() const;

    Transform& ReturnAiMovePosition() const { return *m_AiMovePosition; }
    /// A cleaner's claim, which lasts until the bed is clean.
    void SetAiCleaning(bool claimed) { m_IsGoingCleanAiCleaner = claimed; }
    bool IsAICleaning() const { return m_IsGoingCleanAiCleaner; }
    void AiStartCleaning(bool atWork) { m_AiStartCleaning = atWork; }

private:
    void OnCreate() override;

    void ResetBedTriggers();
    void ShowCleaning(bool cleaning);
    void Finish();

    Ref<Label> m_Label;
    Ref<UIBarTimer> m_DiagnozeTimerBar;
    float time = 0;
    bool m_CleaningStarts = false;
    bool m_IsGoingCleanAiCleaner = false;
    bool m_AiStartCleaning = false;
    bool m_BedClean = false;
};

}  // namespace velmora
