/*
 * Runs the cycle of a pre-op bed: ask for a patient, prepare the bed and the recept when one is
 * laid in, and ask again once the bed is freed. The operating station calls ActivateEmptyBed to
 * close the cycle.
 */
#include "patients/surgery/EmptyOperationBed.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/Recept.h"
#include "patients/surgery/AiOperatingPatientSpawner.h"
#include "patients/surgery/OperationTreatment.h"
#include "patients/treatment/LifeMonitor.h"

namespace velmora {

void ShowBlankets(const std::vector<SurgeryBlanket>& covers, DeseasesType severity, bool shown) {
    for (const SurgeryBlanket& cover : covers) {
        // Covers of another severity are left as they are, so hiding must be asked for with the
        // same severity as showing was.
        if (cover.m_DiagnozeType == severity && cover.m_SurgareBlanket) cover.m_SurgareBlanket->SetActive(shown);
    }
}

void EmptyOperationBed::OnCreate() {
    // A spawner that is already set is kept. One must be known by the first frame, which uses it
    // unchecked.
    if (!m_AiOperatingPatientSpawner) m_AiOperatingPatientSpawner = FindObject<AiOperatingPatientSpawner>();
}

void EmptyOperationBed::OnFirstFrame() {
    m_AiOperatingPatientSpawner->SpawnOperatingPatient(*this);
}

void EmptyOperationBed::OnLaidIn(AiPatientController& patient) {
    SwitchMonitors(true);
    ShowBlankets(m_SurgaryBlanket, patient.ReturnDeseasesType(), true);
    // The patient gets its recept before the treatment below is started for it.
    patient.SetRecept(m_Recept->ReturnRecept(patient.ReturnDeseasesType()));
    patient.PinReceptToSpot();
    m_OperationTreatment->ActivatePacientTreatment();
}

void EmptyOperationBed::ActivateEmptyBed() {
    gameObject().SetActive(true);
    // The first-frame request covers just the first patient; each later one is asked for here.
    m_AiOperatingPatientSpawner->SpawnOperatingPatient(*this);
    SwitchMonitors(false);
    m_IsAiComing = false;
}

void EmptyOperationBed::SwitchMonitors(bool on) const {
    for (LifeMonitor* monitor : m_LifeMonitor) on ? monitor->ActivateMonitor() : monitor->DiActivateMonitor();
}

}  // namespace velmora
