/*
 * Builds the furniture, spots, stations and staff of the diagnosis, dentist and therapy
 * departments for children. Each public function returns a Fixture, a closure that fills the Site
 * it is given with models, obstacles, patient spots and treatment components. Within a site, the
 * hand-over treatment and the service station hold references to each other and share the same
 * child and parent spots. Links between separate fixtures, such as station to manager or manager
 * to waiting seats, go through callbacks given to `floor.Wire`, which find their targets by
 * department or by name.
 */
#include "content/models/ChildRooms.h"
#include "content/floor/Floor.h"
#include "content/items/Items.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/rooms/RoomParts.h"
#include "content/rooms/Rooms.h"
#include "content/staff/Staff.h"
#include "content/stations/StationParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavArea.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/beds/CleaningBed.h"
#include "patients/children/ChildDiagnoze.h"
#include "patients/children/ChildTherapy.h"
#include "patients/children/ChildWaitingRoom.h"
#include "patients/dentist/ChildDentist.h"
#include "patients/prescriptions/Recept.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/children/AiChildRoomDoctorController.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;
using enum ActivitiesObjectEnum;
using enum MedicineType;

constexpr Color kAccent = kPeach;
constexpr float kSecondsBetweenPairs = 6;
constexpr float kCardHeight = 2.2f;
// The pad lies in front of the footprints of the fixtures that are for sale: a child's seat
// reaches from z = -1.8 to 1.2, the dentist's chair from -1.9 and the therapy place from -1.8, so
// -2.1 clears all three. Deepening a footprint towards the camera can swallow the pad.
constexpr Vec3 kSalePad{0, 0, -2.1f};
/// The player hands over on the left, in front, and serves on the right.
constexpr Vec3 kHandOverPad{-0.95f, 0, -1.35f};
constexpr Vec3 kServicePad{0.95f, 0, -1.35f};
/// A parent's stool stands to the right of its child's seat; the parent's marker lies between them.
constexpr Vec3 kStoolAt{1.6f, 0, 0.2f};
// Negative z is the front, the side where the pads lie. The marker must stay inside the bench's
// footprint, which spans z = -1.55 to 0.45.
constexpr float kWaitingMarkerZ = -0.75f;

/// Whatever the room's stations hand the items to, and how long a visit's end waits.
constexpr float kChairPayAfter = 2;

/// The parent's stool beside a child's seat, and the parent's spot on it; it opens with `opensWith`.
AiPatientActivitie& AddParentStool(Site& site, GameObject& opensWith, const Vec3& stoolAt = kStoolAt) {
    AddModel(site.body, "Parent stool", Cached(models::ParentStool, kAccent), stoolAt);
    site.body.AddComponent<NavObstacle>(models::kParentStoolFootprint, Vec2{stoolAt.x, stoolAt.z});
    const Vec3 markerAt{stoolAt.x + kDeskSeatFromMarker.x, 0, stoolAt.z};
    AiPatientActivitie& spot =
        AddSpot(site, site.root, "Parent", DoctorDiagnozeZone, markerAt, 180, {stoolAt.x, kCardHeight, stoolAt.z});
    // Switching the spot off and listing it under OpensWith belong together: with the entry
    // missing, nothing here would turn the spot on again, and the child's seat would open without
    // a place for the parent.
    spot.gameObject().SetActive(false);
    opensWith.AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());
    return spot;
}

/// A child's spot whose seat lies at `seat`, `fromMarker` away from its marker, which faces the camera.
AiPatientActivitie& AddChildSpot(Site& site, ActivitiesObjectEnum kind, const Vec3& seat, const Vec3& fromMarker) {
    AiPatientActivitie& spot =
        AddSpot(site, site.root, "Child", kind, {seat.x + fromMarker.x, 0, seat.z}, 180, {seat.x, kCardHeight, seat.z});
    spot.gameObject().SetActive(false);
    // This adds a further OpensWith to the body, beside the one AddParentStool adds for the
    // parent, so child and parent spots are opened by separate components with one entry each.
    site.body.AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());
    return spot;
}

/// A station on its own object in the body, hidden between children, with its service pad and label.
template <class T>
T& AddChildStation(Site& site, LabelEnum label, const Vec3& doctorAt, const char* icon) {
    GameObject& object = site.body.AddChild("Station");
    T& station = object.template AddComponent<T>();
    // Fitting comes before the reparenting below, which dereferences `m_AiMovingPosition`; the
    // position has to be there by then.
    rooms::FitStation(site, station, label, kServicePad, doctorAt, icon);
    // Shrunk with the hidden station, the doctor's place would lie inside the seat, where a doctor on his way to a
    // child whom the player has served already would walk for ever.
    station.m_AiMovingPosition->SetParent(site.body);
    object.AddComponent<AiDoctorTreatment>();
    // Zero scale hides the station but leaves its object active. It has to come last, after the
    // doctor's place has moved to the body, because children of this object shrink with it.
    object.SetLocalScale(0);
    return station;
}

template <class T>
T& AddChildHandOver(Site& site, AiPatientActivitie& spot, const Vec3& seat, MedicineType icon) {
    T& treatment = AddHandOverObject(site, "Child", kHandOverPad).template AddComponent<T>();
    FitHandOver(site, treatment, spot, seat, kHandOverPad, ItemIcon(icon));
    return treatment;
}

// Each entry lists medicines with their amounts, optionally followed by a DeseasesType. For
// example, {{{KidPill1, 1}, {KidPill2, 1}}, DeseasesType::Hard} is one hard entry that needs two
// different pills, not two entries.
Recept& AddTable(GameObject& object, std::vector<PacientTreatmentRecept> entries) {
    auto& table = object.AddComponent<Recept>();
    table.m_PacientTreatmentRecept = std::move(entries);
    return table;
}

// Emits its 16 particles as a burst and sets no rate, unlike the foam and joy effects further
// down, which run on a rate. It suits a single moment such as the end of a treatment.
ParticleSystem& AddSparkle(GameObject& parent, const Vec3& at, std::vector<Color> colors) {
    return AddEffect(parent, "Sparkle", at,
                     {.shape = Effect::Shape::Sparkle,
                      .colors = std::move(colors),
                      .burst = 16,
                      .lifetime = {0.6f, 1.1f},
                      .size = {0.12f, 0.24f},
                      .speed = {0.8f, 1.8f},
                      .spread = 60,
                      .gravity = -1});
}

// The switch has no default, so a compiler can warn when a new ChildRoomKind is not handled. A
// value outside the enumerators falls through to the throw instead of leaving the room without a
// manager.
ChildRoomManager& AddManager(GameObject& object, ChildRoomKind kind) {
    switch (kind) {
        case ChildRoomKind::Diagnosis:
            return object.AddComponent<ChildDiagnozeManager>();
        case ChildRoomKind::Dentist:
            return object.AddComponent<ChildDentistManager>();
        case ChildRoomKind::Therapy:
            return object.AddComponent<ChildTherapyManager>();
    }
    throw std::logic_error("unknown room");
}

/// What the children of each room come with; the first is the fallback.
std::vector<PatientType> Diseases(ChildRoomKind kind) {
    switch (kind) {
        case ChildRoomKind::Diagnosis:
            return {{KidPill}, {KidPill1}, {KidPill2}};
        case ChildRoomKind::Dentist:
            return {{ToothPasta}, {ToothBrush}};
        case ChildRoomKind::Therapy:
            return {{LetterCube}, {TeddyBear}};
    }
    throw std::logic_error("unknown room");
}

/// A child's seat of the corner's department: a chair or a bed, with its parent's stool.
Fixture ChildSeat(bool bed) {
    return [bed](Site& site) {
        const Vec3 seat = bed ? Vec3{0, models::kChildBedFromFloor, 0} : Vec3{0, kChildChairFromMarker.y, 0};
        if (bed) {
            AddModel(site.body, "Bed", Cached(models::ChildBed, kSky));
            site.body.AddComponent<NavObstacle>(models::kChildBedFootprint);
        } else {
            AddModel(site.body, "Chair", Cached(models::CarChair, kRed));
            site.body.AddComponent<NavObstacle>(models::kCarChairFootprint);
        }
        AiPatientActivitie& parent = AddParentStool(site, site.body);
        const SpotParts parts = AddTreatmentSpot(
            site, bed ? "Bed" : "Chair", seat, kHandOverPad,
            {bed ? AfterLegOperationBed : Patient_Room_, bed ? kChildBedFromMarker : kChildChairFromMarker, 180,
             ItemIcon(bed ? KidPill1 : KidPill)},
            &site.body,
            [](GameObject& object) -> TreatmentSpot& { return object.AddComponent<ChildInChairPacientTreatment>(); });
        // The factory passed just above creates exactly this type, so the cast holds. If the
        // factory is changed to another class, the reference cast throws std::bad_cast while the
        // site is being built.
        auto& treatment = dynamic_cast<ChildInChairPacientTreatment&>(parts.treatment);
        treatment.m_PatientTreatmentType = bed ? PatientTreatmentType::Bed : PatientTreatmentType::Chair;
        treatment.m_AiParentActivitie = parent;
        // Decides which list of the diagnosis station this seat ends up in: true leads to the
        // medicine positions, false to the beds.
        treatment.m_InChair = !bed;
        treatment.m_EndActionDelayTime = kChairPayAfter;
        treatment.m_ParticalSystemLastHealh = AddSparkle(site.root, seat + Vec3{0, 0.6f, 0}, {kStar, kPink, kSky});
        if (bed) {
            // The bed opens the child's treatment once the child has lain down in it.
            auto& clips = site.root.AddChild("Bed clips").AddComponent<Animator>(BedController());
            // The name must match the event in the bed's clips exactly, as it is bound by string.
            // Without this binding the relay would not be called from the animation and the
            // treatment would not open.
            clips.Bind("ActivatePacientRecept", parts.relay, &ActivateRecept::ActivatePacientTreatment);
            parts.spot.m_Animator = clips;
            AddDirtySheet(site, treatment, clips);
        }

        site.footprint = {3.8f, 3.0f};
        site.footprintCenter = {0.3f, -0.3f};
        site.sale = Sale{.label = LabelEnum::UnlockChildBedLabel, .padAt = kSalePad};
    };
}

}  // namespace

Fixture FamilyWaitingSeats() {
    return [](Site& site) {
        AddModel(site.body, "Bench", Cached(models::FamilyBench, kAccent));
        site.body.AddComponent<NavObstacle>(models::kFamilyBenchFootprint);
        auto& opens = site.body.AddComponent<OpensWith>();
        for (int seat = 0; seat < models::kFamilySeats; ++seat) {
            // Centres the row on the bench by subtracting half of the last index. With three seats
            // the factors are -1, 0 and 1; with two they are -0.5 and 0.5, which is why the
            // division is by 2.0f and not by an integer.
            const float x = models::kFamilySeatSpacing * (static_cast<float>(seat) - (models::kFamilySeats - 1) / 2.0f);
            AiPatientActivitie& spot = AddSpot(site, site.root, "Seat", Waiting_At_Patient_Room_Chair,
                                               {x, 0, kWaitingMarkerZ}, 180, {x, 2.0f, 0});
            spot.gameObject().SetActive(false);
            opens.objects.emplace_back(spot.gameObject());
        }
        // The extra 0.4 leaves a margin of 0.2 at either end of the bench.
        site.footprint = {models::kFamilyBenchFootprint.x + 0.4f, 2.0f};
        site.footprintCenter = {0, -0.55f};
    };
}

// Sets up the department's manager on the site's root and has it collect the waiting seats. The
// stations look this manager up by its concrete type, so a department needs the room whose kind
// matches its stations.
Fixture ChildRoom(ChildRoomKind kind) {
    return [kind](Site& site) {
        ChildRoomManager& manager = AddManager(site.root, kind);
        manager.m_ClientSpawnTime = kSecondsBetweenPairs;
        manager.m_DeseasesTypes = Diseases(kind);
        Floor& floor = site.floor;
        // The seats come from other fixtures, hence the lookup in a callback. `department` is
        // copied, as `site` is only a parameter of the outer closure, while `floor` and `manager`
        // are held by reference and must outlive the callback.
        floor.Wire([&floor, &manager, department = site.department] {
            for (AiPatientActivitie* spot : floor.AllIn<AiPatientActivitie>(department)) {
                // FamilyWaitingSeats creates its spots with this same kind; changing it in one
                // place only would leave the manager with no waiting positions. Matches are
                // appended without clearing, so a second run would enter each seat twice.
                if (spot->m_InteractiveObjectName == Waiting_At_Patient_Room_Chair) {
                    manager.m_WaitingPositions.emplace_back(*spot);
                }
            }
        });
    };
}

// The visit has two parts: the hand-over takes one Termomiter, and the station holds the table of
// pills the child may need next. Unlike the seats, the corner sets no sale.
Fixture ChildDiagnosisCorner() {
    return [](Site& site) {
        AddModel(site.body, "Bench", Cached(models::ChildExamBench, kAccent));
        site.body.AddComponent<NavObstacle>(models::kChildExamBenchFootprint);
        const Vec3 seat{0, kChildExamSeatFromMarker.y, 0};
        AiPatientActivitie& child = AddChildSpot(site, Spec_Doctor_Room, seat, kChildExamSeatFromMarker);
        AiPatientActivitie& parent = AddParentStool(site, site.body);

        auto& corner = AddChildHandOver<ChildDiagnozeTreatment>(site, child, seat, Termomiter);
        corner.m_Recept = AddTable(corner.gameObject(), {{{{Termomiter, 1}}}});
        // The doctor's place is 0.6 behind the service pad, towards the seat: {0.95, 0, -1.35}
        // plus {0, 0, 0.6} gives {0.95, 0, -0.75}.
        auto& station =
            AddChildStation<ChildDiagnoze>(site, LabelEnum::DiagnozeRoomLabel, kServicePad + Vec3{0, 0, 0.6f}, "🩺");
        station.m_DiagnozeType = DiagnozeType::ChildTherapy;
        station.m_PatientActivitie = parent;
        station.m_PatientChildActivitie = child;
        station.m_ChildDiagnozeTreatment = corner;
        station.m_NeedBedLabelPosition = site.root.AddChild("Need label", {0, 3.0f, 0});
        station.m_Recept = AddTable(station.gameObject(), {{{{KidPill, 1}}},
                                                           {{{KidPill1, 1}}, DeseasesType::Hard},
                                                           {{{KidPill2, 1}}, DeseasesType::Hard},
                                                           {{{KidPill1, 1}, {KidPill2, 1}}, DeseasesType::Hard}});
        // The back reference can only be set now, since the station did not exist when the
        // hand-over was created.
        corner.m_ChildDiagnoze = station;
        corner.m_ParticalSystemHealh = AddSparkle(site.root, seat + Vec3{0, 0.5f, 0}, {kWhite, kSky});

        site.footprint = {3.8f, 3.2f};
        site.footprintCenter = {0.3f, -0.4f};

        Floor& floor = site.floor;
        floor.Wire([&floor, &station, department = site.department] {
            // `at(0)` throws when the department has no such manager, so a missing ChildRoom of
            // the Diagnosis kind shows up during wiring and not at the first child.
            station.m_ChildDiagnozeManager = floor.AllIn<ChildDiagnozeManager>(department).at(0);
            for (ChildInChairPacientTreatment* seat : floor.AllIn<ChildInChairPacientTreatment>(department)) {
                // Chairs are entered as child and parent spots; beds carry their CleaningBed in
                // front of the same pair. Both lists follow the order in which `AllIn` returns the
                // seats, and stay empty in a department without any.
                if (seat->m_InChair) {
                    station.m_WaitingMedicinePositions.push_back(
                        {seat->m_AiPatientActivitie.get(), seat->m_AiParentActivitie.get()});
                } else {
                    station.m_BedList.push_back(
                        {seat->m_CleaningBed, seat->m_AiPatientActivitie.get(), seat->m_AiParentActivitie.get()});
                }
            }
        });
    };
}

Fixture ChildChair() {
    return ChildSeat(false);
}

Fixture ChildBed() {
    return ChildSeat(true);
}

namespace {

/// A dentist's chair that prescribes from `table`, and lays out each of `tools` on its own place of the tray.
Fixture AnyDentistChair(std::vector<PacientTreatmentRecept> table, std::vector<MedicineType> tools) {
    return [table = std::move(table), tools = std::move(tools)](Site& site) {
        AddModel(site.body, "Chair", Cached(models::DentistChair, kTeal));
        site.body.AddComponent<NavObstacle>(models::kDentistChairFootprint);
        const Vec3 seat{0, kDentistSeatFromMarker.y, 0};
        AiPatientActivitie& child = AddChildSpot(site, ChildDentistActivitie, seat, kDentistSeatFromMarker);
        AiPatientActivitie& parent = AddParentStool(site, site.body, {1.6f, 0, 0.8f});

        // `tools` must hold at least one entry, because `front()` of an empty vector is undefined
        // behaviour. That first tool supplies the icon of the hand-over.
        auto& chair = AddChildHandOver<DentistOperationTreatment>(site, child, seat, tools.front());
        chair.m_PatientTreatmentType = PatientTreatmentType::Chair;
        chair.m_AiParentActivitie = parent;
        chair.m_Recept = AddTable(chair.gameObject(), {{{{ToothPasta, 1}}},
                                                       {{{ToothBrush, 1}}},
                                                       {{{ToothPasta, 1}, {ToothBrush, 1}}},
                                                       {{{ToothPasta, 1}, {ToothBrush, 1}}, DeseasesType::Hard}});
        chair.m_MedicineMovingPositions = {
            {site.root.AddChild("Paste", models::kDentistTrayAt + Vec3{-0.08f, 0.03f, 0}), ToothPasta},
            {site.root.AddChild("Brush", models::kDentistTrayAt + Vec3{0.08f, 0.03f, 0}), ToothBrush}};

        auto& dentist =
            AddChildStation<DentistOperation>(site, LabelEnum::OperationDiagnozeLabel, {-1.0f, 0, 0.9f}, "🦷");
        dentist.m_ChildActivitie = child;
        dentist.m_ParentActivitie = parent;
        dentist.m_DentistOperationTreatment = chair;
        dentist.m_MedicineMovingPosition = site.root.AddChild("Mouth", {0, 0.95f, 0.35f});
        // Taken from the chair after AddChildHandOver has fitted it; moving this line ahead of
        // that call is impossible, and replacing the chair's tips later would not update the
        // dentist's own member.
        dentist.m_CostumerTips = chair.m_CostumerTips;
        dentist.m_HealhParticals = AddSparkle(site.root, {0, 1.2f, 0.3f}, {kWhite, kMint, kSky});
        dentist.m_DustParticals = AddEffect(site.root, "Foam", {0, 1.0f, 0.35f},
                                            {.colors = {kWhite, kMint},
                                             .rate = 10,
                                             .lifetime = {0.4f, 0.8f},
                                             .size = {0.06f, 0.12f},
                                             .speed = {0.2f, 0.6f},
                                             .spread = 50});
        chair.m_PatientOperation = dentist;

        site.footprint = {4.0f, 3.4f};
        site.footprintCenter = {0.3f, -0.2f};
        site.sale = Sale{.label = LabelEnum::UnlockDentistBedLabel, .padAt = kSalePad};
        Floor& floor = site.floor;
        floor.Wire([&floor, &dentist, department = site.department] {
            // Needs a ChildRoom of the Dentist kind in the same department; without one `at(0)`
            // throws.
            dentist.m_ChildDentistManager = floor.AllIn<ChildDentistManager>(department).at(0);
        });
    };
}

}  // namespace

Fixture DentistChair() {
    return AnyDentistChair({{{{ToothPasta, 1}}},
                            {{{ToothBrush, 1}}},
                            {{{ToothPasta, 1}, {ToothBrush, 1}}},
                            {{{ToothPasta, 1}, {ToothBrush, 1}}, DeseasesType::Hard}},
                           {ToothPasta, ToothBrush});
}

Fixture DentistChair(MedicineType tool) {
    return AnyDentistChair({{{{tool, 1}}}, {{{tool, 2}}}, {{{tool, 1}}, DeseasesType::Hard}}, {tool});
}

Fixture ChildTherapyPlace(MedicineType toy) {
    return [toy](Site& site) {
        AddModel(site.body, "Mat", Cached(models::PlayMat));
        site.body.AddComponent<NavObstacle>(models::kPlayMatFootprint, Vec2{0, 0.95f});
        const Vec3 seat{0, kPlayMatFromMarker.y, 0};
        AiPatientActivitie& child = AddChildSpot(site, ChildTherapyActivitie, seat, kPlayMatFromMarker);
        AiPatientActivitie& parent = AddParentStool(site, site.body, {1.6f, 0, 0.5f});

        auto& play = AddChildHandOver<ChildTherapyTreatment>(site, child, seat, toy);
        play.m_AiParentActivitie = parent;
        play.m_LetterCubeAnimatorOverrideController = ChildPlay(Pastime::Paint);
        play.m_BearAnimatorOverrideController = ChildPlay(Pastime::Dance);
        play.m_MedicineMovingPosition = site.root.AddChild("Toy", {0, 0.2f, -0.35f});
        GameObject& toys = site.root.AddChild("Toys", {0, 0.02f, -0.4f});
        constexpr Color kBlocks[] = {kRed, kBlue, kYellow};
        for (int block = 0; block < 3; ++block) {
            GameObject& cube = AddModel(toys, "Letter cube", Cached(models::LetterBlock, kBlocks[block], block),
                                        {-0.2f + 0.2f * static_cast<float>(block), 0, block == 1 ? -0.1f : 0},
                                        {0, -15.0f + 15.0f * static_cast<float>(block), 0});
            cube.SetActive(false);
            play.m_LetterCube.emplace_back(cube);
        }
        GameObject& bear = AddModel(toys, "Teddy", Cached(models::Teddy), {0.25f, 0, 0.05f}, {0, -20, 0});
        bear.SetActive(false);
        play.m_Bear = bear;
        play.m_ParticalSystemLastHealh = AddEffect(site.root, "Joy", {0, 1.0f, 0},
                                                   {.shape = Effect::Shape::Sparkle,
                                                    .colors = {kStar, kPink, kMint},
                                                    .rate = 5,
                                                    .lifetime = {0.8f, 1.4f},
                                                    .size = {0.12f, 0.22f},
                                                    .speed = {0.3f, 0.7f},
                                                    .spread = 50});
        // Ties the length of the effect to the length of play, so changing `kPlaySeconds` adjusts
        // both.
        play.m_ParticalSystemLastHealh->duration = ChildTherapyTreatment::kPlaySeconds;

        auto& station = AddChildStation<ChildTherapyDiagnoze>(site, LabelEnum::TherapyDiagnozeLabel,
                                                              kServicePad + Vec3{0, 0, 0.6f}, "🧸");
        station.m_ChildPatientActivitie = child;
        station.m_ParentActivitie = parent;
        station.m_ChildTherapyTreatment = play;
        // Both entries ask for one piece of the same toy and differ only in the Hard mark, so a
        // place deals with a single kind of toy whichever entry is used.
        station.m_Recept = AddTable(station.gameObject(), {{{{toy, 1}}}, {{{toy, 1}}, DeseasesType::Hard}});
        play.m_ChildTherapyDiagnoze = station;

        site.footprint = {4.0f, 3.6f};
        site.footprintCenter = {0.3f, 0};
        site.sale = Sale{.label = LabelEnum::UnlockChildTherapyPos, .padAt = kSalePad};
        Floor& floor = site.floor;
        floor.Wire([&floor, &station, department = site.department] {
            station.m_ChildTherapyManager = floor.AllIn<ChildTherapyManager>(department).at(0);
        });
    };
}

// `place` names the spot the doctor works at and `pickUp` where medicine is fetched. Both strings
// are copied into the wiring callback, so it does not depend on the closure that registered it.
Fixture ChildRoomDoctor(std::string place, std::string pickUp, Role role, LabelEnum pad) {
    return [place = std::move(place), pickUp = std::move(pickUp), role, pad](Site& site) {
        auto& doctor = AddWorker<AiChildRoomDoctorController>(site, {.role = role, .pad = pad});
        Floor& floor = site.floor;
        floor.Wire([&floor, &doctor, place, pickUp] {
            // The two components are looked up under the same name and stored as a pair, so
            // `place` has to lead to both an AiDoctorTreatment, which AddChildStation adds to its
            // stations, and a NurseTreatment.
            doctor.m_AiDoctorTreatmentList.push_back(
                {floor.Get<AiDoctorTreatment>(place), floor.Get<NurseTreatment>(place)});
            doctor.m_MedicinePickUpPosition = floor.Get<MedicinePickUpPosition>(pickUp);
        });
    };
}

}  // namespace velmora::content
