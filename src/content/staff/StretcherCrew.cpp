/*
 * Builds the crew that pushes stretchers, with a body that has no carry stack and connections to
 * the floor's three registries.
 */
#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "engine/navigation/NavAgent.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/PatientReceiverManager.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "staff/medical/AiPatientReceiverController.h"

namespace velmora::content {

Fixture StretcherCrew() {
    return [](Site& site) {
        // The same steps as AddWorker, written out because the parts are needed again below:
        // AddWorker returns only the worker, and the crew also takes the agent.
        const WorkerParts parts = AddWorkerBody(
            site, {.role = Role::Paramedic, .carries = false, .pad = LabelEnum::UnlockPacientReceiverDoctor});
        auto& crew = site.body.AddComponent<AiPatientReceiverController>();
        // With carries off, parts.stack is null, so the crew has no MedicineHolder.
        Join(crew, parts, site);
        crew.m_NavMeshAgent = parts.agent;
        crew.m_DefaultOverrideController = Animations({});
        crew.m_PushMedicalStretcherOverrideController = Animations({.arms = Arms::Push});
        Floor& floor = site.floor;
        floor.Connect(crew.MedicalStretcherManager);
        floor.Connect(crew.m_DiagnozeZoneManager);
        floor.Connect(crew.m_PatientBedManager);
    };
}

}  // namespace velmora::content
