/*
 * Builds what emergency care needs on a floor: the stretcher pool, the ambulances, the first-aid
 * areas, the tutorial, the medicine dispensers and the player's extra components. Most of the
 * public functions return a Fixture, a closure that copies its settings and later fills a Site
 * with objects. Each one creates components and hands them references to one another; the
 * behaviour itself lives in those components. Links to things that other fixtures build are made
 * inside floor.Wire callbacks. Animation clips reach the components through event and trigger
 * names, so those strings have to agree on both sides.
 */
#include "content/emergency/Emergency.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/floor/Floor.h"
#include "content/guidance/Pointer.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/machines/Supplies.h"
#include "content/machines/Trades.h"
#include "content/models/Emergency.h"
#include "content/money/Cash.h"
#include "core/money/ClientPayMoney.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/spline/SplineFollower.h"
#include "patients/PatientTags.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/amenities/Trash.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/FindEmptyBad.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/PatientReceiverManager.h"
#include "patients/emergency/TakeMedicalStretcher.h"
#include "patients/emergency/ambulance/Ambulance.h"
#include "patients/emergency/ambulance/AmbulanceCarManager.h"
#include "patients/emergency/ambulance/WarningLights.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneDoctorManager.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "patients/emergency/firstaid/FindDiagnozeZone.h"
#include "patients/emergency/firstaid/TreatDiagnozeZonePatient.h"
#include "presentation/tutorial/TutorialConditions.h"
#include "presentation/tutorial/emergency/EmergencyTutorialManager.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicinePickUpPositionDiagnozeZone.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"
#include "production/player/PlayerTutorial.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicalStretcherType;

constexpr float kAmbulanceSpeed = 7;
constexpr float kUnloadSeconds = 1.2f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kStretcherRadius = 0.45f;
constexpr float kHandleReach = 0.55f;

/// A first-aid area, about its own origin: the stretcher parks in the middle of the bay, head to the back.
constexpr Vec3 kParkAt{0, 0, 0.3f};
constexpr Vec3 kSlotVolume{1.8f, 2, 2.6f};
constexpr Vec3 kCrewStops{0, 0, -1.9f};
/// The hand-over pad, at the open front beside the stretcher's foot, with the pile behind it.
constexpr Vec3 kHandOverPad{1.15f, 0, -1.55f};
constexpr float kHandOverPadSize = 1.1f;
constexpr Vec3 kNeedCardAt{0, 2.4f, 0.3f};
constexpr Vec3 kMedicineAt{0, 1.05f, 0.25f};
// Spans x from -1.4 to 1.8 and z from -2.5 to 1.9. The centre is shifted because the hand-over pad
// sticks out to 1.7 on one side and to -2.1 at the front.
constexpr Vec2 kAreaFootprint{3.2f, 4.4f};
constexpr Vec2 kAreaFootprintCenter{0.2f, -0.3f};

Color KindColor(MedicalStretcherType kind) {
    return kind == Purple ? kPurple : kOrange;
}

// Whatever has no case here or in AidTrigger is treated as adrenaline, so a new first-aid medicine
// needs a case in both, or it would show the wrong card and share adrenaline's trigger.
LabelEnum NeedLabel(MedicineType medicine) {
    switch (medicine) {
        case MedicineType::ElectricShock:
            return LabelEnum::ElectricshockLabel;
        case MedicineType::SpecBandage:
            return LabelEnum::SpecBandage;
        case MedicineType::SpecialSyrup:
            return LabelEnum::SpecSyrup;
        default:
            return LabelEnum::AndrenalinLabel;
    }
}

/// The clip that the first-aid animator plays for each medicine, as the station names them.
std::string AidTrigger(MedicineType medicine) {
    switch (medicine) {
        case MedicineType::ElectricShock:
            return "ElectricShock";
        case MedicineType::SpecBandage:
            return "SpecBandage";
        case MedicineType::SpecialSyrup:
            return "SpecSyrup";
        default:
            return "Adrenaline";
    }
}

constexpr float kAidSeconds = 1.6f;
constexpr float kJoltAt = 0.4f;

// One idle state and one state per medicine. The same string names the state, its clip and its
// trigger, and FirstAidArea stores that string in each first-aid entry, so both have to come from
// AidTrigger. List each medicine once, since a repeat would add the same state again.
ControllerPtr FirstAidClips(const std::vector<MedicineType>& medicines) {
    AnimatorController controller;
    controller.State("Idle");
    for (const MedicineType medicine : medicines) {
        const std::string trigger = AidTrigger(medicine);
        // The patient's jolt is fired 0.4 seconds into the treatment. The tool is put away at 1.6
        // seconds, the very end of the clip, just as the exit transition leads back to idle.
        const ClipPtr clip = AnimationClip(trigger, kAidSeconds)
                                 .Fire(kJoltAt, "ActivatePatientFirstHelpAnim")
                                 .Fire(kAidSeconds, "DisableMedicineObject")
                                 .Share();
        controller.State(trigger, clip)
            .Transition("Idle", trigger, {.trigger = trigger})
            .Transition(trigger, "Idle", {.exitTime = 1});
    }
    return controller.Share();
}

/// The car's clip at the bay: the stretcher is rolled out, and let go at its end.
ControllerPtr UnloadClips() {
    const ClipPtr unload =
        AnimationClip("SpawnPatient", kUnloadSeconds).Fire(kUnloadSeconds, "UnParrentMedicalStretcher").Share();
    // "Drive" has no clip and is where the animator waits between unloadings. Returning to it at
    // the end of the clip lets the same car unload again on its next trip.
    return AnimatorController()
        .State("Drive")
        .State("SpawnPatient", unload)
        .Transition("Drive", "SpawnPatient", {.trigger = "SpawnPatient"})
        .Transition("SpawnPatient", "Drive", {.exitTime = 1})
        .Share();
}

/// A red and a blue flash, one after the other, for as long as the object is on.
ControllerPtr FlashClips() {
    // The loop is two flashes long, so with 0.5 seconds each, blue fires at 0 and red at 0.5, and
    // either colour comes once a second.
    const ClipPtr flash = AnimationClip("Flash", 2 * kFlashSeconds)
                              .Loop()
                              .Fire(0, "BlueParticals")
                              .Fire(kFlashSeconds, "RedParticals")
                              .Share();
    return AnimatorController().State("Flash", flash).Share();
}

ParticleSystem& AddFlash(GameObject& parent, std::string name, Vec3 at, Color color) {
    return AddEffect(parent, std::move(name), at,
                     {.colors = {color, Lighter(color, 0.5f)},
                      .burst = 6,
                      .lifetime = {0.25f, 0.4f},
                      .size = {0.5f, 0.8f},
                      .speed = {0.2f, 0.6f},
                      .endScale = 0.4f,
                      .fadeOut = true});
}

// Serves both the stretcher's siren and the car's roof lights: `Lights` can be any component with
// the two particle fields set below. The clip loops by itself, so the flashing is stopped by
// switching the object off, as BuildStretcher does with its siren.
template <class Lights>
void AddWarningLights(GameObject& parent, Vec3 left, Vec3 right) {
    GameObject& lights = parent.AddChild("Lights");
    lights.AddComponent<Animator>(FlashClips());
    auto& flashing = lights.AddComponent<Lights>();
    flashing.m_BlueParticals = AddFlash(lights, "Blue", left, kBlue);
    flashing.m_RedParticals = AddFlash(lights, "Red", right, kEmergency);
}

}  // namespace

/// One stretcher of the pool: the patient's spot, the push and the triggers that park it and lay its patient in a bed.
void BuildStretcher(GameObject& root, MedicalStretcherType kind) {
    AddModel(root, "Model", Cached(models::Stretcher, KindColor(kind)));
    root.AddComponent<BoxCollider>(Vec3{models::kStretcherFootprint.x, 1.2f, models::kStretcherFootprint.y}, kUp * 0.6f)
        .visitor = true;

    auto& spot = root.AddComponent<AiPatientActivitie>();
    spot.m_InteractiveObjectName = ActivitiesObjectEnum::Medical_Strechter;
    // The lying clip puts the small of the back on the marker, feet along its facing: so the head is at the back rest.
    spot.m_StartInteractivePosition = root.AddChild("Lie", models::kStretcherLie, 180);

    // A new stretcher stands still as an obstacle with its agent off. The controller below gets
    // both, along with the mover that drives this same agent.
    auto& agent = root.AddComponent<NavAgent>();
    agent.radius = kStretcherRadius;
    agent.SetEnabled(false);
    auto& obstacle = root.AddComponent<NavObstacle>(models::kStretcherFootprint);
    auto& mover = root.AddComponent<Mover>();
    mover.m_NavMeshAgent = agent;

    auto& stage = root.AddComponent<HealthStage>();
    stage.m_MedicalStretcherType = kind;
    // This is a recipe and not a finished effect: the caller supplies the object to hold the puff,
    // and the burst plays as soon as it has been added.
    stage.m_ParticalSystem = [](GameObject& puff) {
        AddEffect(puff, "Puff", kUp * 0.5f,
                  {.colors = {kWhite, kSilver},
                   .burst = 18,
                   .lifetime = {0.4f, 0.7f},
                   .size = {0.4f, 0.7f},
                   .speed = {1, 2.5f},
                   .drag = 3,
                   .endScale = 0.2f,
                   .fadeOut = true})
            .Play();
    };

    auto& controller = root.AddComponent<MedicalStretcherController>();
    controller.m_Mover = mover;
    controller.m_NavMeshAgent = agent;
    controller.m_NavMeshObstacle = obstacle;
    controller.m_HealthStage = stage;
    controller.m_Animator = root.AddComponent<Animator>(AnimatorController().State("Roll").Share());

    GameObject& handle = root.AddChild("Handle", models::kStretcherHandleAt);
    handle.SetTag(tags::kTakeStretcher);
    auto& grip = handle.AddComponent<SphereCollider>(kHandleReach, kUp * 0.5f);
    // The grip, the marker and the siren all start switched off, so a fresh stretcher cannot be
    // taken by its handle. They are given to the controller, which needs them to offer the
    // stretcher later.
    grip.SetEnabled(false);
    controller.m_DoctorPosition = grip;
    controller.m_RugPlane = AddRug(handle, {}, {.size = {1, 1}, .icon = ui::Sprite::Emoji("🛒"), .round = true});
    GameObject& marker = handle.AddChild("Take me");
    AddPointer(marker, "", {0, 0.3f, 0});
    marker.SetActive(false);
    controller.m_PickUpSprite = marker;

    GameObject& siren = root.AddChild("Siren", {0, 1.1f, 0.9f});
    AddModel(siren, "Lamp", Cached(models::RoofLight, kEmergency));
    AddWarningLights<EmergencySiren>(siren, {-0.1f, 0.2f, 0}, {0.1f, 0.2f, 0});
    siren.SetActive(false);
    controller.m_EmergencySiren = siren;
    controller.m_EmptyBadLabelPosition = root.AddChild("Bed card", {0, 2.3f, 0});

    // The pick-up and the controller point at each other, so the controller has to exist first and
    // gets its link once the pick-up is made. The two searches further down only point back to it.
    auto& crew = root.AddComponent<AiPatientReceiverPickUp>();
    crew.stretcher = controller;
    crew.m_AiPatientActivitie = spot;
    controller.m_AiPatientReceiverPickup = crew;

    auto& park = root.AddComponent<FindDiagnozeZone>();
    park.stretcher = controller;
    park.m_AiPatientActivitie = spot;
    auto& bed = root.AddComponent<FindEmptyBad>();
    bed.stretcher = controller;
    bed.m_AiPatientActivitie = spot;
    bed.m_LabelPosition = root.AddChild("Move card", {0, 2.3f, 0});
}

namespace {

/// The share of the route nearest to `point`.
float ShareAt(const Spline& route, const Vec3& point) {
    // Tries 401 evenly spaced points, both ends included, and keeps the closest. On an 80 m route
    // they lie 0.2 m apart, so the result is about that exact. Only a strictly smaller distance
    // replaces the best, so where a route passes equally near twice the earlier pass wins.
    constexpr int kSamples = 400;
    float best = 0;
    float nearest = std::numeric_limits<float>::max();
    for (int sample = 0; sample <= kSamples; ++sample) {
        const float share = static_cast<float>(sample) / kSamples;
        const float distance = Distance(route.PositionAt(share * route.length()), point);
        if (distance < nearest) nearest = distance, best = share;
    }
    return best;
}

// References to components that live on the car's own object. Copying a Car copies the references
// and never the car.
struct Car {
    Ambulance& ambulance;
    SplineFollower& follower;
};

Car AddCar(GameObject& parent, const std::string& name, const std::vector<Vec3>& points, const Vec3& unloadAt,
           const AmbulanceRoute& route) {
    GameObject& car = parent.AddChild(name);
    auto& follower = car.AddComponent<SplineFollower>();
    // The route has to be in place before the follower is set to its start, and before ShareAt
    // measures along it further down.
    follower.route = Spline(points);
    follower.SetPercent(0);
    AddModel(car, "Body", Cached(models::AmbulanceBody));
    for (const float x : {-0.82f, 0.82f}) {
        for (const float z : {-1.5f, 1.45f}) {
            // The left wheels are turned by 180 degrees so that one tyre model shows its outer
            // side on both flanks.
            GameObject& axle = car.AddChild("Wheel", {x, models::kAmbulanceWheelRadius, z}, x < 0 ? 180.0f : 0.0f);
            AddModel(axle, "Tyre", Cached(models::AmbulanceWheel));
        }
    }
    const Vec3 left = models::kAmbulanceLightsAt * Vec3{-1, 1, 1};
    AddModel(car, "Blue light", Cached(models::RoofLight, kBlue), left);
    AddModel(car, "Red light", Cached(models::RoofLight, kEmergency), models::kAmbulanceLightsAt);
    AddWarningLights<AmbulanceCarLights>(car, left + kUp * 0.3f, models::kAmbulanceLightsAt + kUp * 0.3f);

    auto& ambulance = car.AddComponent<Ambulance>();
    ambulance.m_SplineFollower = follower;
    ambulance.m_Animator = car.AddComponent<Animator>(UnloadClips());
    ambulance.m_MedicalStretcherSpawnPosition = car.AddChild("Tail", models::kAmbulanceTailAt);
    ambulance.m_PositionCheckAmbulance = car.AddChild("Ahead", {0, 1, 3.5f});
    ambulance.m_MovingSpeed = kAmbulanceSpeed;
    // The stop is stored as a share of the route and not as a point. For the first car, whose
    // route begins at the bay, it comes out at the very start.
    ambulance.m_PatientSpawnPosition = ShareAt(follower.route, unloadAt);
    // The field is named for pink, but it takes the needs of the orange stretchers.
    ambulance.m_PinkMedicineTypes = route.orangeNeeds;
    ambulance.m_PurpleMedicineTypes = route.purpleNeeds;
    return {ambulance, follower};
}

/// One lesson of the emergency tutorial, hidden until its manager runs it; it leads to wherever it is put.
template <class Step>
Step& AddSubStep(GameObject& lesson, const std::string& hint) {
    GameObject& object = lesson.AddChild(hint);
    auto& step = object.AddComponent<Step>();
    step.m_ArrowObject = AddPointer(object, hint, {0, 0.4f, 0});
    object.SetActive(false);
    return step;
}

}  // namespace

// Prefers a bin belonging to the named emergency, then takes the first one anywhere on the floor.
// The result is null when the floor has none, so callers have to check it.
velmora::Trash* EmergencyBin(const Floor& floor, const std::string& emergency) {
    const std::vector<velmora::Trash*> own = floor.AllIn<velmora::Trash>(emergency);
    if (!own.empty()) return own.front();
    const std::vector<velmora::Trash*> any = floor.All<velmora::Trash>();
    return any.empty() ? nullptr : any.front();
}

Fixture EmergencyManagers(std::string emergency) {
    return [emergency = std::move(emergency)](Site& site) {
        Floor& floor = site.floor;
        auto& slots = site.root.AddChild("FirstAidSlots").AddComponent<DiagnozeZoneManager>();
        floor.Connect(slots.m_DiagnozeListArea);
        GameObject& stations = site.root.AddChild("FirstAidStations");
        stations.AddComponent<DiagnozeZoneDoctorManager>();
        // The search waits for the wiring step, so it does not matter whether the bin's fixture is
        // built before or after this one. `emergency` is copied because the callback outlives this
        // call. Without a bin the component is not added at all.
        floor.Wire([&floor, &stations, emergency] {
            if (velmora::Trash* bin = EmergencyBin(floor, emergency))
                stations.AddComponent<TrashDiagnozeZone>().m_TrashBox = *bin;
        });
        site.root.AddChild("Stretchers").AddComponent<PatientReceiverManager>();
        auto& pool = site.root.AddChild("StretcherPool").AddComponent<AiMedicalStretcherSpawner>();
        for (const MedicalStretcherType kind : {Orange, Purple}) {
            // The pool stores a way to build each kind, not a stretcher. Both kinds are built
            // alike and differ in their colour and in the type kept by their HealthStage.
            pool.m_AiMedicalStretcherController[kind] = [kind](GameObject& root) { BuildStretcher(root, kind); };
        }
    };
}

Fixture AmbulanceFleet(const AmbulanceRoute& route) {
    return [route](Site& site) {
        // The bay is a point of both routes: with three arrival points and two departure points,
        // `whole` has six and `onwards` three, starting at the bay.
        std::vector<Vec3> whole = route.arrival;
        whole.push_back(route.unloadAt);
        whole.insert(whole.end(), route.departure.begin(), route.departure.end());
        std::vector<Vec3> onwards{route.unloadAt};
        onwards.insert(onwards.end(), route.departure.begin(), route.departure.end());

        // The cars keep to their routes in world space, whatever the site's pose.
        GameObject& fleet = site.floor.root().AddChild("Ambulances");
        auto& manager = site.body.AddComponent<AmbulanceCarManager>();
        const Car car = AddCar(fleet, "Ambulance", whole, route.unloadAt, route);
        // Only the regular car joins the manager's list. The first-time car is kept in a field of
        // its own below.
        manager.m_Ambulance.emplace_back(car.ambulance);
        // The first drops in at the bay, unloads there and drives away.
        const Car first = AddCar(fleet, "First ambulance", onwards, route.unloadAt, route);
        manager.m_FirstTimeCars = first.ambulance;
        manager.m_ParticalsSystem = AddEffect(site.body, "Hired", kUp * 0.5f,
                                              {.shape = Effect::Shape::Sparkle,
                                               .colors = {kStar, kWhite, kEmergency},
                                               .burst = 30,
                                               .lifetime = {0.5f, 1},
                                               .size = {0.2f, 0.35f},
                                               .speed = {2.5f, 5},
                                               .gravity = 5,
                                               .endScale = 0.2f});
        // The braced list copies the two Cars, but their members are references, so the loop still
        // changes the real ambulances. Both start parked, that is, inactive.
        for (const Car& each : {car, first}) {
            each.ambulance.gameObject().SetActive(false);
            Ambulance& ambulance = each.ambulance;
            // The end of the route parks the car, and sends out whichever car is parked.
            each.follower.onEndReached.Subscribe(ambulance, [&ambulance, &manager] {
                // Park first, then send: with a single car in the regular list, asking for the
                // next one before this one is parked would find none free. The first-time car
                // hands over to the regular one in the same way.
                ambulance.DiActivateAmbulance();
                manager.ActivateAmbulance();
            });
        }
        site.footprint = {2, 2};
        site.sale = Sale{
            .label = LabelEnum::UnlockEmergencyCar, .icon = Cached(models::AmbulanceBody), .kind = Sale::Kind::Worker};
        site.body.AddComponent<SaveableEntity>(site.floor.SaveId("AmbulanceCarManager"));
    };
}

// `medicines` must not be empty: its first entry supplies the icon of the hand-over rug and of the
// sale. One area can treat several medicines, each with its own tool and clip.
Fixture FirstAidArea(MedicalStretcherType kind, const std::vector<MedicineType>& medicines) {
    return [kind, medicines](Site& site) {
        GameObject& body = site.body;
        AddModel(body, "Bay", Cached(models::FirstAidBay, KindColor(kind)));
        body.AddChild("Back").AddComponent<NavObstacle>(Vec2{2.9f, 0.3f}, Vec2{0, 1.5f});

        GameObject& stationObject = body.AddChild("Station");
        // The station is an object of its own beside the slot, so it can stay off while the slot
        // is already waiting for a stretcher. The slot gets a reference to it below.
        stationObject.SetActive(false);
        auto& station = stationObject.AddComponent<DiagnozeArea>();
        // The station hears the player on its own volume, over the hand-over pad.
        stationObject.SetTag(tags::kDiagnozeArea);
        // Both volumes of the area carry the same tag, so they must not overlap. This one covers z
        // from -2.1 to -1.0, and the slot's box runs from -1.0 to 1.6, so they just meet.
        stationObject.AddComponent<BoxCollider>(Vec3{kHandOverPadSize, 1, kHandOverPadSize}, kHandOverPad + kUp * 0.5f);
        GameObject& pad = stationObject.AddChild("HandOver", kHandOverPad);
        station.m_RugPlane = AddRug(
            pad, {},
            {.size = {kHandOverPadSize, kHandOverPadSize}, .icon = ItemIcon(medicines.front()), .tint = kEmergency});
        station.m_LabelPosition = stationObject.AddChild("Need card", kNeedCardAt);
        station.m_MedicineHolder = stationObject.AddChild("Medicine", kMedicineAt);
        station.m_AiMovePosition = site.AddMarker(pad, "Doctor", {}, 0);
        station.m_ClientPayMoney = AddPayPile(stationObject, kHandOverPad + Vec3{0.05f, 0, -1.0f});
        station.m_Animator = stationObject.AddComponent<Animator>(FirstAidClips(medicines));
        for (const MedicineType medicine : medicines) {
            // All the tools sit at the same spot over the stretcher and start hidden, so one can
            // be shown at a time. Each medicine needs its entry in both lists, the aids and the
            // costs, and all of them pay the same.
            GameObject& tool = AddModel(stationObject, std::string(NameOf(medicine)), ItemModel(medicine), kMedicineAt);
            tool.SetActive(false);
            station.firstAids.push_back({.m_MedicineType = medicine,
                                         .m_LabelEnum = NeedLabel(medicine),
                                         .tool = tool,
                                         .trigger = AidTrigger(medicine)});
            station.m_MedicineCosts.push_back({.m_MedicineType = medicine, .m_Cost = kFirstAidPay});
        }

        GameObject& slotObject = body.AddChild("Slot");
        slotObject.SetTag(tags::kDiagnozeArea);
        slotObject.AddComponent<BoxCollider>(kSlotVolume, kParkAt + kUp * (kSlotVolume.y / 2));
        auto& slot = slotObject.AddComponent<DiagnozeEmptyArea>();
        slot.m_MedicalStretcherType = kind;
        slot.m_DiagnozeArea = station;
        slot.m_MedicalStretcherMovePosition = slotObject.AddChild("Park", kParkAt);
        slot.m_AiMovingPoint = site.AddMarker(slotObject, "Crew", kCrewStops);
        slot.m_RugPlane = AddRug(slotObject, kParkAt, {.size = {1.3f, 2.3f}, .tint = KindColor(kind)});
        // Raised by 2 cm so that the cross lies on top of the rug and does not flicker against it.
        GameObject& icon = slotObject.AddChild("Icon", kParkAt + kUp * 0.02f);
        AddModel(icon, "Cross", Cached(models::StretcherMark, KindColor(kind)));
        slot.m_MedicalStretcherIcon = icon;

        site.footprint = kAreaFootprint;
        site.footprintCenter = kAreaFootprintCenter;
        site.sale = Sale{.label = kind == Purple ? LabelEnum::UnlockDiagnozeSpotPurple : LabelEnum::UnlockDiagnoseSpot,
                         .icon = ItemModel(medicines.front()),
                         .padAt = kCrewStops};
    };
}

Fixture EmergencyLesson(const std::string& area, MedicineType medicine) {
    return [area, medicine](Site& site) {
        GameObject& lesson = site.root.AddChild("Lesson");
        lesson.AddComponent<SaveableEntity>(site.saveId());
        lesson.AddComponent<UnlockableItem>();
        auto& manager = lesson.AddComponent<EmergencyTutorialManager>();

        auto& take = AddSubStep<TutorialArrowEmergencyPick>(lesson, "Take the stretcher");
        manager.m_TutorialArrowEmergencyPick = take;
        auto& park = AddSubStep<TutorialEmeregencyMoveToSpotPatient>(lesson, "Push to first aid");
        manager.m_TutorialPatientMoveToSpot = park;
        // The same kind of step as the push to first aid. The two differ in their `m_ITutorial`:
        // the push is tied to the slot, this one to the pick-up added below.
        auto& fetch = AddSubStep<TutorialEmeregencyMoveToSpotPatient>(lesson, "Fetch the medicine");
        manager.m_PurhcareAdrenalineTutorial = fetch;
        auto& takeAgain = AddSubStep<TutorialArrowPickPatientArrow>(lesson, "Take it again");
        manager.m_TutorialArrowPickPatientArrow = takeAgain;
        auto& bed = AddSubStep<TutorialArrowEmergencyPatientRoom>(lesson, "Push to a bed");
        manager.m_TutorialEmergencyPatientMoveToBed = bed;
        // Sits on the fetch step's own object, so it is hidden and shown together with that step.
        auto& pick = fetch.gameObject().AddComponent<TutorialFirstEmergencyPick>();
        fetch.m_ITutorial = pick;

        Floor& floor = site.floor;
        // The captured references name the floor and components of the lesson's objects, not
        // locals of this function, so they still hold when the callback runs. `area` and
        // `medicine` are copied for the same reason.
        floor.Wire([&floor, &take, &park, &fetch, &pick, &takeAgain, &bed, area, medicine] {
            auto& slot = floor.Get<DiagnozeEmptyArea>(area);
            take.m_DiagnozeEmptyArea = takeAgain.m_DiagnozeEmptyArea = bed.m_DiagnozeEmptyArea = slot;
            park.m_ITutorial = slot;
            park.transform().SetPosition(slot.m_MedicalStretcherMovePosition->position());
            pick.m_DiagnozeArea = *slot.m_DiagnozeArea;
            // Points without a spawner are skipped before their type is asked for. The loop does
            // not stop at a match, so with several dispensers of this medicine the last one is
            // used.
            for (MedicinePickUpPosition* point : floor.All<MedicinePickUpPosition>()) {
                if (point->m_MedicineSpawner && point->ReturnType() == medicine) pick.m_MedicinePickUpPosition = point;
            }
            // Relies on the loop having found a point, so a floor with this lesson must also have
            // a dispenser for `medicine`.
            fetch.transform().SetPosition(pick.m_MedicinePickUpPosition->transform().position());
            for (EmptyBed* each : floor.All<EmptyBed>()) {
                if (each->m_ChildBed) continue;
                GameObject& arrow = AddPointer(each->gameObject(), "", {0, 0.4f, 0});
                // The arrow belongs to the bed but is moved over the spot where the helper stops
                // beside it, 0.4 above the floor marker. Children's beds get none.
                arrow.SetPosition(each->m_AiMovePosition->position() + Vec3{0, 0.4f, 0});
                bed.m_ArrowCheckBeds.push_back({.m_ArrowObject = arrow, .m_EmptyBed = each});
            }
        });
    };
}

Fixture FirstAidDispenser(MedicineType kind, LabelEnum label) {
    return [kind, label](Site& site) {
        // The plain dispenser has to be built first: the pick-up point looked up below and the
        // footprint that gets enlarged both come from it.
        Dispenser(kind, label)(site);
        AddModel(site.body, "Cabinet", Cached(models::FirstAidCabinet, TradeColor(kind)), {0, 0, 0.75f});
        auto& known = site.body.AddComponent<MedicinePickUpPositionDiagnozeZone>();
        known.m_MedicinePickUpPosition = site.body.GetComponentInChildren<MedicinePickUpPosition>();
        // Grows the footprint towards the back only. A depth of 2 centred on 0 with a cabinet 0.6
        // deep becomes 2.6 centred on 0.3, so the front edge stays at -1.
        site.footprint.y += models::kFirstAidCabinetFootprint.y;
        site.footprintCenter.y += models::kFirstAidCabinetFootprint.y / 2;
    };
}

// Call this once the player has a Mover, a PlayerController and, on itself or a child, a
// MedicineHolder: the lookups are dereferenced without a check.
void AddEmergencyCare(GameObject& player) {
    auto& taking = player.AddComponent<TakeMedicalStretcher>();
    taking.m_Mover = *player.GetComponent<Mover>();
    taking.playerController = *player.GetComponent<PlayerController>();
    player.AddComponent<TreatDiagnozeZonePatient>().m_MedicineHolder = *player.GetComponentInChildren<MedicineHolder>();
}

}  // namespace velmora::content
