/*
 * Builds the surgery rooms: the shared managers, the operating table, the recovery bed and the
 * doctor who serves such stations. Each public fixture returns a closure that assembles its parts
 * on a `Site` and links them by reference, so the order of construction matters. At the table, the
 * bed that receives a stretcher points to the pre-op hand-over, which points to the operation
 * station, which points back to the bed. At the recovery bed, one animator ties together the spot,
 * the free bed, the cleaning and the events fired by its clip. Diseases, operation items and drips
 * use the same item kinds, so they must be changed together.
 */
#include "content/characters/Animations.h"
#include "content/characters/Character.h"
#include "content/characters/Looks.h"
#include "content/emergency/Emergency.h"
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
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
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/PatientTags.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/ElevatorCrew.h"
#include "patients/emergency/PatientReceiverManager.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "patients/surgery/AiOperatingPatientSpawner.h"
#include "patients/surgery/EmptyOperationBed.h"
#include "patients/surgery/LegOperationPatientTreatment.h"
#include "patients/surgery/OperationTreatment.h"
#include "patients/surgery/PatientOperation.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/BedAnimationEvents.h"
#include "patients/treatment/LifeMonitor.h"
#include "staff/AiMover.h"
#include "staff/medical/AiRoundsDoctor.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;
constexpr auto kHard = DeseasesType::Hard;

// The operating place about the table, its head at +Z: the patient is brought to its left on a stretcher; the items
// are laid out on the trolley at its right, in front of the surgeon, and the player operates from the front.
constexpr Vec3 kStretcherStop{-2.1f, 0, -0.3f};
// In line with the arriving stretcher's stop but 1.2 nearer the table's head, so the two places
// stay apart.
constexpr Vec3 kDepartureStretcherAt{-2.1f, 0, 0.9f};
constexpr Vec3 kTrolleyAt{1.15f, 0, -0.8f};
// Straight in front of the trolley, at the same x. It shares its z with the operating pad, 1.55 to
// the left, so the two pads lie side by side.
constexpr Vec3 kHandOverPad{1.15f, 0, -1.95f};
constexpr Vec3 kOperatingPad{-0.4f, 0, -1.95f};
constexpr Vec3 kSurgeonAt{0.85f, 0, 0.2f};
constexpr Vec3 kOperationPileAt{-0.4f, 0, -3.0f};
/// Where the items stack on the trolley, each kind on its own.
constexpr Vec3 kLaidOut[] = {{-0.15f, 0.95f, 0}, {0.15f, 0.95f, 0}};
constexpr Vec2 kTableFootprint{4.6f, 4.4f};
// With the size above, x runs from -2.6 to 2.0 and z from -3.1 to 1.3. That takes in the
// stretcher's stop at x = -2.1 and the payment pile's centre at z = -3.0; moving either outwards
// means widening this.
constexpr Vec2 kTableFootprintCenter{-0.3f, -0.9f};

/// Where a crew stops a stretcher at the foot of a recovery bed, and where a cleaner mops it.
constexpr Vec3 kBedStretcherStop{0, 0, -1.75f};
// On the other side of the bed from where the cleaner stands, so the two places do not meet.
constexpr Vec3 kBedHandOverPad{1.3f, 0, -0.45f};
constexpr Vec3 kCleanerStands{-1.05f, 0, -0.6f};
constexpr Vec2 kBedFootprint{3.4f, 2.6f};
constexpr Vec2 kBedFootprintCenter{0.25f, 0.1f};
constexpr float kGetUpSeconds = 0.6f;

/// Each operation's items; a simple case's first entry is its fallback.
std::vector<PacientTreatmentRecept> OperationPrescriptions() {
    // Only the two kinds that have a place on the trolley may appear here. `OperatingTable()`
    // gives the hand-over one place per kind, so a third kind would need its own place there.
    return {
        {.m_Medicine = {{OperationBandage, 1}}},
        {.m_Medicine = {{OperationBandage, 1}, {OperationToolBox, 1}}},
        {.m_Medicine = {{OperationToolBox, 1}}},
        {.m_Medicine = {{OperationBandage, 1}, {OperationToolBox, 1}}, .m_DeseasesType = kHard},
        {.m_Medicine = {{OperationToolBox, 2}}, .m_DeseasesType = kHard},
    };
}

/// A recovering patient's drips.
std::vector<PacientTreatmentRecept> DripPrescriptions() {
    // Every entry is hard, as only hard cases need drips. No count goes above 1, because the bed
    // has a single bag of each kind to hang.
    return {
        {.m_Medicine = {{Dropper_1, 1}}, .m_DeseasesType = kHard},
        {.m_Medicine = {{Dropper_2, 1}}, .m_DeseasesType = kHard},
        {.m_Medicine = {{Dropper_1, 1}, {Dropper_2, 1}}, .m_DeseasesType = kHard},
    };
}

/// A porter of the elevator, in a paramedic's uniform.
void BuildPorter(GameObject& root) {
    // The lambda spells out its return type because a deduced one would drop the reference, and
    // the builder expects an `ElevatorCrew&` to the component just added.
    rooms::BuildPorter(
        root, 1, [](GameObject& object) -> ElevatorCrew& { return object.AddComponent<AiOperatintPatientReceiver>(); });
}

/// The bed gets up with its patient and is left dirty; a patient laid in it settles at once.
ControllerPtr RecoveryBedController() {
    // The event is placed at the clip's full length, 0.6 seconds, so cleaning begins when the bed
    // has finished getting up. `Left` also exits at its end without a trigger, which leaves the
    // bed in `Made`, ready for the next patient's `EndActivitie`.
    const ClipPtr getUp = AnimationClip("Get up", kGetUpSeconds).Fire(kGetUpSeconds, "ActivateCleaningArea").Share();
    return AnimatorController()
        .State("Made")
        .State("Left", getUp)
        .Transition("Made", "Left", {.trigger = "EndActivitie"})
        .Transition("Left", "Made", {.exitTime = 1})
        .Share();
}

// Hangs a hidden bag at the hook and returns the component that animates it, for the treatment's
// list of drips.
DropperAnim& AddDrip(GameObject& parent, const Vec3& hook, Color liquid) {
    GameObject& bag = AddModel(parent, "Drip", Cached(models::DripBag), hook);
    auto& renderer = *bag.GetComponent<MeshRenderer>();
    // Both bags share one cached model, so the colour is set on the renderer's material. The
    // liquid spans -0.4 to 0.4, with a lighter tint of the same colour beside the full one.
    renderer.material().SetLiquid(-0.4f, 0.4f, Lighter(liquid, 0.3f), liquid);
    bag.SetActive(false);
    auto& drip = bag.AddComponent<DropperAnim>();
    drip.m_MeshRenderer = renderer;
    return drip;
}

}  // namespace

// The list is built on the first call and lives as long as the program, so the returned reference
// stays valid.
const std::vector<PatientType>& SurgeryDiseases() {
    static const std::vector<PatientType> diseases{
        {OperationBandage},
        {OperationToolBox},
        {Dropper_1, kHard},
        {Dropper_2, kHard},
    };
    return diseases;
}

// Adds no model and no sale, only objects that hold managers. The stretchers and porters are made
// before the arrivals, which keep references to both.
Fixture SurgeryManagers() {
    return [](Site& site) {
        GameObject& root = site.root;
        auto& stretchers = root.AddChild("SurgeryStretchers").AddComponent<AiMedicalStretcherSpawner>();
        // Registers how to build a stretcher, not a stretcher itself. Only the orange type gets a
        // builder here; another type would need its own entry.
        stretchers.m_AiMedicalStretcherController[MedicalStretcherType::Orange] = [](GameObject& stretcher) {
            BuildStretcher(stretcher, MedicalStretcherType::Orange);
        };
        auto& porters = root.AddChild("Porters").AddComponent<AiPatientReceiverSpawner>();
        porters.m_AiOperatingPatientReceiver = BuildPorter;
        auto& arrivals = root.AddChild("SurgeryArrivals").AddComponent<AiOperatingPatientSpawner>();
        arrivals.m_AiPatientReceiverSpawner = porters;
        arrivals.m_AiMedicalStretcherSpawner = stretchers;
        arrivals.m_DeseasesTypes = SurgeryDiseases();
        // A stretcher crew finds here the stretchers that wait for a recovery bed; there are no first-aid areas.
        root.AddChild("Stretchers").AddComponent<PatientReceiverManager>();
        root.AddChild("FirstAidSlots").AddComponent<DiagnozeZoneManager>();
    };
}

// A patient comes to the `EmptyOperationBed`, is handed the items at the pre-op pad and is then
// operated on at the station. The parts are built in reverse, station first and bed last, so that
// each can point to the one that follows it.
Fixture OperatingTable() {
    return [](Site& site) {
        GameObject& root = site.root;
        GameObject& body = site.body;
        AddModel(body, "Table", Cached(models::OperatingTable, kBlue));
        body.AddComponent<NavObstacle>(models::kOperatingTableFootprint);
        AddModel(body, "Trolley", Cached(models::SurgeryTrolley, kBlue), kTrolleyAt);
        body.AddComponent<NavObstacle>(Vec2{0.62f, 0.46f}, Vec2{kTrolleyAt.x, kTrolleyAt.z});
        // Close to the operating pad, which is at z = -1.95; that pad is hidden until a patient's
        // items have come, so the two do not compete.
        site.sale = Sale{.label = LabelEnum::UnlockOperationBedLabel, .padAt = {-0.4f, 0, -2.2f}};

        AiPatientActivitie& spot =
            rooms::AddBedSpot(site, "Table", ActivitiesObjectEnum::OperationBed, models::kOperatingLie);
        spot.gameObject().SetActive(false);
        // Lists what appears when the table opens; the pre-op bed joins the same list further
        // down.
        body.AddComponent<stations::OpensWith>().objects.emplace_back(spot.gameObject());

        // The station, hidden until the items have all come; the surgeon marks it.
        GameObject& stationObject = root.AddChild("Operation");
        auto& station = stationObject.AddComponent<PatientOperation>();
        station.m_DiagnozeType = DiagnozeType::Operation;
        rooms::FitStation(site, station, LabelEnum::OperationDiagnozeLabel, kOperatingPad, kSurgeonAt, "😷");
        station.m_PaTientActivitie = spot;
        station.m_MedicalStretcherSpawnPosition = root.AddChild("Departure", kDepartureStretcherAt);
        station.m_MedicineMovingPosition = root.AddChild("Incision", models::kOperatingLie + Vec3{0, 0.15f, 0});
        station.m_CostumerTips = stations::AddSitePile(site, kOperationPileAt);
        station.m_HealhParticals = AddEffect(stationObject, "Healing", models::kOperatingLie + Vec3{0, 0.4f, 0},
                                             {.shape = Effect::Shape::Sparkle,
                                              .colors = {kCash, kWhite},
                                              .rate = 12,
                                              .loop = true,
                                              .lifetime = {0.5f, 0.9f},
                                              .size = {0.1f, 0.2f},
                                              .speed = {0.4f, 0.8f},
                                              .extent = {0.3f, 0.05f, 0.6f}});
        // The effect loops, so without this it would run before any operation has begun.
        station.m_HealhParticals->Stop();
        stationObject.AddComponent<AiDoctorTreatment>();
        // Hides the station in three ways, as the object itself stays active: scale 0 for what
        // hangs under it, the trigger off, and the rug off. `FitStation()` must have run first,
        // since it sets up the trigger and the pad. The payment pile and the incision place are
        // not under this object, so the scale leaves them alone.
        stationObject.SetLocalScale(0);
        station.m_Collider->SetEnabled(false);
        station.m_DiagnozeRug->SetActive(false);

        auto& preOp = stations::AddHandOver<OperationTreatment>(site, "Pre-op", spot, models::kOperatingLie,
                                                                kHandOverPad, PatientTreatmentType::Bed, "🩹");
        preOp.m_PatientOperation = station;
        // The index picks both place and kind: 0 lays bandages at x = 1.0 and 1 lays toolboxes at
        // x = 1.3, both at height 0.95. Any further entry in `kLaidOut` would also become a
        // toolbox place, so extend the choice along with the array.
        for (std::size_t kind = 0; kind < std::size(kLaidOut); ++kind) {
            preOp.m_MedicineMovingPositions.push_back(
                {.m_MedicineMovingPosition = preOp.gameObject().AddChild("Laid out", kTrolleyAt + kLaidOut[kind]),
                 .m_MedicineType = kind == 0 ? OperationBandage : OperationToolBox});
        }

        GameObject& bedObject = root.AddChild("Pre-op bed");
        auto& bed = bedObject.AddComponent<EmptyOperationBed>();
        bed.m_AiPatientActivitie = spot;
        bed.m_AiMovePosition = site.AddMarker(bedObject, "Stretcher stop", kStretcherStop);
        bed.m_Recept = bedObject.AddComponent<Recept>();
        bed.m_Recept->m_PacientTreatmentRecept = OperationPrescriptions();
        bed.m_OperationTreatment = preOp;
        // Makes one hidden cover for each severity and stores it with that severity, so the bed
        // can show the one that fits its patient.
        for (const DeseasesType severity : {DeseasesType::Simple, kHard}) {
            GameObject& cover = AddModel(root, "Cover", Cached(models::SurgeryCover, severity == kHard));
            cover.SetActive(false);
            bed.m_SurgaryBlanket.push_back({cover, severity});
        }
        bed.m_LifeMonitor.emplace_back(
            stations::AddLifeMonitor(body, models::kOperatingMonitorAt + models::kMonitorScreenFromPole));
        // Closes the circle: the station was built before the bed, so this link can only be set
        // now.
        station.m_EmptyOperationBed = bed;
        // The bed asks for its first patient once the table stands.
        bedObject.SetActive(false);
        // Looks up the `OpensWith` added near the top, which must therefore already be on the
        // body.
        body.GetComponent<stations::OpensWith>()->objects.emplace_back(bedObject);

        site.footprint = kTableFootprint;
        site.footprintCenter = kTableFootprintCenter;
    };
}

// The spot is shared by the free bed, which receives the stretcher, and the drips' hand-over,
// which treats the patient. When the patient gets up, the clip's events lead to the cleaning,
// which knows the free bed it belongs to.
Fixture RecoveryBed() {
    return [](Site& site) {
        GameObject& root = site.root;
        AddModel(site.body, "Bed", Cached(models::RecoveryBed, kBlue));
        site.body.AddComponent<NavObstacle>(Vec2{1.1f, 2.1f});
        site.sale = Sale{.label = LabelEnum::UnlockBedLabel, .padAt = {0, 0, -1.7f}};
        site.footprint = kBedFootprint;
        site.footprintCenter = kBedFootprintCenter;

        AiPatientActivitie& spot =
            rooms::AddBedSpot(site, "Bed", ActivitiesObjectEnum::AfterLegOperationBed, models::kBedLie);
        spot.gameObject().SetActive(false);
        auto& opens = site.body.AddComponent<stations::OpensWith>();
        opens.objects.emplace_back(spot.gameObject());
        auto& drips = stations::AddHandOver<LegOperationPatientTreatment>(
            site, "Drips", spot, models::kBedLie, kBedHandOverPad, PatientTreatmentType::Bed, "💧");
        // Moves the place where handed-over items go up to the first drip hook; `AddHandOver()`
        // must already have made it.
        drips.m_MedicineMovingPosition->SetLocalPosition(models::kDripHooks[0]);
        drips.m_LifeMonitor =
            stations::AddLifeMonitor(site.body, models::kRecoveryMonitorAt + models::kMonitorScreenFromPole);
        // Pairs each drip kind with its own bag and hook. A new kind in `DripPrescriptions()`
        // needs a pair here as well.
        drips.m_DropperList = {{Dropper_1, AddDrip(root, models::kDripHooks[0], kYellow)},
                               {Dropper_2, AddDrip(root, models::kDripHooks[1], kSky)}};
        // Fetched, not added: the helpers above have put it on the spot, so this must stay after
        // them.
        ActivateRecept& relay = *spot.GetComponent<ActivateRecept>();

        auto& clips = root.AddChild("Bed clips").AddComponent<Animator>(RecoveryBedController());
        spot.m_Animator = clips;

        GameObject& free = root.AddChild("Free bed");
        free.SetActive(false);
        free.SetTag(tags::kEmptyBed);
        // Stands on the floor around the stretcher's stop. In depth it runs from z = -2.45 to
        // -1.05, which is just where the bed's own obstacle begins.
        free.AddComponent<BoxCollider>(Vec3{1.6f, 2, 1.4f}, kBedStretcherStop + Vec3{0, 1, 0});
        auto& bed = free.AddComponent<EmptyBed>();
        bed.m_AiPatientActivitie = spot;
        bed.m_AiMovePosition = site.AddMarker(free, "Stretcher stop", kBedStretcherStop);
        bed.m_Recept = free.AddComponent<Recept>();
        bed.m_Recept->m_PacientTreatmentRecept = DripPrescriptions();
        bed.m_RugPlane = AddRug(free, kBedStretcherStop, {.size = {1.4f, 1.1f}, .icon = ui::Sprite::Emoji("🛏")});
        bed.m_Animator = clips;
        // The free bed has no reference to the drips. Its event goes to the relay on the spot,
        // which starts the treatment, so without this subscription an arriving patient would not
        // be treated.
        bed.m_ActivatePatientTreatment.Subscribe(relay, &ActivateRecept::ActivatePacientTreatment);
        opens.objects.emplace_back(free);

        CleaningBed& cleaning = stations::AddDirtySheetAt(site, drips, clips, kCleanerStands, 90);
        // Lets the cleaning reach the bed that it makes ready again.
        cleaning.m_EmptyBed = bed;

        // Listens on the bed's animator, with references to the drips and the cleaning, so that
        // the clip's `ActivateCleaningArea` event can act on them.
        auto& events = root.AddChild("Bed events").AddComponent<BedAnimationEvents>();
        events.m_Animator = clips;
        events.m_PacientTreatment = drips;
        events.m_CleaningBed = cleaning;
    };
}

Fixture SurgeryDoctor(std::string surgery, Role role, LabelEnum pad, UpgradeScopeType scope) {
    // The department's name is moved into the closure because the fixture runs after this function
    // has returned; a captured reference would dangle.
    return [surgery = std::move(surgery), role, pad, scope](Site& site) {
        auto& surgeon = AddWorker<AiOperationRoomDoctorController>(site, {.role = role, .carries = false, .pad = pad});
        surgeon.SetUpgradeScope(scope);
        // Asks the floor for the stations by department name, so this fixture needs no table at
        // hand. What it collects are the `AiDoctorTreatment` components, such as the one
        // `OperatingTable()` adds to its station.
        site.floor.ConnectIn(surgery, surgeon.m_AiDoctorTreatment);
    };
}

}  // namespace velmora::content
