/*
 * Supplies what the patients' stations are assembled from: tables of how patients and children
 * sit, activity spots, treatments with their hand-over pads and payment piles, dirty sheets and
 * bedside monitors. A treatment is put together in a fixed order: the spot, a switched-off
 * hand-over object, the treatment component on it, and last the links between them with a relay on
 * the spot. Spot, treatment and pile are siblings under the site's root, so each can be switched
 * without the others. Clips and controllers reach the game's logic by event, trigger and flag
 * names, so those strings must stay in step with their receivers.
 */
#include "content/stations/StationParts.h"

#include "content/characters/Animations.h"
#include "content/guidance/Rug.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "core/money/ClientPayMoney.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "patients/PatientTags.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/beds/CleaningBed.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/LifeMonitor.h"
#include "patients/treatment/NurseTreatment.h"
#include "patients/treatment/PacientTreatment.h"
#include "patients/treatment/TreatmentSpot.h"
#include "presentation/cosmetic/Pulses.h"
#include "production/Tags.h"

namespace velmora::content::stations {
namespace {

/// The card floats this high over a seat, clear of the patient's head.
constexpr float kCardHeight = 2.5f;
/// The hard-case ring lies round the patient, over the seat, and swells to half as large again.
constexpr float kRingOverSeat = 0.3f;
// Added to the ring's scale, so at its widest the outer radius of 0.55 becomes about 0.83.
constexpr float kRingSwell = 0.5f;
/// Where an item lands: on the patient's lap.
constexpr Vec3 kLapFromSeat{0, 0.3f, -0.2f};
/// The hand-over volume stands on the pad and reaches a little beyond it.
constexpr Vec3 kHandOverVolume{1.4f, 2, 1.4f};
/// Where a cleaner stands to mop a bed, and the volume where the player mops it.
constexpr Vec3 kCleanerStands{1.05f, 0, 0.5f};
constexpr Vec3 kCleaningVolume{2.6f, 2, 2.8f};
constexpr Vec3 kCleaningCardAt{0, 2.2f, 0.3f};
/// The pile lies just behind the pad, where the player walks over it on the way out.
constexpr Vec3 kPileFromPad{0.1f, 0, 1.05f};

// The ordinary pastime is always rest; only the special one differs between spots, and a row that
// names none gets Eat.
Activity Seat(Posture posture, const Vec3& place, Pastime special = Pastime::Eat) {
    return {.posture = posture, .place = place, .pastime = Pastime::Rest, .special = special};
}

}  // namespace

// Each row's place is an offset from the spot's marker, not from the seat's model. A fixture that
// uses one of these kinds must therefore lay its marker so that the offset ends on the seat, as
// AddTreatmentSpot works out for its own. Standing kinds use a zero offset and keep the patient on
// the marker.
ActivitieAnimations PatientActivities() {
    using enum ActivitiesObjectEnum;
    const auto ill = [](const Activity& activity) { return Animations({.gait = Gait::Trudge, .activity = activity}); };
    return {
        {Waiting_At_Patient_Room_Chair, ill(Seat(Posture::Sit, kWaitingSeatFromMarker))},
        {DoctorDiagnozeZone, ill(Seat(Posture::Sit, kDeskSeatFromMarker))},
        {Patient_Room_, ill(Seat(Posture::Recline, kTreatmentSeatFromMarker))},
        {Toilet, ill(Seat(Posture::Sit, kToiletSeatFromMarker))},
        {UltraSoundActivitie, ill(Seat(Posture::Recline, kTreatmentSeatFromMarker, Pastime::Rest))},
        {PsychoBrainScanner, ill(Seat(Posture::Lie, kScanTableFromMarker, Pastime::Rest))},
        {TherapyBed, ill(Seat(Posture::Recline, kTreatmentSeatFromMarker, Pastime::Sleep))},
        {SleepingPatientBed, ill(Seat(Posture::Lie, kTreatmentSeatFromMarker, Pastime::Sleep))},
        {MusicTherapyBed, ill(Seat(Posture::Sit, kArmchairSeatFromMarker, Pastime::Dance))},
        {ArtTherapyBed, ill(Seat(Posture::Sit, kArmchairSeatFromMarker, Pastime::Paint))},
        {CoffeShopActivitie, ill(Seat(Posture::Sit, kArmchairSeatFromMarker, Pastime::Eat))},
        {EateryActivitie, ill(Seat(Posture::Sit, kEaterySeatFromMarker, Pastime::Eat))},
        {XrayDiagnoze, ill(Seat(Posture::Stand, kZero))},
        {OperationBed, ill(Seat(Posture::Lie, kLieFromMarker))},
        {AfterLegOperationBed, ill(Seat(Posture::Recline, kTreatmentSeatFromMarker))},
        {RebilitationDevice, ill(Seat(Posture::Stand, kZero))},
    };
}

namespace {

// Unlike an adult's seat, a child's carries events for its end: it always goes back to following
// its parent, and at the visit's last spot a second event follows at the same time.
Activity ChildSeat(Posture posture, const Vec3& place, bool last, Pastime special = Pastime::Eat) {
    Activity seat{.posture = posture, .place = place, .pastime = Pastime::Rest, .special = special, .age = Age::Child};
    seat.endEvents = {{1, "ChildFollowParent"}};
    if (last) seat.endEvents.push_back({1, "ChildDisableUnusableActivities"});
    return seat;
}

}  // namespace

// The waiting chair and the examination seat pass false, since the visit goes on from there; the
// other five rows pass true and so add the second end event.
ActivitieAnimations ChildActivities() {
    using enum ActivitiesObjectEnum;
    const auto ill = [](const Activity& activity) { return Animations({.gait = Gait::Walk, .activity = activity}); };
    return {
        {Waiting_At_Patient_Room_Chair, ill(ChildSeat(Posture::Sit, kWaitingSeatFromMarker, false))},
        {Spec_Doctor_Room, ill(ChildSeat(Posture::Sit, kChildExamSeatFromMarker, false))},
        {Patient_Room_, ill(ChildSeat(Posture::Recline, kChildChairFromMarker, true))},
        {AfterLegOperationBed, ill(ChildSeat(Posture::Lie, kChildBedFromMarker, true))},
        {ChildDentistActivitie, ill(ChildSeat(Posture::Recline, kDentistSeatFromMarker, true))},
        {ChildTherapyActivitie, ill(ChildSeat(Posture::Sit, kPlayMatFromMarker, true))},
        {EateryActivitie, ill(ChildSeat(Posture::Sit, kArmchairSeatFromMarker, true))},
    };
}

// Uses the same mat offset and end events as the ChildTherapyActivitie row, so changing the toy
// alters the play but not where the child sits or how it leaves.
AnimationSet ChildPlay(Pastime toy) {
    return Animations({.gait = Gait::Walk, .activity = ChildSeat(Posture::Sit, kPlayMatFromMarker, true, toy)});
}

AiPatientActivitie& AddSpot(Site& site, GameObject& parent, const std::string& name, ActivitiesObjectEnum kind,
                            const Vec3& at, float yaw, const Vec3& labelAt) {
    // The spot's object gets no offset of its own, so the marker's and the card's positions are
    // both given in the parent's space.
    GameObject& object = parent.AddChild(name);
    auto& spot = object.AddComponent<AiPatientActivitie>();
    spot.m_InteractiveObjectName = kind;
    // One marker serves as both the place to start the activity and the place to wait while the
    // object cannot be used.
    GameObject& marker = site.AddMarker(object, "Marker", at, yaw);
    spot.m_StartInteractivePosition = marker;
    spot.m_WaitingPositionForUnusuableObject = marker;
    spot.m_ReceptSpotLabel = object.AddChild("Card", labelAt);
    return spot;
}

// A sibling of the spot, so that switching it off never takes the patient's place with it.
ClientPayMoney& AddSitePile(Site& site, const Vec3& at) {
    ClientPayMoney& pile = AddPayPile(site.root, at);
    pile.gameObject().SetActive(false);
    // Every call adds a component with its own list, so a site with several piles has several of
    // them on its body, each opening one pile.
    site.body.AddComponent<OpensWith>().objects.emplace_back(pile.gameObject());
    return pile;
}

GameObject& AddHandOverObject(Site& site, const std::string& name, const Vec3& padAt) {
    GameObject& object = site.root.AddChild(name + " treatment");
    // Switched off before anything is added, so the components join an inactive object while their
    // links are still to be filled in by FitHandOver.
    object.SetActive(false);
    object.SetTag(tags::kPatientTreatment);
    object.AddComponent<BoxCollider>(kHandOverVolume, padAt + kUp * (kHandOverVolume.y / 2));
    object.AddComponent<NurseTreatment>();
    return object;
}

// Expects a treatment already added to an object from AddHandOverObject, which has no offset of
// its own, so seat and pad are both in the site's space.
ActivateRecept& FitHandOver(Site& site, TreatmentSpot& treatment, AiPatientActivitie& spot, const Vec3& seat,
                            const Vec3& padAt, const ui::Sprite& icon) {
    GameObject& object = treatment.gameObject();
    treatment.m_AiPatientActivitie = spot;
    // Items fly to a point 0.3 above the seat and 0.2 towards -z: a seat at (0, 0.62, 0) gives (0,
    // 0.92, -0.2).
    treatment.m_MedicineMovingPosition = object.AddChild("Lap", seat + kLapFromSeat);
    treatment.m_AiMovingPosition = site.AddMarker(object, "Nurse", padAt, 0);
    GameObject& pad = object.AddChild("Pad", padAt);
    treatment.m_RugPlane = AddRug(pad, {}, {.icon = icon});
    // The pad is an object of its own, held by both the treatment and the relay, so it can be
    // hidden while the rest of the treatment stays on.
    treatment.m_RugPlaneHolder = pad;
    treatment.m_CostumerTips = AddSitePile(site, padAt + kPileFromPad);

    // The relay sits on the spot, not on the treatment, because the treatment's object is off
    // until it is opened and something outside it has to do that.
    auto& relay = spot.gameObject().AddComponent<ActivateRecept>();
    relay.m_PacientTreatment = treatment;
    relay.m_RugPlane = pad;
    treatment.m_ActivateObjects.Subscribe(relay, &ActivateRecept::OffRugPlane);
    return relay;
}

TreatmentParts AddTreatment(Site& site, const std::string& name, const Vec3& seat, const Vec3& padAt,
                            PatientTreatmentType type, GameObject* opensWith) {
    // Keeps the concrete type, which the returned parts hold only as a TreatmentSpot. The callback
    // that sets it runs inside AddTreatmentSpot, so it is filled in before the last line reads it.
    PacientTreatment* chair = nullptr;
    const SpotParts parts =
        AddTreatmentSpot(site, name, seat, padAt, {ActivitiesObjectEnum::Patient_Room_, kTreatmentSeatFromMarker, 180},
                         opensWith, [&](GameObject& object) -> TreatmentSpot& {
                             chair = &object.AddComponent<PacientTreatment>();
                             chair->m_PatientTreatmentType = type;
                             return *chair;
                         });
    return {parts.spot, *chair, parts.relay};
}

namespace {

Model IllnessRing() {
    return Model().Sides(28).Ring(0.42f, 0.55f, palette::kRed);
}

/// A red ring round the seat that keeps swelling and fading while a hard case lies there.
GameObject& AddHardCaseEffect(GameObject& root, const Vec3& seat) {
    GameObject& ring = AddModel(root, "Hard case", Cached(IllnessRing), seat + kUp * kRingOverSeat);
    ring.AddComponent<DeaseasEffect>().m_ScaleAdd = Vec3(kRingSwell);
    // Left off here; the spot keeps a reference to it for when a hard case arrives.
    ring.SetActive(false);
    return ring;
}

}  // namespace

// The callback must add the treatment to the object it is handed and return it, for FitHandOver
// takes its object from that treatment. It is called once, before this function returns, so it may
// capture locals by reference.
SpotParts AddTreatmentSpot(Site& site, const std::string& name, const Vec3& seat, const Vec3& padAt,
                           const SpotShape& shape, GameObject* opensWith,
                           const std::function<TreatmentSpot&(GameObject&)>& make) {
    GameObject& root = site.root;
    // The marker lies where the seat's offset, turned by the marker's yaw, leads back to the seat.
    const float flip = shape.markerYaw == 0 ? 1.0f : -1.0f;
    // Only yaws of 0 and 180 fit this sum, since any yaw but 0 counts as a half turn. For a seat
    // at x 0, an offset of -0.95 and a yaw of 180, the flip is -1 and the marker lands at x -0.95;
    // turned round, the offset then leads 0.95 back to the seat. The offset's z plays no part.
    const Vec3 markerAt{seat.x - flip * shape.fromMarker.x, 0, seat.z};
    AiPatientActivitie& spot =
        AddSpot(site, root, name, shape.kind, markerAt, shape.markerYaw, {seat.x, kCardHeight, seat.z});
    // Other kinds leave the spot's effect unset.
    if (shape.kind == ActivitiesObjectEnum::Patient_Room_) spot.m_HardPacientParticals = AddHardCaseEffect(root, seat);
    // With no opener the spot is not switched off here and is open from the start. The payment
    // pile does not follow the opener: it always comes with the site's body.
    if (opensWith) {
        spot.gameObject().SetActive(false);
        opensWith->AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());
    }

    GameObject& object = AddHandOverObject(site, name, padAt);
    TreatmentSpot& treatment = make(object);
    ActivateRecept& relay =
        FitHandOver(site, treatment, spot, seat, padAt, shape.padIcon.value_or(ui::Sprite::Emoji("💊")));
    return {spot, treatment, relay};
}

ControllerPtr BedController() {
    // How long the bed takes to settle a patient who walked in, before the treatment starts.
    constexpr float kSettleSeconds = 1;
    // The event lies on the clip's last instant, so the settling has to play to its end for the
    // treatment to open; cutting the state short would lose it.
    const ClipPtr settle =
        AnimationClip("Settle", kSettleSeconds).Fire(kSettleSeconds, "ActivatePacientRecept").Share();
    // The bed rests in Made, which has no clip, and returns there by itself, ready for the next
    // StartActivitie.
    return AnimatorController()
        .State("Made")
        .State("Settle", settle)
        .Transition("Made", "Settle", {.trigger = "StartActivitie"})
        .Transition("Settle", "Made", {.exitTime = 1})
        .Share();
}

CleaningBed& AddDirtySheetAt(Site& site, TreatmentSpot& treatment, Animator& animator, const Vec3& cleanerAt,
                             float cleanerYaw) {
    GameObject& dirt = site.root.AddChild("Dirty sheet");
    // The sheet stays hidden until something switches it on, and its card, volume and cleaner's
    // marker hang from it and go with it.
    dirt.SetActive(false);
    dirt.SetTag(tags::kBedCleaning);
    AddModel(dirt, "Model", Cached(models::DirtyBedSheet));
    // The centre's height of 1 is half the volume's height of 2; change one and the other has to
    // follow for it to stand on the floor.
    dirt.AddComponent<BoxCollider>(kCleaningVolume, Vec3{0, 1, 0});
    auto& cleaning = dirt.AddComponent<CleaningBed>();
    cleaning.m_LabelPosition = dirt.AddChild("Card", kCleaningCardAt);
    cleaning.m_AiMovePosition = site.AddMarker(dirt, "Cleaner", cleanerAt, cleanerYaw);
    // This link runs one way: the sheet knows the treatment, but the treatment is not told of the
    // sheet.
    cleaning.m_PatientTreatment = treatment;
    cleaning.m_Animator = animator;
    return cleaning;
}

CleaningBed& AddDirtySheet(Site& site, TreatmentSpot& treatment, Animator& animator) {
    CleaningBed& cleaning = AddDirtySheetAt(site, treatment, animator, kCleanerStands, -90);
    // Adds the link back, which makes this sheet the treatment's own; AddDirtySheetAt leaves it
    // out for sheets that something else lays.
    treatment.m_CleaningBed = cleaning;
    return cleaning;
}

namespace {

// One sweep of the screen is one beat, which makes 50 beats a minute.
constexpr float kBeatSeconds = 1.2f;
/// Half the trace's width, within the screen's.
constexpr float kTraceReach = 0.15f;
/// The pen draws just before the screen, and goes back behind it to start the next sweep.
constexpr float kBeforeScreen = -0.01f;
// The screen faces -z, so a positive z hides the pen behind it.
constexpr float kBehindScreen = 0.05f;
// Used for both the curve's highest point and the lamp's event, so the blink falls on the spike.
// It has to stay between the neighbouring keys at 0.4 and 0.52.
constexpr float kBeatAt = 0.46f;

/// Off, or sweeping the pulse from left to right once a beat.
ControllerPtr MonitorController() {
    const auto at = [](float x, float y, float z = kBeforeScreen) { return Vec3{x, y, z}; };
    // The pen runs flat to 0.4 s, draws the spike up to 0.64 s and runs flat to the right edge at
    // 1.1 s. In the last tenth of a second it slips behind the screen, crosses back to the left
    // and comes forward again, so the return stroke is not seen. The last key equals the first, so
    // the loop closes without a jump.
    const ClipPtr sweep = AnimationClip("Pulse", kBeatSeconds)
                              .Loop()
                              .Move("Pen", {{0, at(-kTraceReach, 0)},
                                            {0.4f, at(-0.05f, 0), Ease::Linear},
                                            {kBeatAt, at(-0.025f, 0.07f), Ease::Linear},
                                            {0.52f, at(0, -0.06f), Ease::Linear},
                                            {0.58f, at(0.025f, 0.03f), Ease::Linear},
                                            {0.64f, at(0.05f, 0), Ease::Linear},
                                            {1.1f, at(kTraceReach, 0), Ease::Linear},
                                            {1.13f, at(kTraceReach, 0, kBehindScreen), Ease::Linear},
                                            {1.17f, at(-kTraceReach, 0, kBehindScreen), Ease::Linear},
                                            {kBeatSeconds, at(-kTraceReach, 0), Ease::Linear}})
                              .Fire(kBeatAt, "ActivatePartical")
                              .Share();
    // Both changes follow one flag and take no time, so the sweep starts and stops at once instead
    // of blending the pen's position.
    return AnimatorController()
        .State("Off")
        .State("On", sweep)
        .Transition("Off", "On", {.whenTrue = "ActivateMonitor", .fadeSeconds = 0})
        .Transition("On", "Off", {.whenFalse = "ActivateMonitor", .fadeSeconds = 0})
        .Share();
}

}  // namespace

LifeMonitor& AddLifeMonitor(GameObject& parent, const Vec3& screen) {
    // Built on the first call and shared by every monitor after it; each monitor has its own
    // Animator to play it.
    static const ControllerPtr controller = MonitorController();
    GameObject& object = parent.AddChild("Monitor", screen);
    auto& clips = object.AddComponent<Animator>(controller);

    // The sweep clip moves a child by the name Pen, so renaming it here alone would leave the
    // trace still.
    GameObject& pen = object.AddChild("Pen");
    auto& trace = pen.AddComponent<TrailRenderer>();
    trace.color = palette::kGreen;
    trace.width = 0.012f;
    // Off at first, so no trace is drawn before the monitor is put to use.
    pen.SetActive(false);

    auto& lamp = object.AddComponent<LifeMonitorLamp>();
    // The sparkle sits at the right end of the trace, slightly above its highest point of 0.07 and
    // in front of the screen.
    lamp.m_ParticalSystem = AddEffect(object, "Beat", {kTraceReach, 0.08f, kBeforeScreen},
                                      {.shape = Effect::Shape::Sparkle,
                                       .colors = {palette::kGreen, palette::kMint},
                                       .burst = 4,
                                       .lifetime = {0.2f, 0.35f},
                                       .size = {0.04f, 0.07f},
                                       .speed = {0.05f, 0.15f}});

    auto& monitor = object.AddComponent<LifeMonitor>();
    monitor.m_TrailRender = trace;
    monitor.m_Animator = clips;
    return monitor;
}

}  // namespace velmora::content::stations
