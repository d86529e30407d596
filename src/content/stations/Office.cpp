/*
 * Builds the doctor's office and the waiting chairs that feed it. The office fixture sets up the
 * desk, the service pad, the prescriptions and a couch for hard cases, then a wiring callback
 * fills its lists from the floor. Waiting seats are found by department and activity name,
 * treatment chairs by the department given as `treatment`. The two fixtures share no variable, so
 * a row of chairs serves an office only when both stand in the same department.
 */
#include <algorithm>

#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/kit/Kit.h"
#include "content/labels/LabelLayouts.h"
#include "content/labels/Labels.h"
#include "content/models/Stations.h"
#include "content/stations/StationParts.h"
#include "content/stations/Stations.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/HospitalExits.h"
#include "patients/prescriptions/Recept.h"
#include "patients/stations/DoctorDiagnozeManager.h"
#include "patients/stations/NeedLabels.h"
#include "patients/treatment/PacientTreatment.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/ShowWaitingUI.h"
#include "presentation/widgets/UIBarTimer.h"
#include "production/Tags.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;
using enum ActivitiesObjectEnum;

// The office about the desk, whose doctor's side is +Z: the patient's chair at its left end, turned to the doctor
// so that the camera sees the patient's face; the player's pad behind, and the couch to the right.
constexpr Vec3 kPatientChairAt{-1.15f, 0, -0.35f};
/// Facing +X, with the seat on its left.
constexpr float kDeskMarkerYaw = 90;
// The marker is turned by 90 degrees, which maps its own +X onto the site's -Z, so the seat's
// sideways offset is added to z here. With an offset of -0.5 the marker would stand at z -0.85 and
// the seat 0.5 to its left, back at -0.35.
constexpr Vec3 kDeskMarkerAt{kPatientChairAt.x, 0, kPatientChairAt.z + kDeskSeatFromMarker.x};
constexpr Vec3 kServicePad{0, 0, 1.3f};
// The volume is centred on the pad, so it reaches back to z 1.3 + 0.65 = 1.95, the same edge as
// the footprint's 0.25 + 3.4 / 2. Moving the pad means checking the footprint too.
constexpr Vec3 kServiceVolume{1.3f, 2, 1.3f};
constexpr Vec3 kLabelAtPlayer{0, 2.2f, 1.3f};
constexpr Vec3 kLabelAtDoctor{0, 2.2f, 0.5f};
constexpr Vec3 kCouchAt{2.7f, 0, 0.2f};
// Relative to the couch, so the pad follows when the couch moves. At present it lands at {3.95, 0,
// -0.25}.
constexpr Vec3 kCouchPadFromCouch{1.25f, 0, -0.45f};
constexpr Vec3 kCardOverDeskPatient{kPatientChairAt.x, 2.2f, kPatientChairAt.z};
constexpr Vec2 kOfficeFootprint{6.4f, 3.4f};
constexpr Vec2 kOfficeFootprintCenter{1.45f, 0.25f};
constexpr float kSecondsBetweenPatients = 4;

// Three chairs on one beam; each patient stands in front of a seat and sits back onto it.
constexpr int kWaitingSeats = 3;
constexpr float kWaitingMarkerZ = kWaitingSeatFromMarker.z;
/// Around one seat, where the player passing by sees whether its patient still waits for the doctor.
constexpr Vec3 kWaitingSeatVolume{0.9f, 1, 1.6f};

/// The office's prescriptions. The first, of the earliest medicine, is the fallback.
std::vector<PacientTreatmentRecept> OfficePrescriptions() {
    using enum MedicineType;
    // Only the last two entries set the severity; the twelve before them keep the member's
    // default. Each prescription asks for one or two items in total.
    constexpr auto kHard = DeseasesType::Hard;
    return {
        {.m_Medicine = {{Pill, 1}}},
        {.m_Medicine = {{Pill, 2}}},
        {.m_Medicine = {{Syrup, 1}}},
        {.m_Medicine = {{Pill, 1}, {Syrup, 1}}},
        {.m_Medicine = {{Bandage, 1}}},
        {.m_Medicine = {{Bandage, 1}, {Pill, 1}}},
        {.m_Medicine = {{Syringe, 1}}},
        {.m_Medicine = {{Syringe, 1}, {Syrup, 1}}},
        {.m_Medicine = {{Upgraded_Pill, 1}, {Syrup, 1}}},
        {.m_Medicine = {{Upgraded_Syrup, 1}, {Pill, 1}}},
        {.m_Medicine = {{Upgraded_Bandage, 1}, {Pill, 1}}},
        {.m_Medicine = {{Upgraded_Syringe, 1}, {Syrup, 1}}},
        {.m_Medicine = {{Syrup, 2}}, .m_DeseasesType = kHard},
        {.m_Medicine = {{Syrup, 1}, {Pill, 1}}, .m_DeseasesType = kHard},
    };
}

/// The service's ring, whose other face asks for a free ward bed.
void BuildServiceLabel(GameObject& root) {
    // The dial has to come back with a parent, because that parent is what gets registered as the
    // icon face below. The bed face starts switched off, so a new label shows the dial.
    GameObject& dial = BuildTimerLabel(root, ui::Sprite::Emoji("🩺"));
    GameObject& needBed = root.AddChild("Need bed");
    BuildNeedLabel(needBed, ui::Sprite::Emoji("🛏"), true);
    needBed.SetActive(false);
    auto& faces = root.AddComponent<DiagnozeRoomLabel>();
    faces.m_NeedBed = needBed;
    faces.m_IconObjects = {*dial.parent()};
}

Label& AddNeedChairLabel(GameObject& parent) {
    GameObject& object = parent.AddChild("Need chair");
    BuildNeedLabel(object, ui::Sprite::Emoji("💺"));
    object.SetActive(false);
    return object.AddComponent<Label>();
}

/// Treatment chairs rather than beds, in table order.
std::vector<PacientTreatment*> ChairsIn(Floor& floor, const std::string& department) {
    // The erasing works on this local list of pointers and leaves the floor's treatments alone. A
    // treatment with an m_CleaningBed counts as a bed and is dropped; the rest keep their order.
    std::vector<PacientTreatment*> chairs = floor.AllIn<PacientTreatment>(department);
    std::erase_if(chairs, [](const PacientTreatment* chair) { return chair->m_CleaningBed.get() != nullptr; });
    return chairs;
}

}  // namespace

Fixture DoctorOffice(std::string treatment) {
    return [treatment = std::move(treatment)](Site& site) {
        GameObject& body = site.body;
        AddModel(body, "Desk", Cached(models::DoctorDesk, kBlue));
        body.AddComponent<NavObstacle>(models::kDoctorDeskFootprint);
        GameObject& chair =
            AddModel(body, "Patient chair", Cached(models::PatientChair, kBlue), kPatientChairAt, {0, -90, 0});
        chair.AddComponent<NavObstacle>(models::kChairFootprint);
        // The template is set under the same label value that the office receives as m_LabelEnum
        // below; the two have to stay equal for the office to show this label.
        SetLabelTemplate(LabelEnum::DiagnozeRoomLabel, BuildServiceLabel);

        // Active from the load, which is when the game finds it.
        GameObject& object = site.root.AddChild("Doctor's office");
        object.SetTag(tags::kDiagnoze);
        // Raised by half its height, so the box spans from the floor up to 2 above the pad.
        object.AddComponent<BoxCollider>(kServiceVolume, kServicePad + kUp * (kServiceVolume.y / 2));
        auto& office = object.AddComponent<DoctorDiagnozeManager>();
        office.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
        office.m_LabelEnum = LabelEnum::DiagnozeRoomLabel;
        office.m_LabelPosition = object.AddChild("Label at player", kLabelAtPlayer);
        office.m_LabelAIPosition = object.AddChild("Label at doctor", kLabelAtDoctor);
        office.m_RugPlane = AddRug(object, kServicePad, {.icon = ui::Sprite::Emoji("🩺")});
        office.m_NeedChairLabel = AddNeedChairLabel(object);
        // Four seconds, which sets the pace at which patients arrive.
        office.m_ClientSpawnTime = kSecondsBetweenPatients;
        auto& prescriptions = object.AddComponent<Recept>();
        prescriptions.m_PacientTreatmentRecept = OfficePrescriptions();
        office.m_Recep = prescriptions;
        office.m_PacientDiagnozeZone = AddSpot(site, site.root, "Desk patient", DoctorDiagnozeZone, kDeskMarkerAt,
                                               kDeskMarkerYaw, kCardOverDeskPatient);

        AddModel(body, "Couch", Cached(models::WardBed, kBlue), kCouchAt);
        // The obstacle is added to the body, which sits at the site's origin, so it needs the
        // couch's x and z as an offset to cover the model.
        body.AddComponent<NavObstacle>(models::kWardBedFootprint, Vec2{kCouchAt.x, kCouchAt.z});
        // Only the spot of the finished treatment is kept, as the place for patients with a hard
        // disease.
        office.m_WithHardDeseasesPacientZone =
            AddTreatment(site, "Couch", kCouchAt + models::kBedLie, kCouchAt + kCouchPadFromCouch,
                         PatientTreatmentType::Bed, nullptr)
                .spot;

        site.footprint = kOfficeFootprint;
        site.footprintCenter = kOfficeFootprintCenter;

        Floor& floor = site.floor;
        // Department and treatment are copied, so the callback holds no reference to the site. The
        // office is captured by reference and has to outlive the callback's run.
        floor.Wire([&floor, &office, department = site.department, treatment] {
            for (AiPatientActivitie* spot : floor.AllIn<AiPatientActivitie>(department)) {
                // The desk's own patient spot is an AiPatientActivitie as well, named
                // DoctorDiagnozeZone. Without this test it could be listed as a waiting seat.
                if (spot->m_InteractiveObjectName == Waiting_At_Patient_Room_Chair) {
                    office.m_WaitingPositions.emplace_back(*spot);
                }
            }
            // Both lists are filled in one pass, so the same index in each means the same chair.
            // Anything that adds to one must add to the other.
            for (PacientTreatment* chair : ChairsIn(floor, treatment)) {
                office.m_WaitingMedicinePositions.emplace_back(*chair->m_AiPatientActivitie);
                office.m_PacientTreamentList.emplace_back(*chair);
            }
            // Patients enter where they leave: the spawn position is the exit's marker, so the
            // floor needs a LeaveHospitalPositions, which HospitalExit provides.
            office.m_ClientSpawnPosition = floor.Get<LeaveHospitalPositions>().m_LeavePosition;
        });
    };
}

Fixture WaitingChairs() {
    return [](Site& site) {
        AddModel(site.body, "Model", Cached(models::WaitingChairs, kBlue));
        site.body.AddComponent<NavObstacle>(models::kWaitingChairsFootprint);
        auto& opens = site.body.AddComponent<OpensWith>();
        for (int seat = 0; seat < kWaitingSeats; ++seat) {
            // Centres the row on the site: seats 0, 1 and 2 land at minus one spacing, 0 and plus
            // one spacing. The 1 is the middle of three seats and must change together with
            // kWaitingSeats.
            const float x = models::kWaitingSeatSpacing * static_cast<float>(seat - 1);
            AiPatientActivitie& spot = AddSpot(site, site.root, "Seat", Waiting_At_Patient_Room_Chair,
                                               {x, 0, kWaitingMarkerZ}, 180, {x, 2.1f, 0});
            spot.m_EnvironmentType = EnvironmentType::MedicineActivities;
            // A patient still waiting for the doctor shows a bubble as the player passes the seat.
            GameObject& near = spot.gameObject().AddChild("WaitingBubble", {x, 0, 0});
            near.SetTag("WaitingChair");
            near.AddComponent<BoxCollider>(kWaitingSeatVolume, kUp * (kWaitingSeatVolume.y / 2));
            auto& bubble = near.AddComponent<ShowWaitingUI>();
            bubble.m_AiPatientActivite = spot;
            // The label position is dereferenced, so AddSpot must already have set it; the bubble
            // then floats where the patient's card would.
            bubble.m_LabelPosition = *spot.m_ReceptSpotLabel;
            // Each seat starts switched off and is handed to OpensWith, which holds the list of
            // what to open. The bubble is a child of the seat, so it stays off along with it.
            spot.gameObject().SetActive(false);
            opens.objects.emplace_back(spot.gameObject());
        }
        // Leaves 0.2 free at either end of the row. In depth it covers z from -1.55 to 0.45,
        // mostly the side in front of the seats.
        site.footprint = {models::kWaitingChairsFootprint.x + 0.4f, 2.0f};
        site.footprintCenter = {0, -0.55f};
    };
}

}  // namespace velmora::content
