/*
 * Builds the X-ray room and its radiologist as fixtures that fill in a Site. The room's device
 * comes first, then the manager that runs the patients, then the event receiver that joins the
 * two: the scan clip fires named events, and these are bound to the receiver's methods. Whatever
 * lies outside the device, such as waiting chairs, treatment chairs and the way out, is gathered
 * in a wiring step. The radiologist finds the room in the same way, by name.
 */
#include "content/characters/Animations.h"
#include "content/floor/Floor.h"
#include "content/kit/Kit.h"
#include "content/models/Rooms2.h"
#include "content/rooms/RoomParts.h"
#include "content/rooms/Rooms.h"
#include "content/staff/Staff.h"
#include "content/stations/StationParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/HospitalExits.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/PacientTreatment.h"
#include "patients/xray/XrayDiagnozeManager.h"
#include "staff/medical/AiDiagnozeDoctor.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;

constexpr Vec3 kPadAt{0, 0, -1.9f};
// Derived from the pad, so it moves along with it: -1.9 + 1.35 puts the card at z = -0.55, at a
// height of 2.5.
constexpr Vec3 kCardOverPatient{0, 2.5f, kPadAt.z + 1.35f};
/// The stand and its pad; the desk's front is left to the radiologist, whose own row puts it there.
constexpr Vec2 kFootprint{2.2f, 3.2f};
constexpr Vec2 kFootprintCenter{0.35f, -1.05f};
constexpr float kSecondsBetweenPatients = 5;

// The device's run: the head comes down over the patient, the bones show, and it rises again before the patient is
// sent on, 4 s after the start.
constexpr float kScanSeconds = 3.2f;
// Both times must lie within the span in which the head is down, 0.5 s to 2.8 s. The bones are on
// for 2 s, starting 0.1 s after the head arrives and ending 0.2 s before it lifts.
constexpr float kBonesShowAt = 0.6f;
constexpr float kBonesHideAt = 2.6f;
constexpr Vec3 kHeadLowered{0, -0.3f, 0};

ControllerPtr DeviceController() {
    // The head's last key is at kScanSeconds, so that constant has to stay above 2.8 to keep the
    // keys in order.
    const ClipPtr scan =
        AnimationClip("Scan", kScanSeconds)
            .Move("Tube head", {{0, kZero}, {0.5f, kHeadLowered}, {2.8f, kHeadLowered}, {kScanSeconds, kZero}})
            .Fire(kBonesShowAt, "EnableSkeleton")
            .Fire(kBonesHideAt, "DisableSkeleton")
            .Share();
    // Scan is entered on the StartWorking condition but left by exit time alone: 1 is the clip's
    // end, so the run goes its full 3.2 s even if the condition is dropped midway.
    return AnimatorController()
        .State("Idle")
        .State("Scan", scan)
        .Transition("Idle", "Scan", {.whenTrue = "StartWorking", .fadeSeconds = 0})
        .Transition("Scan", "Idle", {.exitTime = 1, .fadeSeconds = 0})
        .Share();
}

/// The first, of the first ointment, is the fallback.
std::vector<PacientTreatmentRecept> XrayPrescriptions() {
    // The two coloured ointments come alone or with one plain ointment, and no entry asks for more
    // than two items.
    return {
        {.m_Medicine = {{Ointment, 1}}},
        {.m_Medicine = {{Ointment, 2}}},
        {.m_Medicine = {{Ointment_Color_1, 1}}},
        {.m_Medicine = {{Ointment_Color_2, 1}}},
        {.m_Medicine = {{Ointment_Color_1, 1}, {Ointment, 1}}},
        {.m_Medicine = {{Ointment_Color_2, 1}, {Ointment, 1}}},
    };
}

}  // namespace

Fixture XrayRoom(std::string treatment) {
    return [treatment = std::move(treatment)](Site& site) {
        GameObject& body = site.body;
        AddModel(body, "Stand", Cached(models::XrayStand, kBlue));
        // Takes only the width from the stand's footprint; the depth is set here.
        body.AddComponent<NavObstacle>(Vec2{models::kXrayStandFootprint.x, 0.6f}, Vec2{-0.15f, 0.15f});

        // The device's moving parts, with the clip that runs them.
        GameObject& device = body.AddChild("Device");
        // The Animator sits on the parent of the moving parts. "Tube head" below has to keep the
        // name that the clip's move track uses.
        auto& clips = device.AddComponent<Animator>(DeviceController());
        AddModel(device, "Tube head", Cached(models::XrayHead), models::kXrayHeadAt);
        GameObject& picture = AddModel(device, "Picture", Cached(models::XrayPicture), models::kXrayPictureAt);
        // The picture is hidden by its scale, the bones by being inactive, so each has to be
        // brought back in its own way.
        picture.SetLocalScale(0);
        GameObject& bones = AddModel(device, "Skeleton", Cached(models::Skeleton), models::kXrayPatientAt, {0, 180, 0});
        bones.SetActive(false);

        // On the body, so that the room starts once it stands.
        GameObject& object = body.AddChild("X-ray");
        auto& room = object.AddComponent<XrayDiagnozeManager>();
        room.m_DiagnozeType = DiagnozeType::XrayDiagnoze;
        rooms::FitStation(site, room, LabelEnum::XrayDiagnozeLabel, kPadAt, {-1.05f, 0, -0.6f}, "🦴");
        room.m_AiMovingPosition = object;
        room.m_PacientDiagnozeZone = stations::AddSpot(site, body, "X-ray patient", ActivitiesObjectEnum::XrayDiagnoze,
                                                       models::kXrayPatientAt, 180, kCardOverPatient);
        room.m_XrayAnimator = clips;
        room.m_ClientSpawnTime = kSecondsBetweenPatients;
        // Each type listed here heads at least one entry of XrayPrescriptions; keep the two in
        // step when adding a medicine.
        room.m_DeseasesTypes = {{Ointment}, {Ointment_Color_1}, {Ointment_Color_2}};
        room.m_Recep = object.AddComponent<Recept>();
        room.m_Recep->m_PacientTreatmentRecept = XrayPrescriptions();
        room.m_XrayHandPainOverride = Animations({.gait = Gait::Trudge, .arms = Arms::Cradle});
        room.m_XrayLegPainOverride = Animations({.gait = Gait::Limp});

        auto& events = device.AddComponent<XrayDeviceAnimationEvents>();
        // Reads the zone that AddSpot gave the room, so this has to come after it.
        events.m_AiPatientActivitie = room.m_PacientDiagnozeZone;
        events.m_Skeleton = bones;
        events.m_EnterRoom = picture;
        // The strings must equal those the scan clip fires, or the event has no method to reach.
        clips.Bind("EnableSkeleton", events, &XrayDeviceAnimationEvents::EnableSkeleton);
        clips.Bind("DisableSkeleton", events, &XrayDeviceAnimationEvents::DisableSkeleton);

        site.footprint = kFootprint;
        site.footprintCenter = kFootprintCenter;

        Floor& floor = site.floor;
        // Site, floor and room are held by reference and must still exist when the wiring runs;
        // the treatment name is the step's own copy.
        floor.Wire([&floor, &room, &site, treatment] {
            for (AiPatientActivitie* chair :
                 rooms::SpotsIn(site, ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair)) {
                room.m_WaitingPositions.emplace_back(*chair);
            }
            for (PacientTreatment* chair : floor.AllIn<PacientTreatment>(treatment)) {
                // Places with a cleaning bed are left out. The rest go into both lists in the same
                // pass, so one index means the same chair in each.
                if (chair->m_CleaningBed) continue;
                room.m_WaitingMedicinePositions.emplace_back(*chair->m_AiPatientActivitie);
                room.m_PacientTreamentList.emplace_back(*chair);
            }
            room.m_ClientSpawnPosition = floor.Get<ElevatorOutInPositions>().m_OutMovePosition;
        });
    };
}

Fixture XrayDoctor(std::string xray) {
    return [xray = std::move(xray)](Site& site) {
        const WorkerParts parts =
            AddWorkerBody(site, {.role = Role::Radiologist, .carries = false, .pad = LabelEnum::UnlockXrayDoctorLabel});
        auto& doctor = site.body.AddComponent<AiDiagnozeDoctor>();
        Join(doctor, parts, site);
        parts.agent.SetEnabled(false);
        Floor& floor = site.floor;
        floor.Wire([&floor, &doctor, xray] {
            const std::vector<XrayDiagnozeManager*> rooms = floor.AllIn<XrayDiagnozeManager>(xray);
            // With several rooms under the name the first is taken; with none, the doctor's
            // manager is left as it was.
            if (!rooms.empty()) doctor.DiagnozeManager = rooms.front()->gameObject();
        });
    };
}

}  // namespace velmora::content
