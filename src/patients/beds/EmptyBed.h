#pragma once

#include "patients/beds/StretcherBed.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

class Animator;
class RugPlane;

/// The mark of a free ward bed: its object is on exactly while the bed is free.
class EmptyBed : public StretcherBed {
public:
    /// Starts the bed's treatment once a stretcher patient lies in it.
    EventList m_ActivatePatientTreatment;
    Ref<Animator> m_Animator;
    Required<RugPlane> m_RugPlane;
    DeseasesType m_ReceptDeseaseType = DeseasesType::Hard;
    /// A crib, which is not counted among the ward beds.
    bool m_ChildBed = false;
    /// Kept for emergency patients, and not offered to the office, until it has been cleaned once.
    bool m_IsFreeBed = true;

    void SetBedActivitieToAiCharacter(AiPatientController& patient) override;
    /// The bed is free again.
    void ActivateEmptyBed();
    /// Free, with nobody lying in it or being lifted in; it may still be reserved.
    bool IsVacant() const;

    void ActivateRugPlane();
    void DiActivateRugPlane();

    /// Reserves the bed for an incoming patient, or releases it.
    void AiComing(bool coming) { m_IsAiComing = coming; }
    bool IsAiComing() const { return m_IsAiComing; }
    void PlayerUsingBed(bool inUse) { m_PlayerUsingBed = inUse; }
    bool IsPlayerUsingBed() const { return m_PlayerUsingBed; }
    void CanPlayerUseBed(bool allowed) { m_CanPlayerUseBed = allowed; }
    bool IsPlayerAllowed() const { return m_CanPlayerUseBed; }

private:
    void OnFirstFrame() override { CountAsFree(); }
    void OnLaidIn(AiPatientController& patient) override;

    void CountAsFree() const;

    bool m_IsAiComing = false;
    bool m_CanPlayerUseBed = true;
    bool m_PlayerUsingBed = false;
};

}  // namespace velmora
