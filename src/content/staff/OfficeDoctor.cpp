/*
 * Builds doctors who stay at one station. AddStationedDoctor makes the body and the controller,
 * and OfficeDoctor adds the link to a desk in the named office.
 */
#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "engine/navigation/NavAgent.h"
#include "patients/stations/DoctorDiagnozeManager.h"
#include "staff/medical/AiDiagnozeDoctor.h"

namespace velmora::content {
namespace {

/// Behind the doctor, clear of the office's furniture.
constexpr Vec3 kPadBehind{0, 0, -1.6f};
constexpr Vec2 kPadFootprint{1.2f, 1.2f};

}  // namespace

// Leaves DiagnozeManager for the caller to set, as OfficeDoctor does in its wiring step.
AiDiagnozeDoctor& AddStationedDoctor(Site& site, Role role, LabelEnum pad) {
    const WorkerParts parts = AddWorkerBody(site, {.role = role, .carries = false, .pad = pad, .padAt = kPadBehind});
    auto& doctor = site.body.AddComponent<AiDiagnozeDoctor>();
    Join(doctor, parts, site);
    // It stands at its station for good, where nobody shoulders it aside.
    parts.agent.SetEnabled(false);
    // The footprint covers the pad behind the doctor, not the doctor's own place, so its centre
    // follows kPadBehind.
    site.footprint = kPadFootprint;
    site.footprintCenter = {kPadBehind.x, kPadBehind.z};
    return doctor;
}

Fixture OfficeDoctor(const std::string& office) {
    return [office](Site& site) {
        AiDiagnozeDoctor& doctor = AddStationedDoctor(site, Role::Doctor, LabelEnum::UnlockQuenbyDoctorLabel);
        Floor& floor = site.floor;
        floor.Wire([&floor, &doctor, office] {
            const std::vector<DoctorDiagnozeManager*> desks = floor.AllIn<DoctorDiagnozeManager>(office);
            // The first desk wins; without one the doctor's manager is left unset here.
            if (!desks.empty()) doctor.DiagnozeManager = desks.front()->gameObject();
        });
    };
}

}  // namespace velmora::content
