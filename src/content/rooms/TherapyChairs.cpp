/*
 * Builds the furniture for music and art therapy: a row of queue seats, and the treatment chair
 * with its device, treatment and serving station. Both fixtures return a lambda that keeps the
 * kind by value and fills in whatever Site it is run on. A chair is put together in a fixed order:
 * the treatment spot comes first, then the station that refers to it, then the link back from
 * treatment to station. The queue is not part of the chair's site, so the station gets it in a
 * wiring step that looks it up by department.
 */
#include "patients/therapy/TherapyChairs.h"
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/labels/LabelLayouts.h"
#include "content/labels/Labels.h"
#include "content/models/Rooms.h"
#include "content/rooms/Rooms.h"
#include "content/stations/StationParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/Recept.h"
#include "patients/therapy/TherapyQueue.h"
#include "production/Tags.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;
using enum MedicineType;

constexpr Color kMusic = kNavy;
constexpr Color kArt = kPeach;
constexpr int kQueueSeats = 3;
constexpr float kQueueSeatSpacing = 1.5f;

// A therapy chair faces its record player or easel at +Z, so that the camera sees what the patient sees. Its marker
// lies to the chair's right; the player serves from the left and hands over from the right, a step in front.
constexpr Vec3 kSeat{0, models::kArmchairSeat.y, 0};
constexpr Vec3 kServicePad{-1.15f, 0, -0.45f};
constexpr Vec3 kServiceVolume{1.3f, 2, 1.3f};
constexpr Vec3 kHandOverPad{1.3f, 0, -0.75f};
// Shared anchor for the record player, the easel, the canvas, the paint stool and both obstacles.
// Their own offsets are added to it, so moving it shifts the whole device side of the chair
// together.
constexpr Vec3 kDeviceAt{0, 0, 1.15f};
constexpr Vec3 kSalePad{0, 0, -1.9f};

// Queue seats and the treatment chair use the same activity kind, so both fixtures must take it
// from here.
ActivitiesObjectEnum KindOf(TherapyKind kind) {
    return kind == TherapyKind::Music ? ActivitiesObjectEnum::MusicTherapyBed : ActivitiesObjectEnum::ArtTherapyBed;
}

Color AccentOf(TherapyKind kind) {
    return kind == TherapyKind::Music ? kMusic : kArt;
}

/// What the chairs prescribe, in the patient's own severity; the first is the fallback.
std::vector<PacientTreatmentRecept> Prescriptions(TherapyKind kind) {
    // Each entry is one whole prescription made of medicine and count pairs. The third, for
    // instance, asks for one blue and one orange vinyl together, two items in all.
    if (kind == TherapyKind::Music) {
        return {{{{VinylBlue, 1}}}, {{{VinylOrange, 1}}}, {{{VinylBlue, 1}, {VinylOrange, 1}}}, {{{VinylBlue, 2}}}};
    }
    // Both art entries need exactly one canvas; the paint sets make the difference, giving two or
    // three items in total.
    return {{{{PaintCanvas, 1}, {PaintSet, 1}}}, {{{PaintCanvas, 1}, {PaintSet, 2}}}};
}

/// Spins the record from "Start" to "End".
ControllerPtr RecordController() {
    // One full turn takes 1.2 s, which is 300 degrees a second. The last key is 360 degrees, the
    // same pose as 0, so the loop has no visible jump. "Platter" has to match the child's name
    // that AddMusic gives below the animated player.
    const ClipPtr spin = AnimationClip("Spin", 1.2f).Loop().Turn("Platter", {{0, kZero}, {1.2f, {0, 360, 0}}}).Share();
    return AnimatorController()
        .State("Still")
        .State("Spin", spin)
        .Transition("Still", "Spin", {.trigger = "Start", .fadeSeconds = 0})
        .Transition("Spin", "Still", {.trigger = "End", .fadeSeconds = 0.3f})
        .Share();
}

// Adds the model and switches it off at once, so that a treatment can hold a reference to it
// before it is to be seen.
GameObject& Hidden(GameObject& parent, std::string name, MeshPtr mesh, Vec3 at, Vec3 turn = {}) {
    GameObject& object = AddModel(parent, std::move(name), std::move(mesh), at, turn);
    object.SetActive(false);
    return object;
}

/// The record player, the vinyls that are put on it, and the music chair's treatment.
TreatmentSpot& AddMusic(Site& site, GameObject& object) {
    auto& music = object.AddComponent<MusicTherapyTreatment>();
    GameObject& player = AddModel(site.body, "Record player", Cached(models::RecordPlayer, kMusic), kDeviceAt);
    // The vinyls are children of the platter, so its spin carries them round. Both take the same
    // place, 0.05 above it, and would overlap if shown together.
    GameObject& platter = AddModel(player, "Platter", Cached(models::Platter), models::kPlatterAt);
    music.m_Animator = player.AddComponent<Animator>(RecordController());
    constexpr Vec3 kOnPlatter{0, 0.05f, 0};
    music.m_VinylBlue = Hidden(platter, "Blue vinyl", ItemModel(VinylBlue), kOnPlatter);
    music.m_VinylOrange = Hidden(platter, "Orange vinyl", ItemModel(VinylOrange), kOnPlatter);
    site.body.AddComponent<NavObstacle>(models::kRecordPlayerFootprint, Vec2{kDeviceAt.x, kDeviceAt.z});
    music.m_ParticalSystemLastHealh = AddEffect(player, "Notes", {0, 1.2f, 0},
                                                {.shape = Effect::Shape::Sparkle,
                                                 .colors = {kStar, kPink, kSky},
                                                 .rate = 6,
                                                 .lifetime = {1, 1.6f},
                                                 .size = {0.14f, 0.24f},
                                                 .speed = {0.4f, 0.8f},
                                                 .spread = 40});
    // The effect's length is taken from the treatment's wait at this point, so the wait must have
    // its final value by now.
    music.m_ParticalSystemLastHealh->duration = music.m_WaitForHealh;
    return music;
}

/// The easel with its pictures, the canvas, paints and palette, and the art chair's treatment.
TreatmentSpot& AddArt(Site& site, GameObject& object) {
    auto& art = object.AddComponent<ArtTherapyTreatment>();
    GameObject& easel = AddModel(site.body, "Easel", Cached(models::Easel), kDeviceAt);
    site.body.AddComponent<NavObstacle>(models::kEaselFootprint, Vec2{kDeviceAt.x, kDeviceAt.z});
    // Out of the body, so that they can finish shrinking once the treatment is off.
    GameObject& canvasPoint = site.root.AddChild("Canvas", kDeviceAt + models::kEaselBoardAt);
    // The point is kept as a position as well as a parent: the canvas and the picture both hang
    // below it.
    art.m_PaintCanvasMovePosition = canvasPoint;
    art.m_PaintCanvas = Hidden(canvasPoint, "Canvas", ItemModel(PaintCanvas), {});
    // Painted on the board's face, in front of the canvas.
    GameObject& picture = canvasPoint.AddChild("Picture", {0, 0, -0.06f});
    picture.SetActive(false);
    // The renderer gets no mesh here. Its pictures are the stage lists filled in just below.
    art.m_SpriteRender = picture.AddComponent<MeshRenderer>();
    for (int drawing = 0; drawing < models::kDrawings; ++drawing) {
        ArtTherapyTreatment::Drawing stages;
        // Stages are added in the order 0, 1, 2, so the index in m_Sprites equals the stage number
        // given to models::Picture. A different order would show the painting's progress wrongly.
        for (int stage = 0; stage < 3; ++stage) stages.m_Sprites.push_back(Cached(models::Picture, drawing, stage));
        art.m_Drawing.push_back(std::move(stages));
    }
    // Adds up the device's place, the stool's offset from it and 0.55 of height. The paint set
    // then lies another 0.1 higher, 0.65 above the stool's own position.
    const Vec3 stoolTop = kDeviceAt + models::kPaintStoolAt + Vec3{0, 0.55f, 0};
    GameObject& stool = site.root.AddChild("Paints", stoolTop);
    art.m_PaintSetMovePosition = stool;
    art.m_PaintSet = Hidden(stool, "Paint set", ItemModel(PaintSet), {0, 0.1f, 0});
    // Unlike the canvas and the paint set, the palette is not switched off here.
    art.m_PaintPallet = AddModel(stool, "Palette", Cached(models::Palette));
    art.m_ParticalSystemLastHealh = AddEffect(easel, "Colours", {0, 1.6f, -0.2f},
                                              {.shape = Effect::Shape::Sparkle,
                                               .colors = {kRed, kYellow, kBlue, kGreen},
                                               .rate = 5,
                                               .lifetime = {0.8f, 1.4f},
                                               .size = {0.12f, 0.2f},
                                               .speed = {0.3f, 0.7f},
                                               .spread = 50});
    // Through the whole painting.
    art.m_ParticalSystemLastHealh->duration = 2 * art.m_PaintingWait + art.m_WaitForHealh;
    return art;
}

}  // namespace

Fixture TherapyQueue(TherapyKind kind) {
    return [kind](Site& site) {
        // The cast gives both branches a common type, as the two managers are different classes.
        // The velmora:: prefix is needed because the plain name means the function itself in this
        // namespace.
        velmora::TherapyQueue& queue =
            kind == TherapyKind::Music
                ? static_cast<velmora::TherapyQueue&>(site.root.AddComponent<MusicTherapyManager>())
                : site.root.AddComponent<ArtTherapyManager>();
        auto& opens = site.body.AddComponent<OpensWith>();
        for (int seat = 0; seat < kQueueSeats; ++seat) {
            // Seats 0, 1 and 2 land at x = -1.5, 0 and 1.5. Subtracting 1 centres the row for
            // three seats only; another kQueueSeats needs another offset.
            const float x = kQueueSeatSpacing * static_cast<float>(seat - 1);
            AddModel(site.body, "Armchair", Cached(models::TherapyArmchair, AccentOf(kind)), {x, 0, 0});
            site.body.AddComponent<NavObstacle>(models::kArmchairFootprint, Vec2{x, 0});
            // Facing the camera, the seat to the marker's right.
            AiPatientActivitie& spot = AddSpot(site, site.root, "Seat", KindOf(kind),
                                               {x + kArmchairSeatFromMarker.x, 0, 0}, 180, {x, 2.1f, 0});
            spot.gameObject().SetActive(false);
            // The switched-off seat goes into both lists in the same pass, so OpensWith and the
            // queue cover the same seats in the same order.
            opens.objects.emplace_back(spot.gameObject());
            queue.m_WaitingPositions.emplace_back(spot);
        }
        // Three seats at 1.5 plus a margin of 0.4 make 4.9 of width.
        site.footprint = {kQueueSeatSpacing * kQueueSeats + 0.4f, 1.6f};
        site.footprintCenter = {0, -0.2f};
    };
}

Fixture TherapyChair(TherapyKind kind) {
    return [kind](Site& site) {
        // Runs for each chair built, of either kind. The builder does not depend on the kind, so a
        // repeat sets the same template again.
        SetLabelTemplate(LabelEnum::TherapyDiagnozeLabel,
                         [](GameObject& root) { BuildTimerLabel(root, ui::Sprite::Emoji("🩺")); });
        // Turned by 180 degrees, unlike the queue's armchairs, which face the camera.
        AddModel(site.body, "Armchair", Cached(models::TherapyArmchair, AccentOf(kind)), {}, {0, 180, 0});
        site.body.AddComponent<NavObstacle>(models::kArmchairFootprint);

        // The callback adds the treatment that fits the kind to the object it is handed. Its
        // return type is written out because a lambda would otherwise deduce a plain TreatmentSpot
        // and return by value instead of by reference.
        const SpotParts parts = AddTreatmentSpot(
            site, "Chair", kSeat, kHandOverPad,
            {KindOf(kind), kArmchairSeatFromMarker, 0, ItemIcon(kind == TherapyKind::Music ? VinylBlue : PaintSet)},
            &site.body, [&](GameObject& object) -> TreatmentSpot& {
                return kind == TherapyKind::Music ? AddMusic(site, object) : AddArt(site, object);
            });
        // A cast to a reference throws std::bad_cast on a mismatch, so whatever AddMusic and
        // AddArt return must also be a TherapyChairTreatment.
        auto& treatment = dynamic_cast<TherapyChairTreatment&>(parts.treatment);
        // The platter's offset is relative to the player, so the player's place is added to get a
        // point below the root. The art chair has its own two target points from AddArt.
        if (kind == TherapyKind::Music)
            parts.treatment.m_MedicineMovingPosition = site.root.AddChild("Record", kDeviceAt + models::kPlatterAt);

        // The station hides between patients; it stands inside the body, so that it works once the chair is bought.
        GameObject& object = site.body.AddChild("Station");
        object.SetTag(tags::kDiagnoze);
        // The centre is raised by half the height, 1, so that the box stands on the floor and
        // reaches up to 2.
        object.AddComponent<BoxCollider>(kServiceVolume, kServicePad + kUp * (kServiceVolume.y / 2));
        TherapyChairStation& station = kind == TherapyKind::Music
                                           ? static_cast<TherapyChairStation&>(object.AddComponent<MusicTherapy>())
                                           : object.AddComponent<ArtTherapy>();
        station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
        station.m_LabelEnum = LabelEnum::TherapyDiagnozeLabel;
        station.m_LabelPosition = object.AddChild("Label", {kServicePad.x, 2.2f, kServicePad.z});
        station.m_AiMovingPosition = object.AddChild("Doctor", kServicePad);
        GameObject& pad = object.AddChild("Pad", kServicePad);
        station.m_RugPlane = AddRug(pad, {}, {.icon = ui::Sprite::Emoji("🩺")});
        station.m_DiagnozeRug = pad;
        station.m_Collider = object.GetComponent<BoxCollider>();
        station.m_PatientActivitie = parts.spot;
        station.m_TherapyTreatment = treatment;
        auto& prescriptions = object.AddComponent<Recept>();
        prescriptions.m_PacientTreatmentRecept = Prescriptions(kind);
        station.m_Recept = prescriptions;
        // Label, doctor point and pad are children of the station, so this one scale hides them
        // too. Their offsets also shrink to nothing until the scale is restored.
        object.SetLocalScale(0);
        treatment.m_TherapyStation = station;

        site.footprint = {3.4f, 3.4f};
        site.footprintCenter = {0, 0.1f};
        site.sale = Sale{.label = kind == TherapyKind::Music ? LabelEnum::UnlockMusicTherapyBedLabel
                                                             : LabelEnum::UnlockTherapyArtLabel,
                         .padAt = kSalePad};

        Floor& floor = site.floor;
        // Takes the department's first queue. at(0) throws std::out_of_range when there is none,
        // so a department with a therapy chair must also have a therapy queue.
        floor.Wire([&floor, &station, department = site.department] {
            station.m_TherapyManager = floor.AllIn<velmora::TherapyQueue>(department).at(0);
        });
    };
}

}  // namespace velmora::content
