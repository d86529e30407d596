#pragma once

#include <vector>

#include "patients/beds/StretcherBed.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

class AiOperatingPatientSpawner;
class LifeMonitor;
class OperationTreatment;

/// A cover over an operated patient, shown for patients of one severity.
struct SurgeryBlanket {
    Ref<GameObject> m_SurgareBlanket;
    DeseasesType m_DiagnozeType = DeseasesType::Simple;
};

/// Shows the covers of that severity, or hides them.
void ShowBlankets(const std::vector<SurgeryBlanket>& covers, DeseasesType severity, bool shown);

/// The pre-op bed of an operating place. It asks for a patient on its first frame and whenever it is freed; a porter
/// brings each on a stretcher, and its pre-op spot then collects what the operation needs.
class EmptyOperationBed : public StretcherBed {
public:
    std::vector<Ref<LifeMonitor>> m_LifeMonitor;
    std::vector<SurgeryBlanket> m_SurgaryBlanket;
    Required<OperationTreatment> m_OperationTreatment;
    /// Found when created.
    Ref<AiOperatingPatientSpawner> m_AiOperatingPatientSpawner;

    /// The bed is free: the next patient is asked for.
    void ActivateEmptyBed();
    void AiComing(bool coming) { m_IsAiComing = coming; }
    bool IsAiComing() const { return m_IsAiComing; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLaidIn(AiPatientController& patient) override;

    void SwitchMonitors(bool on) const;

    bool m_IsAiComing = false;
};

}  // namespace velmora
