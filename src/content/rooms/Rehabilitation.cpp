/*
 * Builds the plaster beds, four kinds of training place and the two workers who serve them.
 * FirstPlasterBed is an ordinary plaster bed that also carries the room's manager, whose Wire
 * callback gathers the chairs, beds and training stations of its own department. The training
 * fixtures share AddTraining, which leaves a closed station behind, and then add their own
 * animations. The workers are given a department name instead: the doctor's beds and scissors are
 * looked up there, and the trainer is connected through it.
 */
#include <array>

#include "content/characters/Animations.h"
#include "content/floor/Floor.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/models/Rooms2.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "content/rooms/RoomParts.h"
#include "content/rooms/Rooms.h"
#include "content/staff/Staff.h"
#include "content/stations/StationParts.h"
#include "core/money/ClientPayMoney.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/amenities/Trash.h"
#include "patients/prescriptions/Recept.h"
#include "patients/rehab/GypsumRebilitationManager.h"
#include "patients/rehab/RebilitationStations.h"
#include "patients/rehab/RebilitationTreatment.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/medical/AiRehabilitationDoctorController.h"
#include "staff/medical/AiRoundsDoctor.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;

constexpr Vec3 kHandOverPad{1.3f, 0, -0.45f};
constexpr Vec2 kBedFootprint{3.4f, 2.6f};
constexpr Vec2 kBedFootprintCenter{0.25f, 0.1f};
constexpr float kSecondsBetweenPatients = 6;
constexpr float kCutSeconds = 0.6f;
constexpr std::string_view kCut = "Cut";

/// A training place's patient stands on its marker; the pad is in front, the trainer beside.
constexpr Vec3 kTrainingPad{0, 0, -1.5f};
constexpr Vec3 kTrainerAt{1.0f, 0, -0.5f};
constexpr Vec3 kTrainingPileAt{-0.9f, 0, -1.5f};

/// The plaster's removal: one pair of scissors for a simple case, two for a hard one.
std::vector<PacientTreatmentRecept> PlasterPrescriptions() {
    return {
        {.m_Medicine = {{Scissors, 1}}},
        {.m_Medicine = {{Scissors, 2}}, .m_DeseasesType = DeseasesType::Hard},
    };
}

/// The cut cast springs open.
ControllerPtr CastController() {
    // The cast swells from 0.6 to 1.2 by 0.3 seconds, then settles at full size by 0.6. The track
    // name "Open cast" must match the model that BuildPlasterBed adds under the animator.
    const ClipPtr cut = AnimationClip("Cut", kCutSeconds)
                            .Scale("Open cast", {{0, Vec3(0.6f)}, {0.3f, Vec3(1.2f)}, {kCutSeconds, Vec3(1)}})
                            .Share();
    // BuildPlasterBed passes the same kCut as m_AnimationName, so the trigger and that name cannot
    // drift apart.
    return AnimatorController()
        .State("Whole")
        .State("Cut", cut)
        .Transition("Whole", "Cut", {.trigger = std::string(kCut), .fadeSeconds = 0})
        .Share();
}

/// A plaster bed: its spot, and the removal of the plaster with scissors at its side.
void BuildPlasterBed(Site& site) {
    GameObject& root = site.root;
    AddModel(site.body, "Bed", Cached(models::PlasterBed, kBlue));
    site.body.AddComponent<NavObstacle>(Vec2{1.1f, 2.1f});
    site.sale = Sale{.label = LabelEnum::UnlockRehabilitationBedLabel, .padAt = {0, 0, -1.7f}};
    site.footprint = kBedFootprint;
    site.footprintCenter = kBedFootprintCenter;

    AiPatientActivitie& spot = rooms::AddBedSpot(site, "Bed", ActivitiesObjectEnum::Patient_Room_, models::kBedLie);
    spot.gameObject().SetActive(false);
    site.body.AddComponent<stations::OpensWith>().objects.emplace_back(spot.gameObject());
    auto& plaster = stations::AddHandOver<RebilitationTreatment>(site, "Plaster", spot, models::kBedLie, kHandOverPad,
                                                                 PatientTreatmentType::Bed, "✂");
    // The animator sits on a parent of the model, so the clip can address the model by name and
    // the model can start hidden while the animator's own object stays active.
    GameObject& clips = root.AddChild("Cast");
    plaster.m_Animator = clips.AddComponent<Animator>(CastController());
    GameObject& cast = AddModel(clips, "Open cast", Cached(models::OpenCast), {0.2f, 0.78f, -0.55f});
    cast.SetActive(false);
    // Ties a medicine to its object and animation: Scissors go with the open cast and kCut. A
    // further medicine would need its own entry.
    plaster.m_MedicineAnimationList = {
        {.m_MedicineType = Scissors, .m_MedicineObject = cast, .m_AnimationName = std::string(kCut)}};
    plaster.m_ParticalSystemLastHealh = AddEffect(root, "Plaster off", models::kBedLie + Vec3{0, 0.3f, -0.6f},
                                                  {.shape = Effect::Shape::Disc,
                                                   .colors = {kWhite, kCream},
                                                   .burst = 16,
                                                   .lifetime = {0.4f, 0.8f},
                                                   .size = {0.08f, 0.16f},
                                                   .speed = {1, 2},
                                                   .gravity = 3});
}

/// The room's positions: each training station with its place, as the manager wants them.
void ConnectPositions(Floor& floor, const std::string& department, GypsumRebilitationManager& room) {
    // Entries come out grouped as arm, leg, then yoga stations, whatever order the places were
    // built in. Each entry fills the one station field that fits its type and leaves the other two
    // at their defaults. Wall bars and dumbbells are both ArmRebilitation, so both come through
    // this first loop. A new station type needs its own loop and field.
    for (ArmRebilitation* arm : floor.AllIn<ArmRebilitation>(department))
        room.m_RebilitationPositions.push_back(
            {.m_AiPatientActivitie = arm->m_PatientActivitie, .m_ArmRebilitation = arm});
    for (LegRebilitation* leg : floor.AllIn<LegRebilitation>(department))
        room.m_RebilitationPositions.push_back(
            {.m_AiPatientActivitie = leg->m_PatientActivitie, .m_LegRebilitation = leg});
    for (YogaRebilitation* yoga : floor.AllIn<YogaRebilitation>(department))
        room.m_RebilitationPositions.push_back(
            {.m_AiPatientActivitie = yoga->m_PatientActivitie, .m_YogaRebilitation = yoga});
}

/// A training place: its model, the patient's place on `at` facing along `yaw`, and its station `T`, hidden until
/// a patient stands there.
/// What a training place keeps people off: a size and its centre. The patient's own place stays free.
struct Blocked {
    Vec2 size;
    // Left out, the block is centred on the body's origin.
    Vec2 center{0};
};

// T must be a ServiceStation that also has the patient, tips and effect fields set below. The
// place is returned closed: spot inactive, station scaled to nothing, collider off, rug hidden.
// Animations are left to the caller, who may also replace the footprint, but only after this call,
// since it is written here.
template <class T>
T& AddTraining(Site& site, MeshPtr model, Vec2 footprint, const std::vector<Blocked>& blocked, LabelEnum sale,
               DiagnozeType kind, const Vec3& at, float yaw) {
    AddModel(site.body, "Model", std::move(model));
    for (const Blocked& part : blocked) site.body.AddComponent<NavObstacle>(part.size, part.center);
    site.sale = Sale{.label = sale, .padAt = kTrainingPad};
    // The added 1.6 of depth goes entirely to the front, because the centre moves forward by half
    // of it. A model 1 wide and 0.6 deep gets 2.4 by 2.2, from z -1.9 to 0.3: the back edge stays
    // at the model's back, and the pad at z -1.5 is covered.
    site.footprint = {std::max(footprint.x, 2.4f), footprint.y + 1.6f};
    site.footprintCenter = {0, -0.8f};

    AiPatientActivitie& spot = stations::AddSpot(site, site.root, "Trainee", ActivitiesObjectEnum::RebilitationDevice,
                                                 at, yaw, at + Vec3{0, 2.5f, 0});
    // Inactive until the body's OpensWith, which receives it next, brings it into play.
    spot.gameObject().SetActive(false);
    site.body.AddComponent<stations::OpensWith>().objects.emplace_back(spot.gameObject());

    GameObject& object = site.root.AddChild("Training");
    auto& station = object.AddComponent<T>();
    station.m_DiagnozeType = kind;
    rooms::FitStation(site, station, LabelEnum::RebilitiationSportLabel, kTrainingPad, kTrainerAt, "💪");
    station.m_PatientActivitie = spot;
    station.m_CostumerTips = stations::AddSitePile(site, kTrainingPileAt);
    // Beside the station, which switches off once the training starts.
    station.m_HealhParticalSystem = AddEffect(site.root, "Effort", at + Vec3{0, 1.2f, 0},
                                              {.shape = Effect::Shape::Sparkle,
                                               .colors = {kStar, kWhite},
                                               .rate = 6,
                                               .loop = true,
                                               .lifetime = {0.5f, 0.8f},
                                               .size = {0.1f, 0.2f},
                                               .speed = {0.5f, 1}});
    // A looping effect has no end of its own, so it is stopped here and rests until it is started.
    station.m_HealhParticalSystem->Stop();
    object.AddComponent<AiDoctorTreatment>();
    // Closing comes after FitStation, since the collider and rug switched off below are created
    // there.
    object.SetLocalScale(0);
    station.m_Collider->SetEnabled(false);
    station.m_DiagnozeRug->SetActive(false);
    return station;
}

// The default end time is read from Activity itself, so it follows any change there. The walking
// bars are the one place that passes its own.
AnimationSet Training(Pastime pastime, float endSeconds = Activity{}.endSeconds) {
    return Animations({.activity = {.posture = Posture::Stand, .pastime = pastime, .endSeconds = endSeconds}});
}

/// The walker slows to a stand over the rest of the walk, and a little longer, so that it is let go at the far end.
constexpr float kStandingSeconds = LegRebilitation::kWalkSeconds - LegRebilitation::kStandSeconds + 0.5f;

}  // namespace

Fixture FirstPlasterBed() {
    return [](Site& site) {
        BuildPlasterBed(site);
        // The room starts with its first bed.
        auto& room = site.body.AddComponent<GypsumRebilitationManager>();
        room.m_ClientSpawnTime = kSecondsBetweenPatients;
        room.m_DeseasesTypes = {{Scissors}};
        room.m_Recep = site.body.AddComponent<Recept>();
        room.m_Recep->m_PacientTreatmentRecept = PlasterPrescriptions();
        Floor& floor = site.floor;
        // The references to floor and room name the objects themselves, not this lambda's locals,
        // so they stay valid after it returns.
        floor.Wire([&floor, &room, &site] {
            for (AiPatientActivitie* chair :
                 rooms::SpotsIn(site, ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair)) {
                room.m_WaitingPositions.emplace_back(*chair);
            }
            // Both lists grow in the same loop, so an index means the same bed in each. Filling
            // them separately could break that pairing.
            for (RebilitationTreatment* bed : floor.AllIn<RebilitationTreatment>(site.department)) {
                room.m_PacientDiagnozeZone.emplace_back(*bed->m_AiPatientActivitie);
                room.m_RebilitationTreatment.emplace_back(*bed);
            }
            // Relies on AddTraining having set m_PatientActivitie on the stations, since the
            // positions copy that link.
            ConnectPositions(floor, site.department, room);
        });
    };
}

Fixture PlasterBed() {
    // The function itself serves as the fixture. Such a bed brings no manager; the one from
    // FirstPlasterBed collects it if both stand in the same department.
    return BuildPlasterBed;
}

Fixture WallBars() {
    return [](Site& site) {
        auto& bars = AddTraining<ArmRebilitation>(
            site, Cached(models::WallBars, kBlue), models::kWallBarsFootprint, {{models::kWallBarsFootprint}},
            LabelEnum::UnlockRehabilitationLadderLabel, DiagnozeType::RehabilitationLadder, {0, 0, -0.45f}, 0);
        bars.m_ArmRebilitationAnim = Training(Pastime::Climb);
    };
}

Fixture WalkingBars() {
    return [](Site& site) {
        // Only the rails block: the patient walks the lane between them.
        constexpr Vec2 kRail{0.12f, models::kWalkingBarsLength + 0.3f};
        // With rails 0.12 wide centred at 0.45 to either side, the open lane runs from x -0.39 to
        // 0.39. A walker wider than 0.78 would not fit between them.
        constexpr float kRailX = 0.45f;
        auto& walk = AddTraining<LegRebilitation>(
            site, Cached(models::WalkingBars, kBlue), models::kWalkingBarsFootprint,
            {{kRail, {-kRailX, models::kWalkingBarsLength / 2}}, {kRail, {kRailX, models::kWalkingBarsLength / 2}}},
            LabelEnum::UnlockRehabilitationWalkLadderLabel, DiagnozeType::RehablititationWalk, {0, 0, 0}, 0);
        walk.m_LegRebilitationAnim = Training(Pastime::Stride, kStandingSeconds);
        // The holder starts at the root's origin, where the patient's spot also lies, and the
        // destination is one bar length ahead along z. Keep the three in step when moving the
        // walk.
        walk.m_AiPatientHoldForAnim = site.root.AddChild("Walker");
        walk.m_MovingDestination = site.root.AddChild("Far end", {0, 0, models::kWalkingBarsLength});
        // Walked from the front, so the footprint lies over the bars.
        site.footprintCenter = {0, models::kWalkingBarsLength / 2 - 0.6f};
        site.footprint = {2.4f, models::kWalkingBarsLength + 2.6f};
    };
}

Fixture Dumbbells() {
    return [](Site& site) {
        auto& weights = AddTraining<ArmRebilitation>(site, Cached(models::DumbbellRack, kBlue),
                                                     models::kDumbbellRackFootprint, {{models::kDumbbellRackFootprint}},
                                                     LabelEnum::UnlockRehabilitationHantelsLabel,
                                                     DiagnozeType::RehabilitationPump, {0, 0, -0.7f}, 180);
        weights.m_ArmRebilitationAnim = Training(Pastime::Dumbbells);
    };
}

Fixture YogaMat(int mat) {
    // Static, so the returned lambda can read both arrays without capturing them. They are
    // parallel: an index picks a colour and its sale label, so they must keep the same order and
    // length.
    static constexpr std::array<Color, 3> kMats{kGreen, kBlue, kRed};
    static constexpr std::array<LabelEnum, 3> kSales{LabelEnum::UnlockRehabilitationYogaRugGreenLabel,
                                                     LabelEnum::UnlockRehabilitationYogaRugBlueLabel,
                                                     LabelEnum::UnlockRehabilitationYogaRugRedLabel};
    return [mat](Site& site) {
        // The remainder keeps the index in range: mat 1 is blue, and mat 4 is blue again.
        const std::size_t which = static_cast<std::size_t>(mat) % kMats.size();
        // A mat lies flat, in nobody's way.
        auto& yoga =
            AddTraining<YogaRebilitation>(site, Cached(models::YogaMat, kMats[which]), models::kYogaMatFootprint, {},
                                          kSales[which], DiagnozeType::RehabilitationYoga, {0, 0, 0}, 180);
        yoga.m_ArmRebilitationAnim = {Training(Pastime::Stretch), Training(Pastime::Balance),
                                      Training(Pastime::StarJumps)};
        site.footprint = {2.4f, models::kYogaMatFootprint.y + 1.6f};
    };
}

Fixture RehabilitationDoctor(std::string plaster) {
    return [plaster = std::move(plaster)](Site& site) {
        auto& doctor = AddWorker<AiRehabilitationDoctorController>(
            site, {.role = Role::PlasterDoctor, .pad = LabelEnum::UnlockQuenbyDoctorLabel});
        Floor& floor = site.floor;
        // The department name is copied into the callback, so it does not depend on the fixture
        // still existing when the callback runs.
        floor.Wire([&floor, &doctor, plaster] {
            for (RebilitationTreatment* bed : floor.AllIn<RebilitationTreatment>(plaster)) {
                // The lookup result is dereferenced at once, so a bed must have a NurseTreatment
                // to be found.
                doctor.m_NurseTreatment.emplace_back(*bed->GetComponent<NurseTreatment>());
            }
            for (MedicinePickUpPosition* point : floor.AllIn<MedicinePickUpPosition>(plaster)) {
                // The second condition keeps the first scissors point found; later ones are
                // skipped. Without a match the field is left as it was.
                if (point->ReturnType() == Scissors && !doctor.m_MedicinePickUpPositions) {
                    doctor.m_MedicinePickUpPositions = point;
                }
            }
            const std::vector<Trash*> bins = floor.AllIn<Trash>(plaster);
            // Prefers the first bin in the plaster department and falls back to one from the floor
            // as a whole when there is none.
            doctor.m_TrashBox = bins.empty() ? floor.Get<Trash>() : *bins.front();
        });
    };
}

Fixture Trainer(std::string gym) {
    return [gym = std::move(gym)](Site& site) {
        auto& trainer = AddWorker<AiRehabiliatationTrainerController>(
            site, {.role = Role::Trainer, .carries = false, .pad = LabelEnum::UnlockRehabilitationTrainerLabel});
        const AnimationSet coaching = Animations({.job = Job::Coach});
        // These are the kinds the four training fixtures give their stations. The same coaching
        // set is stored for each, so a new kind of training must be added here to get an entry for
        // the trainer.
        for (const DiagnozeType kind : {DiagnozeType::RehabilitationLadder, DiagnozeType::RehablititationWalk,
                                        DiagnozeType::RehabilitationPump, DiagnozeType::RehabilitationYoga}) {
            trainer.m_TrainerAnimTypes.push_back({kind, {coaching}});
        }
        site.floor.ConnectIn(gym, trainer.m_AiDoctorTreatment);
    };
}

}  // namespace velmora::content
