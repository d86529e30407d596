/*
 * Builds the rooms where a patient lies on a bed to be examined or treated, in four kinds that
 * share one recipe. BedRoomQueue gives a department its manager, its needs and its waiting chairs,
 * while RoomBed builds one bed with its station, pay pile, labels and prescriptions; the switches
 * before them hold what differs by kind. Both return a fixture that makes its objects at once and
 * leaves the links to other places to a Floor::Wire callback, when those places exist. RoomBed's
 * callback takes the first BedRoomManager of its own department, so a bed needs a BedRoomQueue in
 * the same department.
 */
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/labels/LabelLayouts.h"
#include "content/labels/Labels.h"
#include "content/models/Rooms.h"
#include "content/money/Cash.h"
#include "content/rooms/Rooms.h"
#include "content/stations/StationParts.h"
#include "content/stations/Stations.h"
#include "core/money/ClientPayMoney.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/Recept.h"
#include "patients/scan/ScanRooms.h"
#include "patients/stations/NeedLabels.h"
#include "patients/therapy/SleepingPatientTreatment.h"
#include "patients/therapy/TherapyBeds.h"
#include "patients/therapy/TherapyQueue.h"
#include "patients/treatment/PacientTreatment.h"
#include "production/Tags.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;
using enum ActivitiesObjectEnum;
using enum MedicineType;

constexpr Color kAccent = kLavender;
/// The ultrasound is the fourth floor's, in its colours.
constexpr Color kUltrasoundAccent = kPeach;
// Given to the manager of whichever kind, so all four rooms fill at the same pace.
constexpr float kSecondsBetweenPatients = 5;
/// The player serves from the far side of the bed from the patient's marker.
constexpr Vec3 kServicePad{1.25f, 0, -0.35f};
// RoomBed lifts the box by half its height, 1, so that it stands on the floor instead of sinking
// halfway into it.
constexpr Vec3 kServiceVolume{1.3f, 2, 1.3f};
// The service volume covers z from -1 to 0.3, so the pile at 0.8 lies clear of it and collecting
// money is kept apart from serving.
constexpr Vec3 kPileAt{1.35f, 0, 0.8f};
// The footprint set in RoomBed ends at z -1.5, which leaves this pad 0.4 outside it.
constexpr Vec3 kSalePad{0, 0, -1.9f};
constexpr float kCardHeight = 2.5f;
/// The need label floats higher than the service label, so that both can be read.
constexpr float kNeedHeight = 3.1f;

// What RoomBed needs to know of a kind beyond its model, manager and station. The icon is a view
// of a string literal in LookOf, so it stays valid however the struct is copied.
struct RoomLook {
    ActivitiesObjectEnum spot;
    LabelEnum sale;
    LabelEnum service;
    std::string_view serviceIcon;
    // Measured from the site's root. For the brain scan RoomBed puts zero in its place, because
    // there the patient's spot hangs on the moving table.
    Vec3 lie;
};

// Three kinds share TherapyDiagnozeLabel, and RoomBed registers the icon under the label, not
// under the kind. Those three must therefore keep the same icon; a room that wants another one
// needs a label of its own.
RoomLook LookOf(BedRoomKind kind) {
    switch (kind) {
        case BedRoomKind::UltraSound:
            return {UltraSoundActivitie, LabelEnum::UnlockUltraSoundBedLabel, LabelEnum::TherapyDiagnozeLabel, "🩺",
                    models::kCouchLie};
        case BedRoomKind::BrainScan:
            return {PsychoBrainScanner, LabelEnum::UnlockBrainScannerLabel, LabelEnum::BrainScanDiagnozeLabel, "🧠",
                    models::kScanTableLie};
        case BedRoomKind::Therapy:
            return {TherapyBed, LabelEnum::UnlockTherapyBedLabel, LabelEnum::TherapyDiagnozeLabel, "🩺",
                    models::kCouchLie};
        case BedRoomKind::Sleep:
            return {TherapyBed, LabelEnum::UnlockSleepingTherapyBedLabel, LabelEnum::TherapyDiagnozeLabel, "🩺",
                    models::kCouchLie};
    }
    // A kind without a case ends up here. Without the throw, control would run off the end of a
    // function that has to return a value.
    throw std::logic_error("unknown room");
}

/// What each room's patients suffer from: a room follows up only these needs.
std::vector<PatientType> Diseases(BedRoomKind kind) {
    // Therapy and Sleep share PaintSet and VinylBlue and differ in the medicine that comes first.
    switch (kind) {
        case BedRoomKind::UltraSound:
            return {{VitaminA}, {VitaminB}, {VitaminC}};
        case BedRoomKind::BrainScan:
            return {{Prescription}, {PrescriptionBlue}, {PrescriptionPurple}};
        case BedRoomKind::Therapy:
            return {{TherapyMedicine}, {PaintSet}, {VinylBlue}};
        case BedRoomKind::Sleep:
            return {{SleepingPill}, {PaintSet}, {VinylBlue}};
    }
    throw std::logic_error("unknown room");
}

/// What a bed prescribes for the place it sends its patient to; the first, of the earliest medicine, is the fallback.
std::vector<PacientTreatmentRecept> Prescriptions(BedRoomKind kind) {
    // Inside the list, the braces are a prescription, its lines, and one line of medicine and
    // count: {{{VitaminA, 1}, {VitaminC, 1}}} is a single prescription for one of each.
    switch (kind) {
        case BedRoomKind::UltraSound:
            return {{{{VitaminA, 1}}}, {{{VitaminB, 1}}}, {{{VitaminC, 1}}}, {{{VitaminA, 1}, {VitaminC, 1}}}};
        case BedRoomKind::BrainScan:
            // The three medicines come in one after another: one or two of the first, the second
            // alone, the first two together, the third alone, the last two together. Sleep below
            // follows the same pattern.
            return {{{{Prescription, 1}}},       {{{Prescription, 2}}},
                    {{{PrescriptionBlue, 1}}},   {{{Prescription, 1}, {PrescriptionBlue, 1}}},
                    {{{PrescriptionPurple, 1}}}, {{{PrescriptionBlue, 1}, {PrescriptionPurple, 1}}}};
        case BedRoomKind::Therapy:
            return {{{{TherapyMedicine, 1}}}, {{{TherapyMedicine, 2}}}};
        case BedRoomKind::Sleep:
            return {{{{SleepingPill, 1}}},       {{{SleepingPill, 2}}},
                    {{{SleepingGreenPill, 1}}},  {{{SleepingPill, 1}, {SleepingGreenPill, 1}}},
                    {{{SleepingYellowPill, 1}}}, {{{SleepingGreenPill, 1}, {SleepingYellowPill, 1}}}};
    }
    throw std::logic_error("unknown room");
}

// Answers by the base class, so that BedRoomQueue can fill the common fields and RoomBed can find
// the manager without knowing which class it is.
BedRoomManager& AddManager(GameObject& object, BedRoomKind kind) {
    switch (kind) {
        case BedRoomKind::UltraSound:
            return object.AddComponent<UltraSoundRoomManager>();
        case BedRoomKind::BrainScan:
            return object.AddComponent<BrainScanRoomManager>();
        case BedRoomKind::Therapy:
            return object.AddComponent<TherapyRoomManager>();
        case BedRoomKind::Sleep:
            return object.AddComponent<SleepingRoomManager>();
    }
    throw std::logic_error("unknown room");
}

// WireNext relies on this pairing of kind and class: it casts the station by reference, and a
// brain scan or sleep bed with another class would throw std::bad_cast there.
BedStation& AddStation(GameObject& object, BedRoomKind kind) {
    switch (kind) {
        case BedRoomKind::UltraSound:
            return object.AddComponent<UltraSoundDiagnoze>();
        case BedRoomKind::BrainScan:
            return object.AddComponent<BrainScanTherapy>();
        case BedRoomKind::Therapy:
            return object.AddComponent<TherapyDiagnoze>();
        case BedRoomKind::Sleep:
            return object.AddComponent<SleepingTherapy>();
    }
    throw std::logic_error("unknown room");
}

/// The bubble by which a bed asks for its patient's next place, showing what the patient waits for.
void BuildNeedPlaceLabel(GameObject& root) {
    // The chair is the picture the bubble starts with. The component gets that same image and
    // ItemIcon, so that an item's icon can take its place.
    ui::Image& picture = BuildNeedLabel(root, ui::Sprite::Emoji("💺"), true);
    auto& need = root.AddComponent<NeedBedLabel>();
    need.m_SpriteIcon = picture;
    need.iconOf = ItemIcon;
}

/// Sweeps the probe over the patient while the examination lasts.
ControllerPtr CartController() {
    // The probe reaches its place by 0.4 seconds, travels 0.3 along z until 1.2 and is back at
    // 1.6, where the keys equal the first ones, so the loop has no jump. "Probe" is the name of
    // the child that BuildBed puts under the cart; the two names must stay the same.
    const ClipPtr sweep =
        AnimationClip("Sweep", 1.6f)
            .Loop()
            .Move("Probe", {{0, kZero}, {0.4f, {-0.35f, -0.1f, -0.1f}}, {1.2f, {-0.35f, -0.1f, 0.2f}}, {1.6f, kZero}})
            .Turn("Probe", {{0, kZero}, {0.4f, {0, 0, 60}}, {1.2f, {0, 0, 60}}, {1.6f, kZero}})
            .Share();
    return AnimatorController()
        .State("Rest")
        .State("Sweep", sweep)
        .Transition("Rest", "Sweep", {.whenTrue = "StartWorking"})
        .Transition("Sweep", "Rest", {.whenFalse = "StartWorking"})
        .Share();
}

/// Slides the table into the ring and spins the ring's light while the scan lasts.
ControllerPtr ScannerController() {
    // The single key holds the table at the end of its slide for the whole clip, so that this clip
    // goes on from where "Slide in" stops. The light makes one turn in 2 seconds, against 6 while
    // waiting.
    const ClipPtr scan = AnimationClip("Scan", 2)
                             .Loop()
                             .Move("Table", {{0, {0, 0, models::kScanSlide}}})
                             .Turn("Glow", {{0, kZero}, {2, {0, 0, 360}}})
                             .Share();
    // Without a loop, because the step to "Scan" waits for this clip's end through exitTime 1.
    const ClipPtr in =
        AnimationClip("Slide in", 0.6f).Move("Table", {{0, kZero}, {0.6f, {0, 0, models::kScanSlide}}}).Share();
    // A scanned patient stays in, the light turning slowly, until a ward bed is found for it.
    const ClipPtr waiting = AnimationClip("Wait for bed", 6)
                                .Loop()
                                .Move("Table", {{0, {0, 0, models::kScanSlide}}})
                                .Turn("Glow", {{0, kZero}, {6, {0, 0, 360}}})
                                .Share();
    // Steps forward have no fade, since the clips meet in the same table position; the steps to
    // "Rest" have one, so that the table glides out instead of jumping. Switching "StartLoop" off
    // leads out of "Slide in" and "Scan" but not out of "Wait for bed", which ends on
    // "EndActivitie" alone: a patient still waiting for a bed is not pushed out when the scan is
    // over.
    return AnimatorController()
        .State("Rest")
        .State("Slide in", in)
        .State("Scan", scan)
        .State("Wait for bed", waiting)
        .Transition("Rest", "Slide in", {.whenTrue = "StartLoop", .fadeSeconds = 0})
        .Transition("Slide in", "Scan", {.exitTime = 1, .fadeSeconds = 0})
        .Transition("Slide in", "Rest", {.whenFalse = "StartLoop", .fadeSeconds = 0.5f})
        .Transition("Scan", "Wait for bed", {.trigger = "WaitForFreeBed", .fadeSeconds = 0})
        .Transition("Scan", "Rest", {.whenFalse = "StartLoop", .fadeSeconds = 0.6f})
        .Transition("Wait for bed", "Rest", {.trigger = "EndActivitie", .fadeSeconds = 0.6f})
        .Share();
}

/// The bed's model and its obstacles; answers where the patient's spot goes.
GameObject& BuildBed(Site& site, BedRoomKind kind, Ref<Animator>& device) {
    // Only the ultrasound and the brain scan set device; the other two leave the caller's
    // reference empty.
    GameObject& body = site.body;
    switch (kind) {
        case BedRoomKind::UltraSound: {
            AddModel(body, "Couch", Cached(models::ExamCouch, kUltrasoundAccent));
            body.AddComponent<NavObstacle>(models::kExamCouchFootprint);
            // Used twice, for the model and for its obstacle: the obstacle belongs to the body, so
            // it does not follow the cart by itself.
            constexpr Vec3 kCartAt{0.75f, 0, 1.2f};
            GameObject& cart =
                AddModel(body, "Cart", Cached(models::UltrasoundCart, kUltrasoundAccent), kCartAt, {0, -90, 0});
            AddModel(cart, "Probe", Cached(models::UltrasoundProbe), models::kProbeAt);
            body.AddComponent<NavObstacle>(models::kUltrasoundCartFootprint, Vec2{kCartAt.x, kCartAt.z});
            device = cart.AddComponent<Animator>(CartController());
            return site.root;
        }
        case BedRoomKind::BrainScan: {
            GameObject& scanner = AddModel(body, "Scanner", Cached(models::BrainScanner, kAccent));
            GameObject& table = AddModel(scanner, "Table", Cached(models::ScanTable, kAccent));
            // An empty child serves as the axis. The light hangs 0.5 to its side, so turning the
            // child carries the light round in a circle.
            GameObject& glow = scanner.AddChild("Glow", {0, 1.0f, 0.74f});
            AddModel(glow, "Light", Cached(models::UltrasoundProbe), {0.5f, 0, 0});
            // The wide box covers z from 0.55 to 1.35 for the ring, the narrow one from -1.4 to
            // 0.5 for the table. One box round both would also block the floor where the doctor
            // and the patient's marker stand.
            body.AddComponent<NavObstacle>(Vec2{1.7f, 0.8f}, Vec2{0, 0.95f});
            body.AddComponent<NavObstacle>(Vec2{0.6f, 1.9f}, Vec2{0, -0.45f});
            device = scanner.AddComponent<Animator>(ScannerController());
            // The patient lies on the table and slides in with it.
            return table;
        }
        case BedRoomKind::Therapy:
            AddModel(body, "Couch", Cached(models::TherapyCouch, kAccent));
            // The couch reaches x 0.43 and the small obstacle runs from 0.46 to 0.9, which keeps
            // the service pad at 1.25 free.
            body.AddComponent<NavObstacle>(Vec2{0.86f, 1.95f});
            body.AddComponent<NavObstacle>(Vec2{0.44f, 0.44f}, Vec2{0.68f, 0.65f});
            return site.root;
        case BedRoomKind::Sleep:
            AddModel(body, "Couch", Cached(models::SleepStudyCouch, kAccent));
            body.AddComponent<NavObstacle>(Vec2{0.86f, 1.95f});
            body.AddComponent<NavObstacle>(Vec2{0.4f, 0.4f}, Vec2{0.72f, 0.6f});
            return site.root;
    }
    throw std::logic_error("unknown room");
}

/// The places of `next` that the bed sends its patients to, once the floor has been built.
void WireNext(Floor& floor, BedStation& station, BedRoomKind kind, const std::string& next) {
    switch (kind) {
        case BedRoomKind::UltraSound:
        case BedRoomKind::Therapy:
            for (PacientTreatment* chair : floor.AllIn<PacientTreatment>(next)) {
                // PacientTreatment stands on ward beds as well as on chairs. A place that has a
                // CleaningBed is a bed, and is passed over here; the brain scan below makes the
                // opposite choice.
                if (!chair->m_CleaningBed)
                    station.m_WaitingMedicinePositions.emplace_back(*chair->m_AiPatientActivitie);
            }
            break;
        case BedRoomKind::BrainScan: {
            auto& scanner = dynamic_cast<BrainScanTherapy&>(station);
            for (PacientTreatment* bed : floor.AllIn<PacientTreatment>(next)) {
                if (!bed->m_CleaningBed) continue;
                // Both lists grow in the same step, so one index means the same bed in both.
                // Whoever filters one must filter the other.
                scanner.m_PatientBedList.emplace_back(*bed->m_AiPatientActivitie);
                scanner.m_CleanbedList.emplace_back(*bed->m_CleaningBed);
            }
            break;
        }
        case BedRoomKind::Sleep: {
            auto& sleep = dynamic_cast<SleepingTherapy&>(station);
            for (SleepingPatientTreatment* bed : floor.AllIn<SleepingPatientTreatment>(next)) {
                sleep.m_WaitingMedicinePositions.emplace_back(*bed->m_AiPatientActivitie);
                // No bed is skipped here, and the cleaning bed goes in as a pointer that may be
                // null, so that this list keeps the length and order of the one above.
                sleep.m_CleaningBeds.emplace_back(bed->m_CleaningBed.get());
            }
            break;
        }
    }
    // A cast by pointer, because a station of another class is no error here and simply goes
    // without the two managers.
    if (auto* therapy = dynamic_cast<TherapyBedStation*>(&station)) {
        therapy->m_MusicTherapyManager = floor.Get<MusicTherapyManager>();
        therapy->m_ArtTherapyManager = floor.Get<ArtTherapyManager>();
    }
}

}  // namespace

Fixture BedRoomQueue(BedRoomKind kind) {
    return [kind](Site& site) {
        WaitingChairs()(site);
        BedRoomManager& manager = AddManager(site.root, kind);
        manager.m_ClientSpawnTime = kSecondsBetweenPatients;
        manager.m_DeseasesTypes = Diseases(kind);
        Floor& floor = site.floor;
        // Runs after the floor is built, so the order of the department's fixtures does not
        // matter. It copies the department because the callback outlives this call; the manager is
        // a component and can be held by reference.
        floor.Wire([&floor, &manager, department = site.department] {
            for (AiPatientActivitie* spot : floor.AllIn<AiPatientActivitie>(department)) {
                // A department's beds are spots too. Without this test patients would be sent to a
                // bed to wait in the queue.
                if (spot->m_InteractiveObjectName == Waiting_At_Patient_Room_Chair) {
                    manager.m_WaitingPositions.emplace_back(*spot);
                }
            }
        });
    };
}

Fixture RoomBed(BedRoomKind kind, std::string next) {
    return [kind, next = std::move(next)](Site& site) {
        const RoomLook look = LookOf(kind);
        SetLabelTemplate(look.service, [icon = std::string(look.serviceIcon)](GameObject& root) {
            BuildTimerLabel(root, ui::Sprite::Emoji(icon));
        });
        SetLabelTemplate(LabelEnum::NeedBedLabel, BuildNeedPlaceLabel);

        Ref<Animator> device;
        GameObject& carrier = BuildBed(site, kind, device);
        const Vec3 lie = kind == BedRoomKind::BrainScan ? Vec3{0, 0, 0} : look.lie;
        const Vec3 fromMarker = kind == BedRoomKind::BrainScan ? kScanTableFromMarker : kTreatmentSeatFromMarker;
        // The marker stands on the floor beside the bed: for a lie at height 0.6, adding -0.6
        // brings it back to 0. Only the x of the offset is used, so marker and patient share the
        // same z.
        const Vec3 markerAt = (kind == BedRoomKind::BrainScan ? Vec3{0, 0, models::kScanTableLie.z} : lie) +
                              Vec3{fromMarker.x, -lie.y, 0};
        AiPatientActivitie& spot =
            AddSpot(site, carrier, "Bed", look.spot, markerAt, 180, {0, kCardHeight, markerAt.z});
        // The spot is not part of the body, so hiding the body does not hide it. It starts
        // switched off and is left to the body's OpensWith.
        spot.gameObject().SetActive(false);
        auto& opens = site.body.AddComponent<OpensWith>();
        opens.objects.emplace_back(spot.gameObject());

        // The station hides between patients; it stands inside the body, so that it works once the bed is bought.
        GameObject& object = site.body.AddChild("Station");
        object.SetTag(tags::kDiagnoze);
        object.AddComponent<BoxCollider>(kServiceVolume, kServicePad + kUp * (kServiceVolume.y / 2));
        BedStation& station = AddStation(object, kind);
        station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
        station.m_LabelEnum = look.service;
        station.m_LabelPosition = object.AddChild("Label", {kServicePad.x, 2.2f, kServicePad.z});
        // Hangs on the root, not on the station: the station is scaled to nothing between patients
        // and would take the bubble with it.
        station.m_NeedBedLabelPosition = site.root.AddChild("Need label", {0, kNeedHeight, 0});
        station.m_AiMovingPosition = object.AddChild("Doctor", kServicePad);
        GameObject& pad = object.AddChild("Pad", kServicePad);
        station.m_RugPlane = AddRug(pad, {}, {.icon = ui::Sprite::Emoji(std::string(look.serviceIcon))});
        station.m_DiagnozeRug = pad;
        station.m_Collider = object.GetComponent<BoxCollider>();
        station.m_PatientActivitie = spot;
        station.m_Animator = device;
        station.m_ClientPay = stations::AddSitePile(site, kPileAt);
        if (kind == BedRoomKind::Therapy) {
            // On the root, so that it keeps its size when the station shrinks. The negative
            // gravity lets the sparkles rise.
            station.m_HealhParticalSystem = AddEffect(site.root, "Heal", {0, 1.2f, 0},
                                                      {.shape = Effect::Shape::Sparkle,
                                                       .colors = {kStar, kWhite, kMint},
                                                       .burst = 24,
                                                       .lifetime = {0.6f, 1.1f},
                                                       .size = {0.15f, 0.3f},
                                                       .speed = {1, 2.2f},
                                                       .spread = 60,
                                                       .gravity = -1});
        }
        auto& prescriptions = object.AddComponent<Recept>();
        prescriptions.m_PacientTreatmentRecept = Prescriptions(kind);
        station.m_Recept = prescriptions;
        // Hidden by scale rather than switched off, so the object stays active and its components
        // can go on working.
        object.SetLocalScale(0);

        // Covers x from -1.5 to 1.9 and z from -1.5 to 1.7. The centre is moved to the right to
        // take in the pad and the pile on that side.
        site.footprint = {3.4f, 3.2f};
        site.footprintCenter = {0.2f, 0.1f};
        site.sale = Sale{.label = look.sale, .padAt = kSalePad};

        Floor& floor = site.floor;
        floor.Wire([&floor, &station, kind, next, department = site.department] {
            // Throws when the department has no manager, so a bed without its BedRoomQueue shows
            // up as soon as the floor is wired.
            station.m_TherapyRoomManager = floor.AllIn<BedRoomManager>(department).at(0);
            WireNext(floor, station, kind, next);
        });
    };
}

}  // namespace velmora::content
