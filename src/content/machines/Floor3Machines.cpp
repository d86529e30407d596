/*
 * Builds the machines from static casings, named moving parts and relay components, and lists them
 * in a table. Each builder fills the rig it is given: shapes first, then a relay for the clips'
 * events, then a reaction to each ingredient, and last the working, busy and finishing clips.
 * Clips reach parts and events by name, so a string in Move, Turn or Fire must match the part or
 * event it means. An ingredient's clip can ask the machine to start; the working clip then shows,
 * hides and releases things on a fixed timeline. Floor3MachineRows ties each builder to a product,
 * a recipe and the machine's types.
 */
#include <cmath>

#include "content/audio/SoundBank.h"
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/machines/Clips.h"
#include "content/machines/MachineRig.h"
#include "content/models/MachineKit.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavArea.h"
#include "production/machines/ParticleRelays.h"
#include "production/machines/eatery/EateryMachines.h"
#include "production/machines/eatery/EateryRelays.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/pills/PrescriptionMachines.h"
#include "production/machines/pills/PrescriptionRelays.h"
#include "production/machines/therapy/TherapyMachines.h"
#include "production/machines/therapy/TherapyRelays.h"

// The third floor's machines: what each looks like, how it moves, and its row of the machine table. Each stands on
// the shared frame, fed on the left and emptied onto the tray on the right, with its trade in the middle.
namespace velmora::content {
namespace {

using namespace palette;
using models::MachineGrade;
using enum MedicineType;
using L = LabelEnum;
namespace kit = models::kit;

// Events near the end of the work are written as kWork minus something, so they follow a change of
// the clip's length, while early ones such as 0.3f stay put. A much shorter clip would make the
// two groups overlap.
constexpr float kWork = kWorkClipSeconds;
constexpr float kFinish = 0.4f;
constexpr Color kCopper = Color::Hex(0xD9824B);
constexpr Color kVinylBlack = Color::Hex(0x2A2733);
constexpr Color kCoffee = Color::Hex(0x5A3522);
constexpr Color kMilk = Color::Hex(0xF5EFC8);
constexpr Color kDough = Color::Hex(0xE8B46A);

// A kettle over a burner: the flowers and the water go in, it boils, and the brew fills the jars.
void BuildHerbKettle(MachineRig& rig) {
    const Color trade = kLavender;
    const auto frame = BasicFrame(rig, trade);
    AddModel(rig.model, "Casing",
             Model()
                 .RoundBox({1.0f, 0.3f, 0.8f}, 0.08f, Lighter(trade, 0.15f), {0, 0.27f, 0.05f})
                 .Add(kit::Badge(kit::TrimFor(MachineGrade::Basic, trade), {0, 0.27f, -0.36f}))
                 .Sides(14)
                 .Cylinder(0.34f, 0.04f, kSteel, {0, 0.44f, 0.05f})
                 .Lathe({{0.2f, 0.46f}, {0.36f, 0.55f}, {0.38f, 0.85f}, {0.3f, 1.0f}, {0.12f, 1.04f}}, kCopper,
                        {0, 0, 0.05f})
                 .Sides(6)
                 .Tube({{0.34f, 0.9f, 0.05f}, {0.52f, 0.95f, 0.05f}, {0.62f, 0.8f, 0.05f}}, 0.04f, kCopper)
                 .Build());
    // A part of its own, so that the clips can move it by name while the casing stays still. Its
    // origin is at 1.04, the height where the kettle's profile ends, so it rests on the rim.
    rig.AddPart("Lid", Model().Sides(14).Dome({0.14f, 0.08f, 0.14f}, kCopper).Sphere(0.04f, kWood, {0, 0.09f, 0}),
                {0, 1.04f, 0.05f});
    // Just past the end of the spout, whose tube stops at {0.62, 0.8, 0.05}. Moving the spout
    // means moving this too.
    rig.exitAt = {0.64f, 0.78f, 0.05f};
    rig.spawnSound = SoundBank().plop;

    auto& relay = rig.model.AddComponent<TherapyMachineAnimationEvents>();
    relay.m_MedicineMachine = rig.machine();
    // The water bottle on the column, and the brew seen through a window in the kettle.
    relay.m_BottleMeshRender = rig.AddLiquid("Bottle", Model().Sides(10).Cylinder(0.1f, 0.4f, kSky, {0, 0.2f, 0}),
                                             {-0.5f, 0.56f, 0.34f}, TherapyMachineAnimationEvents::kBottleEmpty,
                                             TherapyMachineAnimationEvents::kBottleFull, Lighter(kSky, 0.3f), kSky);
    // The glass shares the bottle's origin but is 0.015 wider and a little taller, so it encloses
    // the liquid and their surfaces do not coincide.
    rig.AddPart("BottleGlass", Model().Sides(10).Cylinder(0.115f, 0.44f, kGlass.WithAlpha(0.3f), {0, 0.22f, 0}),
                {-0.5f, 0.56f, 0.34f});
    relay.m_WaterMeshRender = rig.AddLiquid("Brew", Model().Sides(12).Cylinder(0.3f, 0.5f, kLavender, {0, 0.25f, 0}),
                                            {0, 0.5f, 0.05f}, 0, 1.5f, Lighter(kLavender, 0.3f), kPurple);
    relay.m_Water = rig.AddPart("Water", Model().Sides(12).Disc(0.3f, Color::Hex(0x6FC4F2)), {0, 0.98f, 0.05f});
    // Starts hidden, because the kettle is empty until water is tipped in. The water's clip shows
    // it and the brewing clip puts it away again for the next batch.
    relay.m_Water->SetActive(false);
    relay.m_FireParticals = Flames(rig.AddEffect("Fire", {0, 0.46f, 0.05f}));
    relay.m_SteamParticals = Steam(rig.AddEffect("Steam", {0, 1.1f, 0.05f}), kLavender);

    // One flower model serves two owners: the ingredient's reaction below and the relay's list,
    // through which the clips' flower events reach it. Both must refer to the same object, or the
    // flowers put in would not be the ones that go away.
    GameObject& flowers = rig.ShowInIntake(TherapyIngridiant1);
    relay.m_FlowerObjects = {flowers};
    rig.OnIngredient(TherapyIngridiant1, &flowers, TippedIn("Flowers in").Fire(0, "ActivatFlowerObjects"));
    // The water has no model of its own to show, hence the null. The bottle starts to drain at
    // once, the water appears and the brew starts to rise at 0.2 s, and the check that TippedIn
    // adds comes at 1.2 s, when the pouring is over.
    rig.OnIngredient(TherapyIngridiant2, nullptr,
                     TippedIn("Water in")
                         .Fire(0, "DecreaseWaterLiquid")
                         .Fire(0.2f, "ActivateWaterObject")
                         .Fire(0.2f, "IncreaseWaterPillLiquid"));

    // The order matters at the end: the brew starts to sink at 4 s, the product comes at 4.6 s,
    // the water goes at 4.7 s and the fire dies at 4.8 s. The flowers go early, at 0.3 s. The
    // lid's travel is negative, so it hops up: with 10 strokes in 5 s it is 0.04 higher at 0.2 s
    // and back at 0.5 s.
    AnimationClip working = Working("Brewing", kWork)
                                .Move("Lid", Strokes(kWork, 10, -0.04f))
                                .Fire(0, "ActivateFireParticals")
                                .Fire(0.3f, "DisableFlowerObjects")
                                .Fire(0.3f, "ResetWaterLiquid")
                                .Fire(kWork - 1, "DecreaseLiquidPillWater")
                                .Fire(kWork - 0.4f, "SpawnMedicine")
                                .Fire(kWork - 0.3f, "DisableWaterObject")
                                .Fire(kWork - 0.2f, "DiActicateFireParticals");
    // The same lid motion at half the height. It starts and ends at rest, so the clip can be
    // repeated without a jump.
    AnimationClip busy = Working("Simmering", 1).Move("Lid", Strokes(1, 2, -0.02f));
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Off the boil", kFinish));
}

// A record press: the raw disc goes on the turntable, the platen presses it under cooling water.
void BuildRecordPress(MachineRig& rig) {
    const Color trade = kNavy;
    BasicFrame(rig, Lighter(trade, 0.3f));
    AddModel(rig.model, "Casing",
             Model()
                 .RoundBox({1.1f, 0.45f, 0.9f}, 0.08f, Lighter(trade, 0.35f), {0, 0.34f, 0.05f})
                 .Sides(18)
                 .Cylinder(0.36f, 0.05f, kSilver, {0, 0.6f, 0})
                 .Lathe({{0.38f, 0.56f}, {0.42f, 0.58f}, {0.42f, 0.72f}}, kGlass.WithAlpha(0.35f))
                 .Box({0.12f, 0.9f, 0.12f}, kSteel, {0.45f, 0.9f, 0.3f})
                 .Box({0.12f, 0.9f, 0.12f}, kSteel, {-0.45f, 0.9f, 0.3f})
                 .Box({1.02f, 0.12f, 0.2f}, Lighter(trade, 0.35f), {0, 1.38f, 0.3f})
                 .Rect({0.5f, 0.22f}, kScreen, {0, 0.34f, -0.402f}, kToCamera)
                 .Build());
    rig.AddPart("Turntable", Model().Sides(18).Cylinder(0.3f, 0.03f, kVinylBlack).Disc(0.1f, kRed, {0, 0.031f, 0}),
                {0, 0.64f, 0});
    // The plate hangs 0.54 below the part's origin, so it rests at 0.80. The 0.1 stroke in the
    // pressing clip brings it to 0.70, just above the puck at 0.68; a longer stroke would push it
    // through.
    rig.AddPart(
        "Platen",
        Model().Sides(16).Cylinder(0.05f, 0.5f, kSteel, {0, -0.25f, 0}).Cylinder(0.32f, 0.08f, kSilver, {0, -0.54f, 0}),
        {0, 1.34f, 0});
    rig.exitAt = {0.45f, 0.85f, 0};
    rig.spawnSound = SoundBank().clink;

    auto& relay = rig.model.AddComponent<VinylMachineAnimationEvents>();
    relay.m_VinylMachine = rig.machine();
    relay.m_VinylIngridiant = rig.AddPart("Puck", Model().Sides(14).Cylinder(0.16f, 0.06f, kVinylBlack), {0, 0.68f, 0});
    relay.m_VinylIngridiant->SetActive(false);
    // Placed at the relay's own lower water level, so the disc starts where the relay counts from.
    // It is as wide as the glass ring around the turntable allows: 0.41 within 0.42.
    relay.m_WaterObject = rig.AddPart("Water", Model().Sides(18).Disc(0.41f, Color::Hex(0x6FC4F2).WithAlpha(0.6f)),
                                      {0, VinylMachineAnimationEvents::kWaterDown, 0});
    relay.m_WaterObject->SetActive(false);
    rig.OnIngredient(VinylIngridiant1, nullptr, TippedIn("Pellets in").Fire(0.3f, "ActivateVinylIngridiant"));
    rig.OnIngredient(VinylIngridiant2, nullptr, TippedIn("Label in"));

    // Strokes and products keep step because both use kOneByOne. The platen is down at 0.5, 1.75,
    // 3 and 4.25 s, and the products follow at 0.8, 2.03, 3.27 and 4.5 s. The puck is hidden at
    // 4.7 s, after the last of them, and the water is turned off at 4.4 s.
    AnimationClip working = HandingOut("Pressing")
                                .Move("Platen", Strokes(kWork, kOneByOne, 0.1f))
                                .Turn("Turntable", Spin(kWork, {0, 4 * 360, 0}))
                                .Fire(0.2f, "ActivateWater")
                                .Fire(kWork - 0.6f, "DiActivateWater")
                                .Fire(kWork - 0.3f, "DiActivateVinylIngridiant");
    // A full turn in 2 s ends facing as it began, so the clip can be repeated without a jump. It
    // is slower than the pressing clip, which makes four turns in 5 s.
    AnimationClip busy = AnimationClip("Spinning", 2).Turn("Turntable", Spin(2, {0, 360, 0}));
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Lifting", kFinish));
}

// A mixing deck with three platters: a plain record on each, cut to colour while they spin.
void BuildRecordCutter(MachineRig& rig, Color tint) {
    BasicFrame(rig, tint, 0.9f);
    AddModel(rig.model, "Deck",
             Model()
                 .RoundBox({1.25f, 0.5f, 0.95f}, 0.08f, kVinylBlack, {0, 0.37f, 0.02f})
                 .Box({1.27f, 0.05f, 0.97f}, tint, {0, 0.6f, 0.02f})
                 .Rect({0.32f, 0.14f}, kScreen, {0, 0.37f, -0.462f}, kToCamera)
                 .Sides(8)
                 .Cylinder(0.04f, 0.05f, tint, {-0.3f, 0.64f, -0.38f})
                 .Cylinder(0.04f, 0.05f, tint, {0.3f, 0.64f, -0.38f})
                 .Build());
    // There are three places because both rows that use this builder ask for three records. The
    // loop below, this array and the recipe's amount must change together.
    const Vec3 platters[] = {{-0.38f, 0.63f, 0.1f}, {0.38f, 0.63f, 0.1f}, {0, 0.63f, -0.15f}};
    auto& relay = rig.model.AddComponent<VinylElectronicMachineAnimationEvents>();
    relay.m_VinylElectronicMachine = rig.machine();
    // The clips are made before the platters, since each turn of the loop adds its own platter's
    // motion to the working clip.
    AnimationClip working = HandingOut("Cutting");
    AnimationClip busy("Waiting", 1);
    for (int platter = 0; platter < 3; ++platter) {
        const std::string name = "Platter" + std::to_string(platter + 1);
        GameObject& disc =
            rig.AddPart(name, Model().Sides(18).Cylinder(0.2f, 0.03f, kSilver).Disc(0.05f, tint, {0, 0.031f, 0}),
                        platters[platter]);
        // A child of the platter, so it turns with it and needs no motion of its own. It lies 0.05
        // above the platter's origin, clear of the tinted label at 0.031.
        GameObject& record = AddModel(disc, "Record", ItemModel(Vinyl), {0, 0.05f, 0}, kToForward);
        record.SetActive(false);
        relay.m_VinylObjects.push_back(record);
        // The same ingredient kind is given once for each platter, each time with another record,
        // so three delivered records have three models to show.
        rig.OnIngredient(Vinyl, &record);
        // The middle index turns the other way: platters 0 and 2 make three turns forwards and
        // platter 1 three turns backwards. Whole turns bring them back to their starting angle.
        working.Turn(name, Spin(kWork, {0, (platter % 2 ? -3.0f : 3.0f) * 360, 0}));
    }
    // At 4.8 s, after the last product at 4.5 s, so the plain records stay in view while the
    // coloured ones are still coming out.
    working.Fire(kWork - 0.2f, "DiActivateVinylObjects");
    rig.exitAt = {0.6f, 0.8f, 0};
    rig.spawnSound = SoundBank().clink;
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Stopping", kFinish));
}

// A saw bench: the logs are cut on a spinning blade and packed with the tubes into paint boxes.
void BuildPaintBench(MachineRig& rig) {
    const Color trade = kOrange;
    BasicFrame(rig, trade);
    AddModel(rig.model, "Bench",
             Model()
                 .RoundBox({1.15f, 0.5f, 0.85f}, 0.06f, kWood, {0, 0.37f, 0.05f})
                 .Box({1.2f, 0.05f, 0.9f}, Lighter(trade, 0.2f), {0, 0.64f, 0.05f})
                 .Box({0.06f, 0.36f, 0.5f}, kSteel, {0, 0.82f, 0.3f})
                 .Rect({0.3f, 0.16f}, kYellow, {0, 0.37f, -0.382f}, kToCamera)
                 .Build());
    // The origin is the blade's axle, so turning the part spins it in place. With a radius of 0.26
    // around a height of 0.82 it reaches down to 0.56, under the bench top at about 0.66, and
    // looks sunk into the bench.
    rig.AddPart(
        "Blade",
        Model().Sides(16).Cylinder(0.26f, 0.02f, kSilver, {}, kToRight).Disc(0.05f, kRed, {0.012f, 0, 0}, kToRight),
        {0, 0.82f, 0});
    rig.AddPart("Brush",
                Model()
                    .Sides(6)
                    .Rod({0, 0, 0}, {0, 0.4f, 0}, 0.025f, kWood)
                    .Cone(0.04f, 0.01f, 0.08f, kRed, {0, -0.04f, 0}, {180, 0, 0}),
                {0.35f, 0.74f, -0.15f});
    rig.exitAt = {0.5f, 0.8f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<PaintSetMachineAnimationEvent>();
    relay.m_PaintSetMachine = rig.machine();
    // The logs appear on the bench beside the blade, not in the intake as the tubes do. The
    // reaction below therefore gets no model, and its clip shows them through the relay at once.
    GameObject& logs = rig.AddHidden("Logs on the bench", ItemModel(PaintSetIngridiant1), {-0.3f, 0.7f, 0});
    relay.m_Logs = {logs};
    rig.OnIngredient(PaintSetIngridiant1, nullptr, TippedIn("Logs in").Fire(0, "ActivateLogs"));
    rig.OnIngredient(PaintSetIngridiant2, &rig.ShowInIntake(PaintSetIngridiant2), TippedIn("Tubes in"));

    // The blade faces right, so it has to turn about x: twelve turns in 5 s. The logs go at 4.7 s,
    // after the last product at 4.5 s, so that the saw does not hand out boxes from an empty
    // bench.
    AnimationClip working = HandingOut("Sawing")
                                .Turn("Blade", Spin(kWork, {12 * 360, 0, 0}))
                                .Move("Brush", Strokes(kWork, 8, 0.1f))
                                .Fire(kWork - 0.3f, "DiActivateLogs");
    // One whole turn in a second, against 2.4 a second at work, and it ends at the angle it began
    // with.
    AnimationClip busy = AnimationClip("Idling", 1).Turn("Blade", Spin(1, {360, 0, 0}));
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Stopping", kFinish));
}

// A stretching frame: the slats are pinned, the cloth rolls over them, and a brush paints each canvas.
void BuildCanvasFrame(MachineRig& rig) {
    const Color trade = kPink;
    BasicFrame(rig, trade);
    AddModel(rig.model, "Easel",
             Model()
                 .RoundBox({1.1f, 0.35f, 0.8f}, 0.06f, Lighter(trade, 0.15f), {0, 0.3f, 0.05f})
                 .Rod({-0.45f, 0.45f, 0.3f}, {-0.3f, 1.55f, 0.2f}, 0.04f, kWood)
                 .Rod({0.45f, 0.45f, 0.3f}, {0.3f, 1.55f, 0.2f}, 0.04f, kWood)
                 .Box({0.8f, 0.06f, 0.1f}, kWood, {0, 0.7f, 0.18f})
                 .Box({0.7f, 0.55f, 0.03f}, kWhite, {0, 1.0f, 0.2f}, {-6, 0, 0})
                 .Build());
    // Starts at 1.3, just above the canvas, whose upper edge is at about 1.27. The stretching clip
    // takes it down by 0.4 to 0.9 and back, once for each product.
    rig.AddPart("Roller", Model().Sides(12).Cylinder(0.06f, 0.72f, kCream, {}, kToRight), {0, 1.3f, 0.16f});
    rig.AddPart("Brush", Model().Sides(6).Rod({0, 0, 0}, {0.1f, 0.35f, -0.05f}, 0.02f, kWood).Sphere(0.04f, kBlue),
                {-0.2f, 0.9f, 0.05f});
    rig.exitAt = {0.5f, 0.9f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<PaintCanvasMachineAnimationEvents>();
    relay.m_PaintCanvasSetMachine = rig.machine();
    GameObject& slats = rig.ShowInIntake(PaintCanvasIngridiant1);
    GameObject& cloth = rig.AddHidden("Cloth on the frame", ItemModel(PaintCanvasIngridiant2), {0, 0.55f, -0.1f});
    // Slats and cloth are kept in one list so that a single event clears both at 4.8 s. They are
    // shown one by one, each when its own ingredient arrives.
    relay.m_IngridiantObjects = {slats, cloth};
    rig.OnIngredient(PaintCanvasIngridiant1, &slats);
    rig.OnIngredient(PaintCanvasIngridiant2, &cloth);

    // Written by hand because Strokes moves along y, while the brush has to go sideways. Odd
    // passes end at 0.4 and even ones at 0, each taking 0.625 s. The number of passes must be
    // even, or the brush would end the clip away from its resting place.
    std::vector<AnimationKey> stroke{{0, kZero}};
    for (int pass = 1; pass <= 8; ++pass)
        stroke.push_back({kWork * static_cast<float>(pass) / 8.0f, {pass % 2 ? 0.4f : 0, 0, 0}});
    AnimationClip working = HandingOut("Stretching")
                                .Move("Roller", Strokes(kWork, kOneByOne, 0.4f))
                                .Move("Brush", stroke)
                                .Fire(kWork - 0.2f, "DisableIngridiantObjects");
    rig.SetWorkingClips(std::move(working), AnimationClip("Drying", 1), AnimationClip("Done", kFinish));
}

// A printer: paper and ink go in, ink mixes in the window, and the head runs along printing each sheet.
void BuildPrinter(MachineRig& rig) {
    const Color trade = kBlue;
    BasicFrame(rig, trade, 1.0f);
    AddModel(rig.model, "Printer",
             Model()
                 .RoundBox({1.15f, 0.6f, 0.85f}, 0.08f, kWhite, {0, 0.42f, 0.05f})
                 .Box({1.17f, 0.06f, 0.87f}, trade, {0, 0.7f, 0.05f})
                 .Box({0.7f, 0.04f, 0.2f}, kSlate, {0, 0.74f, -0.2f})
                 .Rect({0.6f, 0.3f}, kWhite, {0, 0.8f, 0.2f}, {-60, 0, 0})
                 .Build());
    rig.AddPart("Head",
                Model().RoundBox({0.16f, 0.1f, 0.16f}, 0.03f, trade).Box({0.1f, 0.03f, 0.1f}, kInk, {0, -0.06f, 0}),
                {-0.3f, 0.82f, -0.2f});
    rig.exitAt = {0.5f, 0.78f, -0.2f};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<PrescriptionMachineAnimationEvents>();
    // Here the machine is given the relay, where the kettle's relay is given the machine. The
    // reference cast throws std::bad_cast if this builder is paired with another machine type, so
    // the table must keep it with PrescriptionMachineManager.
    dynamic_cast<PrescriptionMachineManager&>(rig.machine()).m_AnimationEvents = relay;
    const Model tank = Model().Sides(10).Cylinder(0.08f, 0.3f, kWhite, {0, 0.15f, 0});
    const Model glass = Model().Sides(10).Cylinder(0.095f, 0.32f, kGlass.WithAlpha(0.3f), {0, 0.16f, 0});
    relay.m_Ingridiant1MeshRender = rig.AddLiquid("Paper tank", tank, {-0.4f, 0.72f, 0.3f}, -0.4f, 0.4f, kWhite, kSky);
    relay.m_Ingridiant2MeshRender = rig.AddLiquid("Ink tank", tank, {-0.18f, 0.72f, 0.3f}, -0.4f, 0.4f, kSlate, kInk);
    relay.m_SyrupWaterMeshRender = rig.AddLiquid("Mix", Model().Sides(12).Cylinder(0.13f, 0.3f, kBlue, {0, 0.15f, 0}),
                                                 {0.3f, 0.72f, 0.3f}, -0.4f, 0.4f, Lighter(kBlue, 0.3f), kBlue);
    // One part holds the glass for both tanks. Its offsets of -0.4 and -0.18 repeat the tanks' x
    // positions above, so a tank that moves must take its offset here with it.
    rig.AddPart("Glass", Model().Add(glass, {-0.4f, 0, 0}).Add(glass, {-0.18f, 0, 0}), {0, 0.72f, 0.3f});
    rig.OnIngredient(PrescriptionIngridiant1, &rig.ShowInIntake(PrescriptionIngridiant1));
    rig.OnIngredient(PrescriptionIngrdiant2, nullptr);

    // Six passes of 0.83 s each. The head rests at x = -0.3 and odd passes carry it 0.6 to the
    // right, to 0.3; the even count brings it home by the end.
    std::vector<AnimationKey> run{{0, kZero}};
    for (int pass = 1; pass <= 6; ++pass)
        run.push_back({kWork * static_cast<float>(pass) / 6.0f, {pass % 2 ? 0.6f : 0, 0, 0}});
    // Made with Working and not HandingOut, so the clip itself asks for no product. Besides the
    // hum at its start it holds nothing but the head's run.
    AnimationClip working = Working("Printing", kWork).Move("Head", run);
    rig.SetWorkingClips(std::move(working), AnimationClip("Ready", 1), AnimationClip("Done", kFinish));
}

// A stamping press with doors: the prescription goes in, the doors shut, and it is stamped in its colour.
void BuildStamp(MachineRig& rig, Color ink) {
    BasicFrame(rig, ink, 1.0f);
    AddModel(rig.model, "Press",
             Model()
                 .RoundBox({1.1f, 0.4f, 0.85f}, 0.08f, Lighter(ink, 0.25f), {0, 0.32f, 0.05f})
                 .Box({0.1f, 0.9f, 0.1f}, kSteel, {0, 0.95f, 0.38f})
                 .Box({0.5f, 0.1f, 0.5f}, kSteel, {0, 1.38f, 0.2f})
                 .Box({0.6f, 0.03f, 0.5f}, kSilver, {0, 0.53f, 0})
                 .Build());
    // The head hangs 0.45 below the origin, so its centre rests at 0.88. The stamping stroke of
    // 0.3 takes it to 0.58, down onto the sheet at 0.56. Changing the sheet's height or the stroke
    // alone would leave a gap or push the head through.
    rig.AddPart("Stamp",
                Model()
                    .Sides(8)
                    .Cylinder(0.04f, 0.4f, kSteel, {0, -0.2f, 0})
                    .RoundBox({0.26f, 0.1f, 0.2f}, 0.03f, ink, {0, -0.45f, 0}),
                {0, 1.33f, 0.05f});
    GameObject& doors = rig.AddPart("Doors",
                                    Model()
                                        .Box({0.62f, 0.5f, 0.03f}, kGlass.WithAlpha(0.45f), {0, 0.25f, 0})
                                        .Box({0.64f, 0.04f, 0.04f}, ink, {0, 0.5f, 0}),
                                    {0, 0.55f, -0.3f});
    rig.exitAt = {0.45f, 0.75f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<PrescriptionUpgradeMachineAnimationEvents>();
    // Relay and machine are linked both ways, and both lines are needed. The cast ties this
    // builder to PrescritionUpgradeMachine and throws std::bad_cast for another type.
    relay.m_Machine = rig.machine();
    dynamic_cast<PrescritionUpgradeMachine&>(rig.machine()).m_AnimationEvents = relay;
    relay.m_Doors = doors;
    relay.m_Ingridiant1MeshRender = rig.AddLiquid("Ink", Model().Sides(10).Cylinder(0.09f, 0.3f, ink, {0, 0.15f, 0}),
                                                  {-0.4f, 0.52f, 0.3f}, -0.4f, 0.4f, Lighter(ink, 0.3f), ink);
    GameObject& sheet = rig.AddHidden("Prescription inside", ItemModel(Prescription), {0, 0.56f, 0}, {-80, 0, 0});
    relay.m_PrecriptionMedicine = sheet;
    // The sheet's clip asks with its own event name in place of TippedIn's default. The doors are
    // told to close at 0.2 s and the question comes at 1.2 s, so they have a second to shut first.
    rig.OnIngredient(Prescription, &sheet, TippedIn("Sheet in", "ActivateMedicineSpawn").Fire(0.2f, "CloseDoors"));
    // The colour is taken from the end of the recipe, so one builder serves both stamps: the blue
    // row gives PrescriptionBlueIngridiant. The row must list the prescription first and the
    // colour last. The other way round, this would pick the prescription again and the colour
    // would get no reaction.
    const MedicineType colour = rig.row.recipe.back().kind;
    rig.OnIngredient(colour, &rig.ShowInIntake(colour));

    // CloseDoors is fired here as well as in the sheet's clip, so that the work starts with the
    // doors shut whichever ingredient came last. The five strokes take a second each, and the
    // sheet is hidden at 4.7 s, after the last one has landed at 4.4 s.
    AnimationClip working = Working("Stamping", kWork)
                                .Move("Stamp", Strokes(kWork, 5, 0.3f))
                                .Fire(0, "CloseDoors")
                                .Fire(kWork - 0.3f, "DisablePrecriptionMedicine");
    rig.SetWorkingClips(std::move(working), AnimationClip("Ready", 1), AnimationClip("Opening", kFinish));
}

// An oven: the ingredients go into a vat of syrup over a fire, and a tray of pills bakes behind the window.
void BuildPillOven(MachineRig& rig) {
    const Color trade = kNavy;
    BasicFrame(rig, Lighter(trade, 0.25f), 1.15f);
    AddModel(rig.model, "Oven",
             Model()
                 .RoundBox({1.15f, 0.95f, 0.85f}, 0.1f, Lighter(trade, 0.3f), {0, 0.6f, 0.05f})
                 .RoundRect({0.62f, 0.4f}, 0.08f, kInk, {0, 0.55f, -0.382f}, kToCamera)
                 .Sides(8)
                 .Cylinder(0.09f, 0.5f, kSteel, {0.35f, 1.3f, 0.25f})
                 .Extrude(StarOutline(0.09f), 0.02f, kYellow, {-0.35f, 0.92f, -0.39f}, kToForward)
                 .Build());
    // The paddle hangs 0.3 below the origin on a straight rod along y, so turning the part about y
    // stirs in place.
    rig.AddPart("Mixer",
                Model()
                    .Sides(6)
                    .Rod({0, 0, 0}, {0, -0.3f, 0}, 0.02f, kSilver)
                    .Box({0.22f, 0.04f, 0.04f}, kSilver, {0, -0.3f, 0}),
                {-0.15f, 1.3f, 0.1f});
    rig.exitAt = {0.55f, 0.7f, -0.1f};
    rig.spawnSound = SoundBank().clink;

    auto& relay = rig.model.AddComponent<SleepingPillMachineAnimationEvents>();
    relay.m_Machine = rig.machine();
    GameObject& tray =
        AddModel(rig.model, "Pill tray", Model().Box({0.5f, 0.03f, 0.3f}, kSilver).Build(), {0, 0.5f, -0.3f});
    // The pills are children of the tray, so hiding or showing the tray does the same for the four
    // of them. They sit at x = -0.18, -0.06, 0.06 and 0.18, evenly about the middle of a tray that
    // is 0.5 wide.
    for (int pill = 0; pill < 4; ++pill) {
        AddModel(tray, "Pill", Shrunk(SleepingPill, 0.4f), {-0.18f + 0.12f * static_cast<float>(pill), 0.04f, 0});
    }
    tray.SetActive(false);
    relay.m_PillHolder = tray;
    // The syrup's level is reckoned from the vat's rim.
    GameObject& vat = rig.model.AddChild("Vat", {-0.15f, 1.2f, 0.1f});
    // A child of the vat, so that the relay's level constant is a height below or above the vat
    // and not the machine's floor. Hung on the model directly, the same number would put the syrup
    // in another place.
    relay.m_PillWater = AddModel(vat, "Syrup", Model().Sides(12).Disc(0.2f, kMilk).Build(),
                                 {0, SleepingPillMachineAnimationEvents::kPillWaterDown, 0});
    relay.m_PillWater->SetActive(false);
    relay.m_FireParticalSystems = {Flames(rig.AddEffect("Fire", {0, 0.3f, -0.2f}))};
    rig.OnIngredient(SleepingPillIngridiant1, nullptr, TippedIn("Herbs in", "SpawnMedicineCheck"));
    rig.OnIngredient(SleepingPillIngridiant2, nullptr, TippedIn("Milk in", "SpawnMedicineCheck"));

    // Syrup first, then pills: the vat fills from 0.3 s, the tray appears behind the window at 1 s
    // and the syrup goes at 2.5 s. The product comes at 4.6 s, and the tray stays until 4.9 s so
    // that the pills do not vanish before it is out.
    AnimationClip working = Working("Baking", kWork)
                                .Turn("Mixer", Spin(kWork, {0, 6 * 360, 0}))
                                .Fire(0, "ActivateFire")
                                .Fire(0.3f, "ActivatePillWater")
                                .Fire(1, "ActivatePillHolder")
                                .Fire(2.5f, "DiActivatePillWater")
                                .Fire(kWork - 0.4f, "SpawnMedicine")
                                .Fire(kWork - 0.2f, "DiActivateFire")
                                .Fire(kWork - 0.1f, "DiActivatePillHolder");
    rig.SetWorkingClips(std::move(working), AnimationClip("Cooling", 1), AnimationClip("Done", kFinish));
}

// A coating drum behind doors: the pill and its coat go in, the drum tumbles them.
void BuildCoater(MachineRig& rig, Color coat) {
    BasicFrame(rig, coat, 1.0f);
    AddModel(rig.model, "Coater",
             Model()
                 .RoundBox({1.1f, 0.35f, 0.85f}, 0.08f, Lighter(coat, 0.25f), {0, 0.3f, 0.05f})
                 .Box({0.1f, 0.7f, 0.5f}, kSteel, {-0.45f, 0.8f, 0.1f})
                 .Box({0.1f, 0.7f, 0.5f}, kSteel, {0.45f, 0.8f, 0.1f})
                 .Build());
    // The drum lies on its side, with its axis along x, which is why the tumbling clip turns it
    // about x. The part's origin is on that axis, so the drum does not wobble.
    rig.AddPart("Drum",
                Model()
                    .Sides(10)
                    .Cylinder(0.3f, 0.75f, Lighter(coat, 0.4f), {}, kToRight)
                    .Torus(0.3f, 0.03f, coat, {}, {0, 0, 90}),
                {0, 0.9f, 0.1f});
    GameObject& doors = rig.AddPart("Doors",
                                    Model()
                                        .Box({0.8f, 0.6f, 0.03f}, kGlass.WithAlpha(0.4f), {0, 0.3f, 0})
                                        .Box({0.82f, 0.04f, 0.04f}, coat, {0, 0.6f, 0}),
                                    {0, 0.5f, -0.28f});
    rig.exitAt = {0.5f, 0.72f, -0.1f};
    rig.spawnSound = SoundBank().clink;

    auto& relay = rig.model.AddComponent<SleepingUpgradePillMachineAnimationEvents>();
    relay.m_SleepingPillUpgradeMachine = rig.machine();
    relay.m_Doors = doors;
    // Pill and coat are treated alike, and the loop reads them from the row, so the green and the
    // yellow coater share this code. Each ingredient's clip tells the doors to close at 0.2 s and
    // asks the machine to start at 1.2 s, so their order of arrival does not matter here.
    for (const MachineSpec::Ingredient& entry : rig.row.recipe) {
        rig.OnIngredient(entry.kind, &rig.ShowInIntake(entry.kind),
                         TippedIn("In", "ActivateMachineWorking").Fire(0.2f, "CloseDoors"));
    }
    AnimationClip working = Working("Tumbling", kWork).Turn("Drum", Spin(kWork, {6 * 360, 0, 0}));
    // The doors are told to open at the start of the finishing clip, not during the work, so the
    // drum tumbles for its full 5 s behind closed doors.
    AnimationClip finish = AnimationClip("Opening", kFinish).Fire(0, "OpenDoors");
    rig.SetWorkingClips(std::move(working), AnimationClip("Ready", 1), std::move(finish));
}

// An espresso machine: the beans go into the grinder on top, and a cup is poured under the spout for each event.
void BuildEspresso(MachineRig& rig) {
    const Color trade = kCoffee;
    BasicFrame(rig, Lighter(trade, 0.3f), 1.1f);
    AddModel(rig.model, "Espresso",
             Model()
                 .RoundBox({1.1f, 0.9f, 0.8f}, 0.1f, kSilver, {0, 0.57f, 0.1f})
                 .Box({1.12f, 0.1f, 0.82f}, Lighter(trade, 0.3f), {0, 1.0f, 0.1f})
                 .Box({0.5f, 0.06f, 0.3f}, kSteel, {0, 0.2f, -0.35f})
                 .Sides(10)
                 .Cylinder(0.06f, 0.12f, kSteel, {0, 0.7f, -0.32f})
                 .Sides(12)
                 .Lathe({{0.05f, 1.05f}, {0.18f, 1.15f}, {0.2f, 1.45f}}, kGlass.WithAlpha(0.5f), {-0.3f, 0, 0.2f})
                 .Disc(0.1f, kWhite, {0.3f, 0.8f, -0.31f}, kToCamera)
                 .Build());
    // The box is raised by half its length, so its lower end is at the origin and the needle
    // swings about the dial's centre. It stands 0.01 in front of the dial to stay visible.
    rig.AddPart("Needle", Model().Box({0.015f, 0.08f, 0.01f}, kRed, {0, 0.04f, 0}), {0.3f, 0.8f, -0.32f});
    GameObject& beans =
        rig.AddHidden("Beans", Model().Sides(12).Cone(0.17f, 0.04f, 0.2f, trade).Build(), {-0.3f, 1.1f, 0.2f});
    rig.OnIngredient(CoffeBeansIngridiant, &beans);
    rig.exitAt = {0, 0.3f, -0.35f};
    rig.spawnSound = SoundBank().plop;

    auto& relay = rig.model.AddComponent<CoffeMachineAnimationEvents>();
    relay.m_CoffeMachine = rig.machine();
    ParticleSystem& steam = Steam(rig.AddEffect("Steam", {0, 0.65f, -0.4f}), kWhite);
    // The steam has a component of its own, separate from the relay that deals with the coffee.
    // The working clip's two particle events are meant for it.
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {steam};
    // Two equal keys hold the needle at -70 degrees from 1 s to 4.5 s, the moment of the last cup,
    // and it falls back in the final half second. Without the second key it would drift back
    // through the whole work. The steam stops a little later, at 4.7 s.
    AnimationClip working =
        HandingOut("Brewing")
            .Turn("Needle", {{0, kZero}, {1, {0, 0, -70}}, {kWork - 0.5f, {0, 0, -70}}, {kWork, kZero}})
            .Fire(0, "ActivateParticals")
            .Fire(kWork - 0.3f, "DisableParticalSystem");
    rig.SetWorkingClips(std::move(working), AnimationClip("Warm", 1), AnimationClip("Done", kFinish));
}

// A fryer: the dough drops into the oil, a wheel turns the rings through it and under the icing, and the donuts go
// out onto the tray of their recipe: chocolate on the right, strawberry on the side table.
void BuildFryer(MachineRig& rig) {
    constexpr Color kOil = Color::Hex(0xE8B43C);
    constexpr Color kChocolate = Color::Hex(0x6B3E26);
    constexpr Color kStrawberry = Color::Hex(0xF26D8F);
    const Color trade = kPeach;
    BasicFrame(rig, trade);
    // Adds the strawberry recipe to a machine whose table row lists just the chocolate one. The
    // fryer it returns is used below for the donut models and the relay, in place of
    // rig.machine().
    TwoRecipeMachine& fryer = AddSideRecipe(rig, DonutStrawberry, DonutStrawberryIngridiant,
                                            L::DonutStrawberryMachineReceptLabel, trade, kStrawberry);

    AddModel(rig.model, "Fryer",
             Model()
                 .RoundBox({1.15f, 0.55f, 0.85f}, 0.08f, kSilver, {0, 0.4f, 0.05f})
                 .Box({1.17f, 0.06f, 0.87f}, Lighter(trade, 0.1f), {0, 0.68f, 0.05f})
                 .RoundRect({0.9f, 0.55f}, 0.1f, Darker(kOil, 0.1f), {0, 0.712f, 0.05f})
                 .Box({0.08f, 0.7f, 0.08f}, kSteel, {0, 1.05f, 0.4f})
                 .Cone(0.12f, 0.03f, 0.2f, kWhite, {0, 1.3f, 0.1f}, {180, 0, 0})
                 .Build());
    Model wheel;
    wheel.Sides(16).Torus(0.3f, 0.02f, kSteel, {}, kToRight);
    // Six rings stand 60 degrees apart on a circle of radius 0.3 in the y-z plane, the plane in
    // which the wheel turns about x. Ring 1, for example, is at y = 0.15 and z = 0.26. They belong
    // to the wheel's own mesh, so one motion carries them round.
    for (int spoke = 0; spoke < 6; ++spoke) {
        const float angle = glm::radians(60.0f * static_cast<float>(spoke));
        wheel.Sides(10).Torus(0.07f, 0.035f, kDough, {0, 0.3f * std::cos(angle), 0.3f * std::sin(angle)}, kToRight);
    }
    // The centre is 0.78 high and the oil's surface 0.712, so with a radius of 0.3 the lower rings
    // dip under the oil while the upper ones come out of it.
    rig.AddPart("Wheel", wheel, {0, 0.78f, 0.05f});
    rig.exitAt = {0.5f, 0.85f, 0};
    rig.spawnSound = SoundBank().plop;

    auto& relay = rig.model.AddComponent<DonutMachineAnimationEvents>();
    relay.m_DonutMachine = fryer;
    // Both donuts are made for the same spot and start hidden, one for each recipe. The icing ring
    // is thinner than the dough and 0.02 higher, so it covers the top and leaves the dough visible
    // below.
    const auto iced = [&](const char* name, Color icing) -> GameObject& {
        GameObject& donut = rig.AddHidden(
            name, Model().Sides(14).Torus(0.12f, 0.06f, kDough).Torus(0.12f, 0.05f, icing, {0, 0.02f, 0}).Build(),
            {-0.25f, 0.76f, -0.15f});
        return donut;
    };
    // The first list holds the donut of the table row's recipe and the second that of the side
    // recipe. The order must stay in step with the two recipes, or a donut would show the wrong
    // icing.
    fryer.m_FirstModels = {iced("Chocolate donut", kChocolate)};
    fryer.m_SecondModels = {iced("Strawberry donut", kStrawberry)};
    ParticleSystem& icing = Droplets(rig.AddEffect("Icing", {0, 1.2f, 0.1f}), kStrawberry);
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {icing};

    // The products are asked for under the name SpawnDonut, not HandingOut's default. The model is
    // shown at 0.2 s, before the first product at 0.8 s, and hidden at 4.8 s, after the last at
    // 4.5 s. The icing runs from 0.5 s to 4.5 s.
    AnimationClip working = HandingOut("Frying", "SpawnDonut")
                                .Turn("Wheel", Spin(kWork, {3 * 360, 0, 0}))
                                .Fire(0.2f, "ActivateObjects")
                                .Fire(0.5f, "ActivateParticals")
                                .Fire(kWork - 0.5f, "DisableParticalSystem")
                                .Fire(kWork - 0.2f, "DiActivateObjects");
    AnimationClip busy = AnimationClip("Bubbling", 2).Turn("Wheel", Spin(2, {90, 0, 0}));
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Done", kFinish));
}

}  // namespace

// Builds the table afresh on each call and returns it by value. Some products are ingredients
// further down: three Vinyl go into each coloured record, a Prescription into either stamp and a
// SleepingPill into either coater. Where Builds gets a colour after the builder, that colour is
// what tells two rows with the same builder apart.
std::vector<MachineSpec> Floor3MachineRows() {
    // A row sets its batch to kOneByOne exactly where its builder uses HandingOut, which fires
    // that many product events. The other rows leave the field at its default. A builder that
    // changes from one kind of clip to the other needs its row changed too, or the number of
    // events and the batch would differ.
    return {
        {
            .product = TherapyMedicine,
            .recipe = {{TherapyIngridiant1}, {TherapyIngridiant2}},
            .recipeLabel = L::TherapyMachineReceptLabel,
            .saleLabel = L::UnlockTherapyMedicineMachineLabel,
            .build = Builds<TherapyMedicineMachine, PillMachineMedicineSpawn>(BuildHerbKettle),
        },
        {
            .product = Vinyl,
            .recipe = {{VinylIngridiant1}, {VinylIngridiant2}},
            .recipeLabel = L::VinylMachineReceptLabel,
            .saleLabel = L::UnlockVinylMachineLabel,
            .build = Builds<VinylMachine, OPerationToolsMachineMedicineSpawn>(BuildRecordPress),
            .batch = kOneByOne,
        },
        {
            .product = VinylBlue,
            .recipe = {{Vinyl, 3}},
            .recipeLabel = L::VinylElectronicMachineReceptLabel,
            .saleLabel = L::UnlockVinylBlueMachineLabel,
            .build = Builds<VinylElectronicMachine, OPerationToolsMachineMedicineSpawn>(BuildRecordCutter, kBlue),
            .batch = kOneByOne,
        },
        {
            .product = VinylOrange,
            .recipe = {{Vinyl, 3}},
            .recipeLabel = L::VinylClassicMachineReceptLabel,
            .saleLabel = L::UnlockVinylOrangeMachineLabel,
            .build = Builds<VinylElectronicMachine, OPerationToolsMachineMedicineSpawn>(BuildRecordCutter, kOrange),
            .batch = kOneByOne,
        },
        {
            .product = PaintSet,
            .recipe = {{PaintSetIngridiant1}, {PaintSetIngridiant2}},
            .recipeLabel = L::PaintSetMachineReceptLabel,
            .saleLabel = L::UnlockPaintSetMachineLabel,
            .build = Builds<PaintSetMachine, OPerationToolsMachineMedicineSpawn>(BuildPaintBench),
            .batch = kOneByOne,
        },
        {
            .product = PaintCanvas,
            .recipe = {{PaintCanvasIngridiant1}, {PaintCanvasIngridiant2}},
            .recipeLabel = L::PaintCanvasMachineReceptLabel,
            .saleLabel = L::UnlockPaintCanvasMachineLabel,
            .build = Builds<PaintCanvasMachine, PaintCanvasMachineMedicineSpawner>(BuildCanvasFrame),
            .batch = kOneByOne,
        },
        {
            .product = Prescription,
            .recipe = {{PrescriptionIngridiant1}, {PrescriptionIngrdiant2}},
            .recipeLabel = L::PrescriptionMachineReceptLabel,
            .saleLabel = L::UnlockPrescriptionMachineLabel,
            .build = Builds<PrescriptionMachineManager, SyrupMachineMedicineSpawn>(BuildPrinter),
        },
        {
            .product = PrescriptionBlue,
            .recipe = {{Prescription}, {PrescriptionBlueIngridiant}},
            .recipeLabel = L::PrescriptionMachineBlueReceptLabel,
            .saleLabel = L::UnlockPrescriptionBlueMachineLabel,
            .build = Builds<PrescritionUpgradeMachine, SyrupMachineMedicineSpawn>(BuildStamp, kBlue),
        },
        {
            .product = PrescriptionPurple,
            .recipe = {{Prescription}, {PrescriptionPurpleIngridiant}},
            .recipeLabel = L::PrescriptionMachinePurpleReceptLabel,
            .saleLabel = L::UnlockPrescriptionPurpleMachineLabel,
            .build = Builds<PrescritionUpgradeMachine, SyrupMachineMedicineSpawn>(BuildStamp, kPurple),
        },
        {
            .product = SleepingPill,
            .recipe = {{SleepingPillIngridiant1}, {SleepingPillIngridiant2}},
            .recipeLabel = L::SleepingPillMachineReceptLabel,
            .saleLabel = L::UnlockSleepingPillMachineLabel,
            .build = Builds<SleepingPillMachine, SleepingPillMedicineSpawner>(BuildPillOven),
        },
        {
            .product = SleepingGreenPill,
            .recipe = {{SleepingPill}, {SleepingGreenPillIngridiant}},
            .recipeLabel = L::SleepingPillGreenMachineReceptLabel,
            .saleLabel = L::UnlockSleepingGreenPillMachineLabel,
            .build = Builds<SleepingPillUpgradeMachine, SyrupMachineMedicineSpawn>(BuildCoater, kGreen),
        },
        {
            .product = SleepingYellowPill,
            .recipe = {{SleepingPill}, {SleepingYellowPillIngridiant}},
            .recipeLabel = L::SleepingPillYellowMachineReceptLabel,
            .saleLabel = L::UnlockSleepingYellowPillMachineLabel,
            .build = Builds<SleepingPillUpgradeMachine, SyrupMachineMedicineSpawn>(BuildCoater, kYellow),
        },
        {
            .product = CofeCup,
            .recipe = {{CoffeBeansIngridiant}},
            .recipeLabel = L::CoffeMachineReceptLabel,
            .saleLabel = L::UnlockCoffeMachineLabel,
            .build = Builds<CofeMachine, CoffeSpawner>(BuildEspresso),
            .batch = kOneByOne,
        },
        {
            .product = DonutChocolate,
            .recipe = {{DonutChocolateIngridiant}},
            .recipeLabel = L::DonutChocolateMachineReceptLabel,
            .saleLabel = L::UnlockDonutMachineLabel,
            .build = Builds<DonutMachine, DonutSpawner>(BuildFryer),
            .batch = kOneByOne,
        },
    };
}

}  // namespace velmora::content
