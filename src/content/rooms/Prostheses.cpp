/*
 * Builds the limb-fitting room from three fixtures, functions that return a lambda to run on a
 * Site. The room fixture adds the manager and its waiting chairs, the bench fixture sells a bed
 * with a measuring station and a hand-over for the finished limb, and the doctor fixture adds the
 * prosthetist. Station and hand-over point at one another, and the station looks up its manager by
 * department in a Wire callback, so a bench needs the room fixture in its own department.
 */
#include "content/characters/Animations.h"
#include "content/floor/Floor.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/models/Rooms2.h"
#include "content/rooms/RoomParts.h"
#include "content/rooms/Rooms.h"
#include "content/staff/Staff.h"
#include "content/stations/StationParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/prescriptions/Recept.h"
#include "patients/prosthesis/ProthesisDiagnoze.h"
#include "patients/prosthesis/ProthesisRoomManager.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "staff/medical/AiRoundsDoctor.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;

constexpr Vec3 kMeasuringPad{-0.9f, 0, -1.7f};
constexpr Vec3 kHandOverPad{1.3f, 0, -0.45f};
constexpr Vec3 kProsthetistAt{1.05f, 0, 0.6f};
constexpr Vec2 kFootprint{3.6f, 3.2f};
// Centred at z -0.4, the footprint runs from z -2 to 1.2 and x -1.8 to 1.8, which takes in the
// measuring pad at z -1.7 and the hand-over pad at x 1.3.
constexpr Vec2 kFootprintCenter{0, -0.4f};
constexpr float kSecondsBetweenPatients = 6;
/// The arch travels from the bench's foot to its head while measuring.
constexpr float kScanSeconds = 2;
constexpr Vec3 kArchAt{0, 0, -0.7f};
constexpr Vec3 kArchTravel{0, 0, 1.3f};

// One bool drives both directions: StartWorking true enters Scan, false returns to Idle, and the
// clip loops in between. The arch is fully out after 1 of the 2 seconds and back at zero at the
// end, so the loop repeats without a jump. The track name "Arch" must match the child that
// ProsthesisBench adds under the animator.
ControllerPtr ScannerController() {
    const ClipPtr scan = AnimationClip("Scan", kScanSeconds)
                             .Move("Arch", {{0, kZero}, {kScanSeconds / 2, kArchTravel}, {kScanSeconds, kZero}})
                             .Loop()
                             .Share();
    return AnimatorController()
        .State("Idle")
        .State("Scan", scan)
        .Transition("Idle", "Scan", {.whenTrue = "StartWorking"})
        .Transition("Scan", "Idle", {.whenFalse = "StartWorking"})
        .Share();
}

/// A plain limb first, the fallback; the gold one once it is made.
std::vector<PacientTreatmentRecept> LimbPrescriptions(bool leg) {
    // For a leg this yields one LegPrinted, then one LegGoldPrinted; the order of the entries
    // carries the meaning.
    return {
        {.m_Medicine = {{leg ? LegPrinted : ArmPrinted, 1}}},
        {.m_Medicine = {{leg ? LegGoldPrinted : ArmGoldPrinted, 1}}},
    };
}

}  // namespace

Fixture ProsthesisRoom() {
    return [](Site& site) {
        auto& room = site.root.AddChild("Prosthesis room").AddComponent<ProthesisRoomManager>();
        room.m_ClientSpawnTime = kSecondsBetweenPatients;
        room.m_DeseasesTypes = {{ArmPrinted}, {LegPrinted}, {ArmGoldPrinted}, {LegGoldPrinted}};
        // Chairs are looked up when the callback runs, and with none found the list stays empty.
        // The site is captured by reference, so it must outlive the callback.
        site.floor.Wire([&room, &site] {
            for (AiPatientActivitie* chair :
                 rooms::SpotsIn(site, ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair)) {
                room.m_WaitingPositions.emplace_back(*chair);
            }
        });
    };
}

Fixture ProsthesisBench(bool leg) {
    return [leg](Site& site) {
        GameObject& body = site.body;
        AddModel(body, "Bench",
                 leg ? Cached(models::ProsthesisBench, kBlue, true) : Cached(models::ProsthesisBench, kBlue, false));
        body.AddComponent<NavObstacle>(Vec2{1.2f, 2.0f});
        GameObject& scanner = body.AddChild("Scanner");
        auto& clips = scanner.AddComponent<Animator>(ScannerController());
        AddModel(scanner, "Arch", Cached(models::ScannerArch, leg ? kOrange : kTeal), kArchAt);
        site.sale = Sale{.label = leg ? LabelEnum::UnlockLegProthesesBedLabel : LabelEnum::UnlockArmProthesesBedLabel,
                         .padAt = kMeasuringPad};
        site.footprint = kFootprint;
        site.footprintCenter = kFootprintCenter;

        AiPatientActivitie& spot =
            rooms::AddBedSpot(site, "Bench", ActivitiesObjectEnum::Patient_Room_, models::kProsthesisSeat);
        // Starts inactive and is handed to the body's OpensWith on the next line; the two steps
        // belong together.
        spot.gameObject().SetActive(false);
        body.AddComponent<stations::OpensWith>().objects.emplace_back(spot.gameObject());
        auto& fitting = stations::AddHandOver<ProthesisTreatment>(
            site, "Fitting", spot, models::kProsthesisSeat, kHandOverPad,
            leg ? PatientTreatmentType::LegProtheses : PatientTreatmentType::ArmtProtheses, leg ? "🦿" : "🦾");
        fitting.m_ParticalSystemLastHealh = AddEffect(site.root, "Fitted", models::kProsthesisSeat + Vec3{0, 0.5f, 0},
                                                      {.shape = Effect::Shape::Sparkle,
                                                       .colors = {kStar, kWhite, kOrange},
                                                       .burst = 20,
                                                       .lifetime = {0.5f, 0.9f},
                                                       .size = {0.15f, 0.3f},
                                                       .speed = {1, 2}});

        // On the bench's own body, so that it calls its first patient once it has been bought.
        GameObject& object = body.AddChild("Measuring");
        auto& station = object.AddComponent<ProthesisDiagnoze>();
        station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
        rooms::FitStation(site, station,
                          leg ? LabelEnum::ProthesesLegDiagnozeLabel : LabelEnum::ProthesesArmDiagnozeLabel,
                          kMeasuringPad, kProsthetistAt, leg ? "🦿" : "🦾");
        // Linked in both directions, so replacing one side means updating the other.
        station.m_ProthesisTreatment = fitting;
        fitting.m_ProthesisDiagnoze = station;
        station.m_PatientActivitie = spot;
        // Has to be assigned before the next line writes the prescriptions through it.
        station.m_Recept = object.AddComponent<Recept>();
        station.m_Recept->m_PacientTreatmentRecept = LimbPrescriptions(leg);
        station.m_ProthesisDiagnozeMachineAnimator = clips;
        object.AddComponent<AiDoctorTreatment>();
        // The station starts closed: scaled to nothing, collider off, rug hidden. This must follow
        // FitStation, which creates the collider and the rug.
        object.SetLocalScale(0);
        station.m_Collider->SetEnabled(false);
        station.m_DiagnozeRug->SetActive(false);

        Floor& floor = site.floor;
        floor.Wire([&floor, &station, department = site.department] {
            // Takes the first manager in the department; at(0) throws std::out_of_range if there
            // is none.
            station.m_ProthesisRoomManager = floor.AllIn<ProthesisRoomManager>(department).at(0);
        });
    };
}

Fixture ProsthesisDoctor(std::string room) {
    return [room = std::move(room)](Site& site) {
        const WorkerParts parts = AddWorkerBody(
            site, {.role = Role::Prosthetist, .carries = false, .pad = LabelEnum::UnlockProthesesDoctorLabel});
        auto& doctor = site.body.AddComponent<AiProthesesDoctorController>();
        Join(doctor, parts, site);
        doctor.m_Tools = {parts.character.Hold(Tool::Pen)};
        site.floor.ConnectIn(room, doctor.m_AiDoctorTreatment);
    };
}

}  // namespace velmora::content
