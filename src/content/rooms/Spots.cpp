/*
 * Builds two places where a patient stops: a bed to sleep in and a café table to eat at. Each
 * function returns a closure that, run on a `Site`, puts models and obstacles on the site's body
 * and hangs the clips, effects and item places under its root. The parts are joined by references
 * set here, so each must exist before the line that links it. The bed shares one animator between
 * its treatment, its spot and its dirty sheet; the table reaches its spot through an event and a
 * relay.
 */
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/models/Rooms.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "content/rooms/Rooms.h"
#include "content/stations/StationParts.h"
#include "core/money/ClientPayMoney.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/PatientTags.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/CleaningBed.h"
#include "patients/cafe/CoffePatientTreatment.h"
#include "patients/prescriptions/Recept.h"
#include "patients/therapy/SleepingPatientTreatment.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/Tags.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;
using enum MedicineType;

// Both fixtures are sold from here. Their footprints reach forward to z = -1.3 and z = -1.2, so
// the pad's centre lies clear of either one.
constexpr Vec3 kSalePad{0, 0, -1.9f};
/// How long a sleeper sleeps, which its effects last.
constexpr float kSleepSeconds = 5;
/// The hand-over pad, on the far side from the patient's marker and a little forward.
constexpr Vec3 kBedHandOver{1.35f, 0, -0.45f};

/// Whether its patient sleeps, which its effects show.
ControllerPtr SleepBedController() {
    // Neither state has a clip: the state itself is what counts. Falling asleep switches with no
    // blend, while waking fades over 0.4 seconds.
    return AnimatorController()
        .State("Awake")
        .State("Asleep")
        .Transition("Awake", "Asleep", {.trigger = "LoopActivitie", .fadeSeconds = 0})
        .Transition("Asleep", "Awake", {.trigger = "EndActivitie", .fadeSeconds = 0.4f})
        .Share();
}

/// The coffee tables' orders; the first is the fallback.
std::vector<PacientTreatmentRecept> Orders() {
    // No order holds both doughnuts, because the table shows either kind on the same plate place
    // and the two models would overlap. Each count is 1, as there is one model of each item to
    // show.
    return {{{{CofeCup, 1}}},
            {{{CofeCup, 1}, {DonutChocolate, 1}}},
            {{{CofeCup, 1}, {DonutStrawberry, 1}}},
            {{{DonutChocolate, 1}}},
            {{{DonutStrawberry, 1}}}};
}

}  // namespace

Fixture SleepBed() {
    return [](Site& site) {
        AddModel(site.body, "Bed", Cached(models::SleepBed, kLavender));
        site.body.AddComponent<NavObstacle>(Vec2{1.1f, 2.1f});
        // A small obstacle flush against the bed's side: the bed reaches x = 0.55, and this one,
        // 0.5 wide about x = 0.8, begins there.
        site.body.AddComponent<NavObstacle>(Vec2{0.5f, 0.46f}, Vec2{0.8f, 0.7f});
        auto& animator = site.root.AddChild("Bed clips").AddComponent<Animator>(SleepBedController());

        // The helper makes the spot and its hand-over, but leaves the concrete treatment to the
        // callback, which gives it the animator as soon as it is added.
        const SpotParts parts = AddTreatmentSpot(
            site, "Bed", models::kSleepBedLie, kBedHandOver,
            {ActivitiesObjectEnum::SleepingPatientBed, kTreatmentSeatFromMarker, 180, ItemIcon(SleepingPill)},
            &site.body, [&](GameObject& object) -> TreatmentSpot& {
                auto& bed = object.AddComponent<SleepingPatientTreatment>();
                bed.m_Animator = animator;
                return bed;
            });
        // The helper hands the treatment back as a `TreatmentSpot&`. The cast to a reference
        // throws if the type differs, so it must name the very class that the callback above adds.
        auto& bed = dynamic_cast<SleepingPatientTreatment&>(parts.treatment);
        parts.spot.m_Animator = animator;
        // A single burst of 10, so it needs no duration, unlike the two streams below.
        bed.m_ParticalSystemHealh = AddEffect(
            site.root, "Pill", models::kSleepBedPillow,
            {.colors = {kMint, kWhite}, .burst = 10, .lifetime = 0.5f, .size = {0.1f, 0.2f}, .speed = {0.5f, 1}});
        bed.m_ParticalSystemLastHealh = AddEffect(site.root, "Stars", models::kSleepBedPillow,
                                                  {.shape = Effect::Shape::Sparkle,
                                                   .colors = {kStar, kWhite},
                                                   .rate = 4,
                                                   .lifetime = {1, 1.6f},
                                                   .size = {0.12f, 0.2f},
                                                   .speed = {0.2f, 0.5f},
                                                   .spread = 70});
        // At a rate of 4 this gives about 20 stars in a sleep. Both streams take their length from
        // the one constant, so they end together when it changes.
        bed.m_ParticalSystemLastHealh->duration = kSleepSeconds;
        bed.m_ZParticalSystemHealh = AddEffect(site.root, "Sleep", models::kSleepBedPillow + Vec3{0, 0.2f, 0},
                                               {.shape = Effect::Shape::Disc,
                                                .colors = {kSky, kWhite},
                                                .rate = 2,
                                                .lifetime = {1.5f, 2},
                                                .size = {0.18f, 0.28f},
                                                .speed = {0.3f, 0.5f},
                                                .spread = 20,
                                                .fadeOut = true});
        bed.m_ZParticalSystemHealh->duration = kSleepSeconds;

        // Comes after the treatment and the animator, since it is handed both.
        AddDirtySheet(site, bed, animator);

        // Shifted off centre to take in the hand-over pad: x runs from -1.6 to 2.0, and the pad's
        // centre is at 1.35.
        site.footprint = {3.6f, 2.8f};
        site.footprintCenter = {0.2f, 0.1f};
        site.sale = Sale{.label = LabelEnum::UnlockSleepingPatientBedLabel, .padAt = kSalePad};
    };
}

// Wires the seat, the orders, the shown items and the pad by hand, without the
// `AddTreatmentSpot()` that the sleep bed uses, so every reference the treatment needs is set
// below.
Fixture CoffeeTable() {
    return [](Site& site) {
        AddModel(site.body, "Table", Cached(models::CafeTable, kPeach));
        site.body.AddComponent<NavObstacle>(Vec2{0.9f, 0.9f});
        // Blocks the floor under the chair; the seat's height is dropped because obstacles lie in
        // the x-z plane.
        site.body.AddComponent<NavObstacle>(Vec2{0.5f, 0.5f}, Vec2{models::kCafeSeat.x, models::kCafeSeat.z});

        // The guest sits with its back to the camera, its marker to the chair's right, facing the table.
        const Vec3 seat = models::kCafeSeat;
        // The seat's x offset is taken off first, so that marker plus offset lands back on the
        // seat's x. The marker itself stays on the floor.
        const Vec3 markerAt{seat.x - kArmchairSeatFromMarker.x, 0, seat.z};
        AiPatientActivitie& spot =
            AddSpot(site, site.root, "Seat", ActivitiesObjectEnum::CoffeShopActivitie, markerAt, 0, {0, 2.3f, 0});
        spot.m_EnvironmentType = EnvironmentType::AdditionalActivities;
        spot.gameObject().SetActive(false);
        // The spot stays hidden until the table stands. The treatment object below also starts
        // inactive, but is not in this list.
        site.body.AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());

        constexpr Vec3 kPadAt{-1.1f, 0, 0.2f};
        constexpr float kTop = models::kCafeTableTop;
        GameObject& object = site.root.AddChild("Table treatment");
        object.SetActive(false);
        object.SetTag(tags::kPatientTreatment);
        // The centre is raised by half the height of 2, so the box stands on the floor, from y = 0
        // to y = 2, around the pad.
        object.AddComponent<BoxCollider>(Vec3{1.4f, 2, 1.4f}, kPadAt + Vec3{0, 1, 0});
        auto& table = object.AddComponent<CoffePatientTreatment>();
        object.AddComponent<NurseTreatment>();
        table.m_PatientTreatmentType = PatientTreatmentType::Chair;
        table.m_AiPatientActivitie = spot;
        auto& orders = object.AddComponent<Recept>();
        orders.m_PacientTreatmentRecept = Orders();
        table.m_Recept = orders;
        table.m_CoffeMovingPosition = site.root.AddChild("Cup place", {0.12f, kTop, -0.12f});
        table.m_DonutMovingPosition = site.root.AddChild("Plate", {-0.14f, kTop, 0.05f});
        // The general item place and the cup place are one object: moving it moves both.
        table.m_MedicineMovingPosition = table.m_CoffeMovingPosition;
        table.m_ReceptPosition = site.root.AddChild("Order", {0, 2.3f, 0});
        table.m_AiMovingPosition = site.AddMarker(object, "Waitress", kPadAt, 90);
        // Takes a place's local position and uses it under `site.root`. That holds only while the
        // places are children of `site.root` too; under another parent the model would appear
        // shifted.
        const auto onTable = [&](const char* name, MedicineType kind, const Transform& at) {
            GameObject& shown = AddModel(site.root, name, ItemModel(kind), at.localPosition() + RestingLift(kind));
            shown.SetActive(false);
            return Ref<GameObject>(shown);
        };
        table.m_Coffe = onTable("Coffee", CofeCup, *table.m_CoffeMovingPosition);
        table.m_DonutChocolate = onTable("Chocolate doughnut", DonutChocolate, *table.m_DonutMovingPosition);
        table.m_DonutStrawberry = onTable("Strawberry doughnut", DonutStrawberry, *table.m_DonutMovingPosition);
        GameObject& pad = object.AddChild("Pad", kPadAt);
        table.m_RugPlane = AddRug(pad, {}, {.icon = ItemIcon(CofeCup)});
        table.m_RugPlaneHolder = pad;
        // Puts the pile at z = 1.25, beside the pad and still within the footprint, which ends at
        // z = 1.4.
        table.m_CostumerTips = stations::AddSitePile(site, kPadAt + Vec3{0, 0, 1.05f});
        table.m_ParticalSystemLastHealh = AddEffect(site.root, "Yum", {0, 1.5f, -0.3f},
                                                    {.shape = Effect::Shape::Sparkle,
                                                     .colors = {kPink, kStar},
                                                     .burst = 12,
                                                     .lifetime = 0.8f,
                                                     .size = {0.12f, 0.22f},
                                                     .speed = {0.6f, 1.2f},
                                                     .spread = 50});

        // The relay lives on the spot's object but points at the treatment and the whole pad
        // object, not just its rug. The subscription makes the table's event call it, so the relay
        // must be filled in and subscribed here.
        auto& relay = spot.gameObject().AddComponent<ActivateDonutRecept>();
        relay.m_PacientTreatment = table;
        relay.m_RugPlane = pad;
        table.m_ActivateObjects.Subscribe(relay, &ActivateDonutRecept::OffRugPlane);

        site.footprint = {3.2f, 2.6f};
        site.footprintCenter = {-0.1f, 0.1f};
        site.sale = Sale{.label = LabelEnum::UnlockCoffeTableLabel, .padAt = kSalePad};
    };
}

}  // namespace velmora::content
