/*
 * Models, animates and wires the machines of one shop floor, then returns the table rows that
 * describe them. A row names a product, its recipe and its labels, and binds a builder function to
 * a machine type and a holder type. A builder fills in the MachineRig it is given: frame, fixed
 * model, named moving parts, a relay component linked to the machine, and the working clips last.
 * Clips refer to parts and events by string, so those names have to stay in step with the parts
 * and the relay set up in the same builder. Several builders read the recipe by position, which
 * makes the order of ingredients in the table part of what they rely on.
 */
#include <cmath>
#include <string>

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
#include "production/machines/babycare/BabyCareMachines.h"
#include "production/machines/babycare/BabyCareRelays.h"
#include "production/machines/children/ChildrenMachines.h"
#include "production/machines/children/ChildrenRelays.h"
#include "production/machines/eatery/EateryMachines.h"
#include "production/machines/eatery/EateryRelays.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/pills/ChildPillMachines.h"
#include "production/machines/pills/ChildPillRelays.h"

// The fourth floor's machines: what each looks like, how it moves, and its row of the machine table. Each stands on
// the shared frame, fed on the left and emptied onto the tray on the right, with its trade in the middle.
namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;
using L = LabelEnum;
namespace kit = models::kit;

// Clip events below are placed from either end of this span. The one reaching furthest back is
// kWork - 1.5f in the gummy mixer, so a work time under 1.5 seconds would give it a negative time,
// and one only a little longer could swap the order of events that are set from opposite ends.
constexpr float kWork = kWorkClipSeconds;
// Length of the closing "Done" clip that each builder passes to SetWorkingClips. Most of these
// clips carry nothing; the blanket dyer and the juicer fire an event at the start of theirs.
constexpr float kFinish = 0.4f;
// Shared by the teddy stitcher and the grill's side recipe, so a new tint shows on both. The ember
// colour below is shared in the same way by the grill and the crystal cutter's sparks.
constexpr Color kFur = Color::Hex(0xB9824F);
constexpr Color kFormula = Color::Hex(0xFFF3D6);
constexpr Color kJuice = Color::Hex(0xFFB02E);
constexpr Color kCrystal = Color::Hex(0xC7A6FF);
constexpr Color kEmber = Color::Hex(0xFF6A3D);

/// A glass column on the model, for a liquid that fills and drains.
Model GlassColumn(float radius, float height) {
    // A cylinder is centred on its offset, so lifting it by half its height makes the column stand
    // on its own origin. The paste mixer's 0.6 high column, placed at y 0.43, therefore ends at
    // 1.03, exactly where its rim ring sits. The low alpha keeps the liquid inside visible.
    return Model().Sides(12).Cylinder(radius, height, kGlass.WithAlpha(0.3f), {0, height / 2, 0});
}

// A candy mixer: the sugar and the syrup drain from their bottles into the tank, and a paddle stirs the gummies.
void BuildGummyMixer(MachineRig& rig) {
    const Color trade = kPink;
    BasicFrame(rig, trade);
    AddModel(rig.model, "Mixer",
             Model()
                 .RoundBox({1.1f, 0.4f, 0.85f}, 0.1f, Lighter(trade, 0.25f), {0, 0.32f, 0.05f})
                 .Extrude(HeartOutline(0.12f), 0.02f, kWhite, {0, 0.32f, -0.39f}, kToForward)
                 .Sides(14)
                 .Lathe({{0.3f, 0.52f}, {0.34f, 0.6f}, {0.34f, 1.0f}, {0.3f, 1.04f}}, kGlass.WithAlpha(0.35f))
                 .Torus(0.34f, 0.03f, trade, {0, 1.02f, 0})
                 .Build());
    // The rod hangs from the part's origin and the blade is centred on it, so a turn about y stirs
    // in place instead of swinging the paddle round the tank. "Paddle" is the key by which both
    // clips below find this part.
    rig.AddPart("Paddle",
                Model()
                    .Sides(6)
                    .Rod({0, 0, 0}, {0, -0.4f, 0}, 0.02f, kSilver)
                    .Box({0.4f, 0.08f, 0.03f}, kWhite, {0, -0.38f, 0}),
                {0, 1.1f, 0});
    rig.exitAt = {0.5f, 0.75f, 0};
    rig.spawnSound = SoundBank().plop;

    // The clips name the relay's actions as plain strings, which the compiler can't check against
    // the class. The relay also needs its machine and its three liquid renderers, all set in this
    // builder, before such an action has anything to work on.
    auto& relay = rig.model.AddComponent<KidPillMachineAnimationEvent>();
    relay.m_KidPillMachine = rig.machine();
    // One mesh serves both bottles; only the place and the two colours differ. It starts at its
    // own base, from y 0 to 0.36, so a position given to AddLiquid is the foot of the bottle.
    const Model bottle = Model().Sides(10).Cylinder(0.08f, 0.36f, kWhite, {0, 0.18f, 0});
    relay.m_Ingridiant1LiquidMeshRender =
        rig.AddLiquid("Sugar", bottle, {-0.42f, 0.52f, 0.3f}, -0.4f, 0.4f, kWhite, kCream);
    relay.m_Ingridiant2LiquidMeshRender =
        rig.AddLiquid("Syrup", bottle, {0.42f, 0.52f, 0.3f}, -0.4f, 0.4f, kPink, Darker(kPink));
    // The sleeves share the bottles' x of 0.42 either way and their foot at y 0.52, but are
    // slightly larger: radius 0.095 round 0.08, height 0.38 round 0.36. The gap keeps glass and
    // liquid from lying in the same surface, so move or resize them together. No clip moves this
    // part.
    rig.AddPart("Bottles",
                Model().Add(GlassColumn(0.095f, 0.38f), {-0.42f, 0, 0}).Add(GlassColumn(0.095f, 0.38f), {0.42f, 0, 0}),
                {0, 0.52f, 0.3f});
    // The liquid spans y 0.56 to 1.0 with radius 0.32, which keeps it within the glass wall
    // modelled above, from 0.52 to 1.04 with a radius of at most 0.34.
    relay.m_MachineLiquidMeshRender =
        rig.AddLiquid("Tank", Model().Sides(14).Cylinder(0.32f, 0.44f, kPink, {0, 0.22f, 0}), {0, 0.56f, 0}, -0.4f,
                      0.4f, Lighter(kPink, 0.3f), kPink);
    // Each pour fills its own bottle from the first moment of its clip, and the tank is left alone
    // until the work itself starts. The null says that this ingredient brings no model object of
    // its own to show.
    rig.OnIngredient(KidPillIngridiant1, nullptr, TippedIn("Sugar in").Fire(0, "IncreaseBottle1Liquid"));
    rig.OnIngredient(KidPillIngridiant2, nullptr, TippedIn("Syrup in").Fire(0, "IncreaseBottle2Liquid"));

    // The order tells the story: the bottles begin to drain at once, the tank begins to rise 0.3
    // seconds later, and it begins to sink 1.5 seconds before the end. The paddle makes five whole
    // turns, so it finishes in the pose it started from.
    AnimationClip working = Working("Stirring", kWork)
                                .Turn("Paddle", Spin(kWork, {0, 5 * 360, 0}))
                                .Fire(0, "DecreaseBottlesLiquid")
                                .Fire(0.3f, "IncreaseMachineLiquid")
                                .Fire(kWork - 1.5f, "DecreaseMachineLiquid");
    // Half a turn is enough here because the blade is symmetric about the rod: after 180 degrees
    // it looks as it did at 0, so the one-second clip can be repeated without a visible jump.
    AnimationClip busy = AnimationClip("Churning", 1).Turn("Paddle", Spin(1, {0, 180, 0}));
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Done", kFinish));
}

// A candy coater: the gummies tumble in a tilted drum under a hopper of flavour.
void BuildFlavourDrum(MachineRig& rig, Color flavour) {
    // Two rows use this builder, KidPill1 with orange and KidPill2 with green. The colour comes in
    // as an argument and the ingredients are read from the row, so nothing here may assume one
    // particular product.
    BasicFrame(rig, flavour, 1.0f);
    AddModel(rig.model, "Coater",
             Model()
                 .RoundBox({1.1f, 0.35f, 0.85f}, 0.08f, Lighter(flavour, 0.35f), {0, 0.3f, 0.05f})
                 .Sides(10)
                 .Cone(0.22f, 0.06f, 0.35f, flavour, {0.3f, 1.35f, 0.3f}, {180, 0, 0})
                 .Rod({0.3f, 1.15f, 0.3f}, {0.15f, 0.95f, 0.15f}, 0.03f, kSilver)
                 .Box({0.12f, 0.5f, 0.12f}, kSteel, {-0.4f, 0.7f, 0.2f})
                 .Build());
    rig.AddPart("Drum",
                Model()
                    .Sides(14)
                    .Lathe({{0.1f, -0.3f}, {0.3f, -0.2f}, {0.34f, 0.1f}, {0.26f, 0.3f}}, Lighter(flavour, 0.15f))
                    .Torus(0.27f, 0.03f, kWhite, {0, 0.3f, 0}),
                {0, 0.85f, 0.05f});
    rig.exitAt = {0.5f, 0.8f, 0};
    rig.spawnSound = SoundBank().plop;

    // The machine is the one thing this relay is given, so no reference to the relay is kept.
    rig.model.AddComponent<KidPillUpgradeMachineAnimationEvent>().m_Machine = rig.machine();
    // Walking the recipe, instead of naming kinds, is what lets both flavours share the code. For
    // the orange row it registers KidPill and then KidPill1Ingridiant1, each with its own model in
    // the intake. Both clips are given "ActivateMedicineSpawn", so the request goes out with
    // either ingredient; the working clip below adds no event of its own.
    for (const MachineSpec::Ingredient& entry : rig.row.recipe) {
        rig.OnIngredient(entry.kind, &rig.ShowInIntake(entry.kind), TippedIn("In", "ActivateMedicineSpawn"));
    }
    AnimationClip working = Working("Tumbling", kWork).Turn("Drum", Spin(kWork, {0, 6 * 360, 0}));
    rig.SetWorkingClips(std::move(working), AnimationClip("Ready", 1), AnimationClip("Done", kFinish));
}

// A paste mixer: water rises in a glass tank, the mint is stirred in, and the paste is squeezed into tubes.
void BuildPasteMixer(MachineRig& rig) {
    const Color trade = kTeal;
    BasicFrame(rig, Lighter(trade, 0.2f));
    AddModel(rig.model, "Tank",
             Model()
                 .RoundBox({1.1f, 0.3f, 0.85f}, 0.08f, kWhite, {0, 0.27f, 0.05f})
                 .Box({1.12f, 0.06f, 0.87f}, trade, {0, 0.4f, 0.05f})
                 .Add(GlassColumn(0.3f, 0.6f), {0, 0.43f, 0.1f})
                 .Torus(0.3f, 0.025f, trade, {0, 1.03f, 0.1f})
                 .Sides(8)
                 .Cylinder(0.05f, 0.2f, kSilver, {0.35f, 0.5f, -0.25f})
                 .Build());
    // The wire ring sits at the lower end of the rod, at y 0.70 once the part is placed at 1.15.
    // That is inside the glass column, which runs from 0.43 to 1.03.
    rig.AddPart(
        "Whisk",
        Model().Sides(6).Rod({0, 0, 0}, {0, -0.45f, 0}, 0.02f, kSilver).Torus(0.08f, 0.015f, kSilver, {0, -0.45f, 0}),
        {0, 1.15f, 0.1f});
    // Just beside the small silver spout on the tank's right, at the same z of -0.25, so the tubes
    // appear to come from it.
    rig.exitAt = {0.45f, 0.6f, -0.25f};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<ToothPastaMachineAnimationEvent>();
    relay.m_ToothPastaMachine = rig.machine();
    // The relay holds both ends of the colour change: the stirred mint and the plain water. The
    // default has to match the colour the surface is built and set with below, or the water would
    // change tint when the relay first returns to it.
    relay.m_MixingColor = kMint;
    relay.m_DefaultWaterColor = kSky;
    // The paste's top, whose height is the level.
    GameObject& tank = rig.model.AddChild("Paste", {0, 0.43f, 0.1f});
    // The disc is placed relative to the "Paste" object, whose origin is the foot of the glass
    // column, so the relay's kWaterDown is a height above the tank's bottom and not above the
    // floor. The result of GetComponent is dereferenced at once, which relies on AddModel having
    // put a MeshRenderer on the object it returns.
    relay.m_WaterMeshRender = *AddModel(tank, "Surface", Model().Sides(14).Disc(0.28f, kSky).Build(),
                                        {0, ToothPastaMachineAnimationEvent::kWaterDown, 0})
                                   .GetComponent<MeshRenderer>();
    // The starting colour is written into the material as well as into the mesh, so the property
    // that holds the surface colour begins at the default water colour.
    relay.m_WaterMeshRender->material().SetColor(Material::kSurfaceColor, kSky);
    // Only the mint raises the water. The fluoride's clip on the next line carries no added event,
    // so the level depends on the first ingredient alone.
    rig.OnIngredient(ToothPastaIngridient1, nullptr, TippedIn("Mint in").Fire(0, "IncreaseWaterLevel"));
    rig.OnIngredient(ToothPastaIngridient2, nullptr, TippedIn("Fluoride in"));

    // The tubes are asked for 0.4 seconds before the clip ends, while the whisk is finishing the
    // last of its eight whole turns.
    AnimationClip working =
        Working("Mixing", kWork).Turn("Whisk", Spin(kWork, {0, 8 * 360, 0})).Fire(kWork - 0.4f, "SpawnMedicine");
    rig.SetWorkingClips(std::move(working), AnimationClip("Settling", 1), AnimationClip("Done", kFinish));
}

// A brush assembler: the handles wait in a row on the bench, and a press sets the bristles into all four at once.
void BuildBrushAssembler(MachineRig& rig) {
    const Color trade = kSky;
    BasicFrame(rig, trade, 0.9f);
    AddModel(rig.model, "Bench",
             Model()
                 .RoundBox({1.15f, 0.45f, 0.85f}, 0.06f, kWhite, {0, 0.35f, 0.05f})
                 .Box({1.17f, 0.05f, 0.87f}, trade, {0, 0.6f, 0.05f})
                 .Box({0.1f, 0.7f, 0.1f}, kSteel, {-0.45f, 0.95f, 0.35f})
                 .Box({0.1f, 0.7f, 0.1f}, kSteel, {0.45f, 0.95f, 0.35f})
                 .Box({1.0f, 0.1f, 0.15f}, trade, {0, 1.3f, 0.35f})
                 .Build());
    rig.AddPart("Press",
                Model().RoundBox({0.9f, 0.1f, 0.2f}, 0.03f, kSilver).Box({0.8f, 0.04f, 0.1f}, kWhite, {0, -0.07f, 0}),
                {0, 1.1f, 0.1f});
    rig.exitAt = {0.5f, 0.75f, 0};
    rig.spawnSound = SoundBank().clink;

    // A cast to a reference throws std::bad_cast on a mismatch instead of giving null. This
    // builder may therefore be bound only to a row whose machine is a ToothBrushMachine; the cast
    // of the holder further down asks the same of ToothBrushMedicineSpawn.
    auto& brushes = dynamic_cast<ToothBrushMachine&>(rig.machine());
    auto& relay = rig.model.AddComponent<ToothBrushAnimationEvents>();
    relay.m_ToothBrushMachine = brushes;
    // Read by position: the handles must be the first entry of the recipe. The row asks for three,
    // so three places are made. With the entries swapped, this would take the count of the bristle
    // heads instead.
    const int handles = rig.row.recipe.front().need;
    for (int place = 0; place < handles; ++place) {
        // Spaced 0.3 apart from the left: places 0, 1 and 2 land at x -0.3, 0 and 0.3. A fourth
        // would stand at 0.6, beyond the bench, whose half width is 0.575.
        const Vec3 at{-0.3f + 0.3f * static_cast<float>(place), 0.68f, 0.1f};
        GameObject& landing = rig.body.AddChild("Handle place", at);
        GameObject& handle = rig.AddHidden("Handle", ItemModel(ToothBrush), at, {0, 90, 0});
        // Each landing place is paired with the hidden handle at the same spot, and the machine
        // gets the pair. Handles are passed on through this list, which is why no OnIngredient
        // call for them appears here, unlike the bristles.
        brushes.m_ToothPasta1IngridientPosList.push_back({.m_Position = landing, .m_ToothPastaIngridient1 = handle});
        // The relay gets the same handle objects as the machine, and the bristles join them after
        // the loop, so one event can clear the whole bench.
        relay.m_DisableIngridiants.push_back(handle);
    }
    GameObject& bristles = rig.ShowInIntake(ToothBrushIngridient1);
    relay.m_DisableIngridiants.push_back(bristles);
    rig.OnIngredient(ToothBrushIngridient1, &bristles);
    // The four brushes leave from along the bench, one after another.
    auto& holder = dynamic_cast<ToothBrushMedicineSpawn&>(rig.holder());
    // This waits until the rig is finished because it needs rig.output and the holder's
    // m_MovePosition as they stand at that point. Both captures are references, so the rig and the
    // holder have to be alive when the callback runs.
    rig.afterFinish.push_back([&rig, &holder] {
        for (int point = 0; point < 3; ++point) {
            // The added exits lie at x -0.2, 0.1 and 0.4 under the output, in that order. They are
            // appended, so anything already in the list keeps its place ahead of them.
            holder.m_SpawnPositions.push_back(
                rig.output.AddChild("Exit", {-0.2f + 0.3f * static_cast<float>(point), 0.8f, 0}));
        }
        // Added once, after the loop: the exits are several, but this callback contributes a
        // single position to move to.
        holder.m_MovePositions.push_back(holder.m_MovePosition);
    });

    // The brushes are asked for first and the bench is cleared 0.1 seconds later, so the parts are
    // still in view when the finished brushes are requested. Reversing the two would leave the
    // bench bare for a moment.
    AnimationClip working = Working("Pressing", kWork)
                                .Move("Press", Strokes(kWork, 3, 0.3f))
                                .Fire(kWork - 0.6f, "SpawnMedicine")
                                .Fire(kWork - 0.5f, "DisableIngridiants");
    rig.SetWorkingClips(std::move(working), AnimationClip("Ready", 1), AnimationClip("Done", kFinish));
}

// A spray booth: a blank cube turns on the table while two guns paint its letters.
void BuildToyPainter(MachineRig& rig) {
    const Color trade = kYellow;
    BasicFrame(rig, trade);
    AddModel(rig.model, "Booth",
             Model()
                 .RoundBox({1.1f, 0.4f, 0.85f}, 0.08f, Lighter(trade, 0.2f), {0, 0.32f, 0.05f})
                 .Box({1.1f, 0.9f, 0.05f}, kWhite, {0, 0.95f, 0.45f})
                 .Box({0.05f, 0.9f, 0.85f}, kWhite, {-0.53f, 0.95f, 0.05f})
                 .Box({0.05f, 0.9f, 0.85f}, kWhite, {0.53f, 0.95f, 0.05f})
                 .RoundRect({0.3f, 0.15f}, 0.03f, kRed, {0, 0.32f, -0.382f}, kToCamera)
                 .Build());
    rig.AddPart("Turntable", Model().Sides(14).Cylinder(0.22f, 0.04f, kSilver), {0, 0.54f, 0});
    rig.exitAt = {0.45f, 0.8f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<LetterCubeAnimationEvents>();
    relay.m_LetterCubeMachine = rig.machine();
    // The cube's half height is 0.13, so at y 0.7 its underside is at 0.57, just clear of the
    // turntable's top at 0.56. It starts hidden and belongs to the first ingredient.
    GameObject& blank =
        rig.AddHidden("Blank", Model().RoundBox({0.26f, 0.26f, 0.26f}, 0.03f, kWood).Build(), {0, 0.7f, 0});
    relay.m_Ingridiant1Object = blank;
    const Color paints[] = {kRed, kBlue};
    // Gun 0 is red on the left and gun 1 is blue on the right. The sign in side mirrors everything
    // that differs between them: the positions, and the turn of the spray cone, which is -90 or 90
    // degrees so that the two cones face opposite ways.
    for (int gun = 0; gun < 2; ++gun) {
        const float side = gun == 0 ? -1.0f : 1.0f;
        GameObject& spray = AddModel(
            rig.model, "Spray",
            Model().Sides(8).Cone(0.02f, 0.1f, 0.25f, paints[gun].WithAlpha(0.5f), {}, {0, 0, side * 90}).Build(),
            {side * 0.28f, 0.78f, 0});
        // Unlike the blank, the spray is made by AddModel and so starts visible. It has to be
        // switched off by hand, or the paint would show before the working clip turns it on.
        spray.SetActive(false);
        relay.m_SprayDyeObjects.push_back(spray);
        // The gun body stands at 0.44 from the middle, between the spray at 0.28 and the booth
        // wall at 0.53. It isn't given to the relay, so it stays in view when the spray goes off.
        AddModel(rig.model, "Gun", Model().Sides(8).Cylinder(0.04f, 0.2f, paints[gun], {}, {0, 0, 90}).Build(),
                 {side * 0.44f, 0.78f, 0});
    }
    // The blank starts the work as it lands; the paint's clip asks for the start.
    rig.OnIngredient(LetterCubeIngridient1, &blank);
    rig.OnIngredient(LetterCubeIngridient2, nullptr, TippedIn("Paint in"));

    // The spray runs from 0.2 seconds to 0.6 before the end, and the blank goes 0.3 seconds after
    // that. Stopping the paint first avoids guns spraying at an empty table.
    AnimationClip working = HandingOut("Painting")
                                .Turn("Turntable", Spin(kWork, {0, 4 * 360, 0}))
                                .Fire(0.2f, "ActivateSprayObjects")
                                .Fire(kWork - 0.6f, "DiActivateSprayObjects")
                                .Fire(kWork - 0.3f, "DiActivateIngridiant1Object");
    rig.SetWorkingClips(std::move(working), AnimationClip("Drying", 1), AnimationClip("Done", kFinish));
}

// A stitching table: the fur is cut and stuffed, and the needle arm sews each bear.
void BuildTeddyStitcher(MachineRig& rig) {
    const Color trade = kFur;
    BasicFrame(rig, Lighter(trade, 0.2f));
    AddModel(rig.model, "Table",
             Model()
                 .RoundBox({1.15f, 0.45f, 0.85f}, 0.06f, kWood, {0, 0.35f, 0.05f})
                 .Box({1.17f, 0.05f, 0.87f}, kPink, {0, 0.6f, 0.05f})
                 .Box({0.12f, 0.6f, 0.12f}, kSlate, {0.35f, 0.9f, 0.3f})
                 .Box({0.5f, 0.12f, 0.12f}, kSlate, {0.15f, 1.2f, 0.3f})
                 .Build());
    rig.AddPart("Needle", Model().Sides(6).Rod({0, 0, 0}, {0, -0.3f, 0}, 0.015f, kSilver), {-0.05f, 1.15f, 0.3f});
    rig.exitAt = {0.5f, 0.8f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<TeddyBearMachineAnimationEvent>();
    relay.m_TeddyBearMachine = rig.machine();
    // The bear on the table is the finished product's own model, not one of the ingredients, and
    // it stands at the needle's x of -0.05.
    GameObject& bear = rig.AddHidden("Bear on the table", ItemModel(TeddyBear), {-0.05f, 0.85f, 0.1f});
    // The relay takes a list, here with a single bear; the clip's two bear events show and hide
    // what is in it.
    relay.m_TeddyBears = {bear};
    rig.OnIngredient(TeddyBearIngridient1, nullptr, TippedIn("Fur in"));
    rig.OnIngredient(TeddyBearIngridient2, nullptr, TippedIn("Stuffing in"));

    // The bear is in view for nearly the whole clip, from 0.1 seconds to 0.2 before the end, while
    // the needle makes its strokes above it.
    AnimationClip working = HandingOut("Sewing")
                                .Move("Needle", Strokes(kWork, 12, 0.12f))
                                .Fire(0.1f, "ActivateTeddyBears")
                                .Fire(kWork - 0.2f, "DiActivateTeddyBears");
    rig.SetWorkingClips(std::move(working), AnimationClip("Waiting", 1), AnimationClip("Done", kFinish));
}

// A juicer with a press: the fruit and the second ingredient go in, the press comes down, and the vitamin drips out.
template <class Relay>
void BuildVitaminPress(MachineRig& rig, Color vitamin) {
    BasicFrame(rig, vitamin);
    AddModel(rig.model, "Press",
             Model()
                 .RoundBox({1.1f, 0.5f, 0.85f}, 0.1f, Lighter(vitamin, 0.35f), {0, 0.37f, 0.05f})
                 .Sides(14)
                 .Lathe({{0.3f, 0.62f}, {0.34f, 0.66f}, {0.34f, 0.9f}}, kGlass.WithAlpha(0.4f), {0, 0, 0.05f})
                 .Box({0.1f, 0.8f, 0.1f}, kSteel, {0, 1.05f, 0.42f})
                 .Box({0.1f, 0.1f, 0.45f}, kSteel, {0, 1.42f, 0.22f})
                 .Extrude(StarOutline(0.1f), 0.02f, kWhite, {0, 0.37f, -0.39f}, kToForward)
                 .Build());
    rig.AddPart(
        "Plunger",
        Model().Sides(12).Cylinder(0.03f, 0.3f, kSilver, {0, -0.15f, 0}).Cylinder(0.3f, 0.05f, vitamin, {0, -0.3f, 0}),
        {0, 1.35f, 0.05f});
    rig.exitAt = {0.5f, 0.75f, 0};
    rig.spawnSound = SoundBank().plop;

    // The template covers two relay classes that have the same field names but no common type
    // visible here, so the fields below are matched by name when the template is instantiated. A
    // further relay would need m_VitamineMachine, m_Ingridiant1 and m_Ingridiant2 too.
    auto& relay = rig.model.AddComponent<Relay>();
    relay.m_VitamineMachine = rig.machine();
    // Makes a hidden copy at 0.7 of the item's size and returns a reference to it. The rig holds
    // the object, so the reference outlives the lambda.
    const auto shown = [&](MedicineType kind, Vec3 at) -> GameObject& {
        GameObject& object = rig.AddHidden(std::string(NameOf(kind)) + " in the press", Shrunk(kind, 0.7f), at);
        return object;
    };
    // First and last stand for first and second, which holds for a recipe of exactly two entries.
    // In the VitaminB row the first is VitaminA and the last is VitaminBIngridient. With a single
    // entry both would be the same kind, shown twice.
    relay.m_Ingridiant1 = shown(rig.row.recipe.front().kind, {-0.1f, 0.75f, 0.05f});
    relay.m_Ingridiant2 = shown(rig.row.recipe.back().kind, {0.12f, 0.75f, 0.05f});
    // Settled at compile time from the relay type. The two relays spell their events differently:
    // the upgrade one has "ActivateIngridiant1" and the other "ActivateIngridiants1", with an
    // extra s. Both tests below depend on this flag, so a third relay type would get the second
    // spelling unless the choice is extended.
    const bool upgrade = std::is_same_v<Relay, VitaminAUpgradeMachineAnimationEvent>;
    rig.OnIngredient(rig.row.recipe.front().kind, nullptr,
                     TippedIn("First in").Fire(0.2f, upgrade ? "ActivateIngridiant1" : "ActivateIngridiants1"));
    rig.OnIngredient(rig.row.recipe.back().kind, nullptr,
                     TippedIn("Second in").Fire(0.2f, upgrade ? "ActivateIngridiant2" : "ActivateIngridiants2"));

    ParticleSystem& drops = Droplets(rig.AddEffect("Drops", {0.3f, 0.6f, -0.2f}), vitamin);
    // The particle events belong to this component, not to the machine's relay; both sit on the
    // same model. Each builder that fires "ActivateParticals" adds one of these and fills its
    // list.
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {drops};
    // The closing events come 0.1 seconds apart and in this order: the fruit vanishes, the drops
    // stop, the vitamin is asked for. The product thus never shares the scene with the fruit it
    // was pressed from.
    AnimationClip working = Working("Pressing", kWork)
                                .Move("Plunger", Strokes(kWork, 4, 0.35f))
                                .Fire(0.5f, "ActivateParticals")
                                .Fire(kWork - 0.6f, "DiActivateIngridiants")
                                .Fire(kWork - 0.5f, "DisableParticalSystem")
                                .Fire(kWork - 0.4f, "SpawnMedicine");
    rig.SetWorkingClips(std::move(working), AnimationClip("Dripping", 1), AnimationClip("Done", kFinish));
}

// A sewing machine on its table: the cloth runs under the needle, and each blanket is folded off.
void BuildSewingMachine(MachineRig& rig) {
    const Color trade = kSky;
    BasicFrame(rig, trade);
    AddModel(rig.model, "Sewing table",
             Model()
                 .RoundBox({1.15f, 0.45f, 0.85f}, 0.06f, kWood, {0, 0.35f, 0.05f})
                 .Box({1.17f, 0.05f, 0.87f}, Lighter(trade, 0.2f), {0, 0.6f, 0.05f})
                 .RoundBox({0.5f, 0.14f, 0.3f}, 0.05f, kWhite, {0.05f, 0.7f, 0.15f})
                 .RoundBox({0.14f, 0.4f, 0.3f}, 0.05f, kWhite, {0.25f, 0.9f, 0.15f})
                 .RoundBox({0.55f, 0.14f, 0.26f}, 0.05f, kWhite, {0, 1.15f, 0.15f})
                 .Sides(12)
                 .Cylinder(0.1f, 0.06f, trade, {0.32f, 0.95f, 0.15f}, kToRight)
                 .Build());
    rig.AddPart("Needle", Model().Sides(6).Rod({0, 0, 0}, {0, -0.25f, 0}, 0.012f, kSilver), {-0.22f, 1.1f, 0.1f});
    // The ring is built facing right, so its axle lies along x. That is why the clip spins it
    // about x, while the stirrers and turntables elsewhere turn about y.
    rig.AddPart("Wheel", Model().Sides(12).Torus(0.1f, 0.02f, kSlate, {}, kToRight), {0.34f, 0.95f, 0.15f});
    rig.exitAt = {0.5f, 0.8f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<BlanketMachineAnimationEvents>();
    relay.m_SewingMachine = rig.machine();
    // Both cloths are treated alike: each is shown in the intake, tied to its ingredient and
    // remembered by the relay, so that one event can hide them together.
    for (const MachineSpec::Ingredient& entry : rig.row.recipe) {
        GameObject& shown = rig.ShowInIntake(entry.kind);
        relay.m_Ingridiants.push_back(shown);
        rig.OnIngredient(entry.kind, &shown);
    }
    // Sixteen needle strokes go with eight turns of the wheel, two strokes to a turn. Change both
    // counts together to keep the needle and the wheel in step. The cloths leave the intake at 0.6
    // seconds, early in the work.
    AnimationClip working = HandingOut("Sewing")
                                .Move("Needle", Strokes(kWork, 16, 0.08f))
                                .Turn("Wheel", Spin(kWork, {8 * 360, 0, 0}))
                                .Fire(0.6f, "DisableIngridients");
    rig.SetWorkingClips(std::move(working), AnimationClip("Waiting", 1), AnimationClip("Done", kFinish));
}

// A dye vat: the blanket soaks while the dye bottle empties into it, and a paddle turns it.
void BuildBlanketDyer(MachineRig& rig, Color dye) {
    // Three rows share this vat, for BlanketB, BlanketC and BlanketD, and differ in the dye colour
    // and the second ingredient. The first ingredient is Blanket in all three, so it can be named
    // outright below.
    BasicFrame(rig, dye, 1.0f);
    AddModel(rig.model, "Vat",
             Model()
                 .RoundBox({1.1f, 0.35f, 0.85f}, 0.08f, Lighter(dye, 0.3f), {0, 0.3f, 0.05f})
                 .Sides(16)
                 .Lathe({{0.36f, 0.48f}, {0.4f, 0.5f}, {0.4f, 0.85f}, {0.42f, 0.88f}}, kWhite)
                 .Cylinder(0.37f, 0.04f, Lighter(dye, 0.15f), {0, 0.8f, 0})
                 .Build());
    rig.AddPart(
        "Paddle",
        Model().Sides(6).Rod({0, 0, 0}, {0, -0.4f, 0}, 0.02f, kWood).Box({0.3f, 0.06f, 0.03f}, kWood, {0, -0.38f, 0}),
        {0, 1.15f, 0});
    rig.exitAt = {0.5f, 0.8f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& dyer = dynamic_cast<BlanketUpgradeMachine&>(rig.machine());
    auto& relay = rig.model.AddComponent<BlanketUpgradeMachineAnimationEvent>();
    relay.m_BlanketUpgradeMachine = dyer;
    // The link runs both ways here: the relay knows the machine and the machine knows the relay.
    // In the other builders just the relay is given a reference, so this line is easy to miss when
    // copying one of them.
    dyer.m_BlanketUpgradeMachineAnimationEvent = relay;
    GameObject& blanket = rig.AddHidden("Blanket in the vat", ItemModel(Blanket), {0, 0.85f, 0});
    relay.m_Ingridient1 = blanket;
    // The last recipe entry is the dye, so the order in the row matters: with the blanket last,
    // the bottle on the rim would be modelled as a blanket.
    const MedicineType dyeKind = rig.row.recipe.back().kind;
    // The dye bottle on the rim: it sinks as the dye goes in.
    GameObject& bottle = rig.model.AddChild("Dye bottle", {0.45f, 0.88f, 0.2f});
    // The holder object is switched off, not the model inside it, so one switch on the parent
    // governs the whole bottle. Its foot is at y 0.88, level with the top of the vat's rim.
    bottle.SetActive(false);
    relay.m_Ingridient2 = bottle;
    // The renderer sits on the model added beneath the holder, not on the holder itself, so it has
    // to be fetched from what AddModel returns. The relay keeps both: the holder to show or hide,
    // the renderer for the bottle's look.
    relay.m_Ingridient2MeshRender = *AddModel(bottle, "Bottle", ItemModel(dyeKind)).GetComponent<MeshRenderer>();
    rig.OnIngredient(Blanket, &blanket, TippedIn("Blanket in"));
    rig.OnIngredient(dyeKind, &bottle);

    AnimationClip working = Working("Dyeing", kWork).Turn("Paddle", Spin(kWork, {0, 4 * 360, 0}));
    // The blanket stays in the vat for the whole working clip and is removed as the closing clip
    // starts. Other builders that show an ingredient clear it within the working clip.
    rig.SetWorkingClips(std::move(working), AnimationClip("Soaking", 1),
                        AnimationClip("Done", kFinish).Fire(0, "DiActivateIngridient1"));
}

// A diaper folder: the cotton goes in, two flaps fold it, and each diaper hops onto the tray.
void BuildDiaperFolder(MachineRig& rig) {
    const Color trade = kMint;
    BasicFrame(rig, trade, 0.95f);
    AddModel(rig.model, "Folder",
             Model()
                 .RoundBox({1.1f, 0.45f, 0.85f}, 0.08f, kWhite, {0, 0.35f, 0.05f})
                 .Box({1.12f, 0.05f, 0.87f}, trade, {0, 0.6f, 0.05f})
                 .Extrude(StarOutline(0.08f), 0.02f, kPink, {0, 0.35f, -0.39f}, kToForward)
                 .Build());
    // The plate is shifted by half its width, so the part's origin lies on its outer edge and acts
    // as the hinge. The left flap covers x -0.35 to -0.05 and the right one 0.05 to 0.35, which
    // leaves a gap of 0.1 between them when open.
    rig.AddPart("Left flap", Model().Box({0.3f, 0.03f, 0.5f}, Lighter(trade, 0.3f), {0.15f, 0, 0}),
                {-0.35f, 0.64f, 0.05f});
    rig.AddPart("Right flap", Model().Box({0.3f, 0.03f, 0.5f}, Lighter(trade, 0.3f), {-0.15f, 0, 0}),
                {0.35f, 0.64f, 0.05f});
    rig.exitAt = {0.3f, 0.75f, 0};
    rig.spawnSound = SoundBank().puff;

    auto& relay = rig.model.AddComponent<DiaperMachineAnimationEvent>();
    relay.m_DiaperMachine = rig.machine();
    GameObject& cotton = rig.AddHidden("Cotton on the bed", ItemModel(DiaperIngridient1), {0, 0.8f, 0.05f});
    relay.m_Ingridient1 = cotton;
    rig.OnIngredient(DiaperIngridient1, &cotton);

    // The list begins with an open flap at time 0, so the first fold has a pose to start from.
    std::vector<AnimationKey> fold{{0, kZero}};
    // The work is cut into kOneByOne equal slots, one fold in each. In the first slot the flap is
    // at -150 degrees at 0.3 seconds and open again at 0.8. The second starts at kWork / kOneByOne
    // with the same offsets. A slot must last more than 0.5 seconds for the key times to keep
    // rising, and at least 0.8 for the last opening to fit in the clip.
    for (int pass = 0; pass < kOneByOne; ++pass) {
        const float start = kWork * static_cast<float>(pass) / kOneByOne;
        fold.push_back({start + 0.3f, {0, 0, -150}});
        fold.push_back({start + 0.8f, kZero});
    }
    std::vector<AnimationKey> mirrored;
    // Each key is taken by value, so flipping its sign leaves the left flap's list untouched. A
    // key of -150 becomes 150 at the same time, and the two flaps move as mirror images.
    for (AnimationKey key : fold) {
        key.value.z = -key.value.z;
        mirrored.push_back(key);
    }
    AnimationClip working = HandingOut("Folding")
                                .Turn("Left flap", fold)
                                .Turn("Right flap", mirrored)
                                .Fire(kWork - 0.3f, "DiActivateIngridient");
    rig.SetWorkingClips(std::move(working), AnimationClip("Waiting", 1), AnimationClip("Done", kFinish));
}

// A bottle filler: the powder tins stand side by side on the bench, the water tank tips, and the bottles fill.
void BuildMilkFiller(MachineRig& rig) {
    const Color trade = kSky;
    BasicFrame(rig, trade, 1.0f);
    AddModel(rig.model, "Filler",
             Model()
                 .RoundBox({1.1f, 0.45f, 0.85f}, 0.08f, kFormula, {0, 0.35f, 0.05f})
                 .Box({1.12f, 0.05f, 0.87f}, trade, {0, 0.6f, 0.05f})
                 .Box({0.1f, 0.7f, 0.1f}, kSteel, {0.3f, 0.95f, 0.35f})
                 .Extrude(HeartOutline(0.1f), 0.02f, kPink, {0, 0.35f, -0.39f}, kToForward)
                 .Build());
    rig.AddPart("Nozzle", Model().Sides(8).Cylinder(0.05f, 0.25f, kSilver, {0, -0.12f, 0}), {0.3f, 1.2f, 0.1f});
    rig.exitAt = {0.45f, 0.8f, 0};
    rig.spawnSound = SoundBank().plop;

    auto& filler = dynamic_cast<MilkBottleMachine&>(rig.machine());
    auto& relay = rig.model.AddComponent<MilkBottleMachineAnimationEvents>();
    relay.m_MilkBottleMachine = filler;
    // The powder has to be the first recipe entry, since its count is taken by position. The row
    // asks for two tins, so two places are made.
    const int units = rig.row.recipe.front().need;
    for (int unit = 0; unit < units; ++unit) {
        // The tins stand at x -0.35 and -0.05, clear of the nozzle at 0.3. The height of 0.63 is
        // just above the bench top, whose trim ends at 0.625.
        const Vec3 at{-0.35f + 0.3f * static_cast<float>(unit), 0.63f, 0.2f};
        // The resting lift is for an item at full size. The tin is shrunk to 0.8, so the lift is
        // scaled by the same factor; otherwise the tin would hover or sink.
        GameObject& tin = rig.AddHidden("Powder tin", Shrunk(MilkBottleIngridient1, 0.8f),
                                        at + RestingLift(MilkBottleIngridient1) * 0.8f);
        // The spot where the powder lands is 0.2 above the tin's place, at y 0.83. The machine
        // receives each spot together with its tin, so the powder goes through this list and not
        // through OnIngredient.
        filler.m_Ingridiant1MovePositions.push_back(
            {.m_Ingridiant1MoveSpot = rig.body.AddChild("Powder place", at + kUp * 0.2f), .m_Object = tin});
        relay.m_Ingridients1.push_back(tin);
    }
    GameObject& water = rig.ShowInIntake(MilkBottleIngridient2);
    relay.m_Ingridients2 = water;
    rig.OnIngredient(MilkBottleIngridient2, &water, TippedIn("Water in"));

    // The nozzle's stroke count is kOneByOne, the constant the row also uses as its batch, so
    // strokes and bottles stay matched if it changes. The water goes early, at 0.4 seconds, while
    // the tins stay until just before the end. The two event names are spelled differently and
    // must be kept so.
    AnimationClip working = HandingOut("Filling")
                                .Move("Nozzle", Strokes(kWork, kOneByOne, 0.12f))
                                .Fire(0.4f, "DisableIngridient2")
                                .Fire(kWork - 0.3f, "DisableIngridiants1");
    rig.SetWorkingClips(std::move(working), AnimationClip("Waiting", 1), AnimationClip("Done", kFinish));
}

// A crystal grower: salts dissolve under a glass bell, and crystals rise from the seed plate one by one.
void BuildCrystalGrower(MachineRig& rig) {
    const Color trade = kLavender;
    BasicFrame(rig, trade);
    AddModel(rig.model, "Grower",
             Model()
                 .RoundBox({1.1f, 0.4f, 0.85f}, 0.1f, Lighter(trade, 0.2f), {0, 0.32f, 0.05f})
                 .Sides(16)
                 .Cylinder(0.36f, 0.06f, kSilver, {0, 0.55f, 0.05f})
                 .Lathe({{0.34f, 0.58f}, {0.34f, 1.0f}, {0.26f, 1.18f}, {0.1f, 1.26f}, {0, 1.27f}},
                        kGlass.WithAlpha(0.3f), {0, 0, 0.05f})
                 .Build());
    // The cone is raised by half its height, so its base is at the part's origin and scaling makes
    // it grow upward from the seed plate. At the largest scale of 1.2 it is 0.36 high and reaches
    // y 0.96, well below the bell's top at 1.27.
    rig.AddPart("Crystal", Model().Sides(6).Cone(0.12f, 0, 0.3f, kCrystal, {0, 0.15f, 0}), {0, 0.6f, 0.05f});
    rig.exitAt = {0.5f, 0.75f, 0};
    rig.spawnSound = SoundBank().clink;

    rig.model.AddComponent<CrystalPillMachineAnimationEvent>().m_CrystalPillMachine = rig.machine();
    rig.OnIngredient(CrystalPillIngridient1, nullptr, TippedIn("Salts in"));
    rig.OnIngredient(CrystalPillIngridient2, nullptr, TippedIn("Solution in"));
    ParticleSystem& sparkle = Steam(rig.AddEffect("Sparkle", {0, 1.0f, 0.05f}), kCrystal);
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {sparkle};

    std::vector<AnimationKey> grow{{0, Vec3(0.2f)}};
    // One crystal for each of kOneByOne equal slots: it reaches 1.2 times its size 0.9 seconds
    // into the slot and is back to 0.2 by 1.2 seconds. It then grows towards the next peak, so
    // growth is slow and the drop takes 0.3 seconds. A slot shorter than 1.2 seconds would push
    // the last key past the end of the work.
    for (int crystal = 0; crystal < kOneByOne; ++crystal) {
        const float start = kWork * static_cast<float>(crystal) / kOneByOne;
        grow.push_back({start + 0.9f, Vec3(1.2f)});
        grow.push_back({start + 1.2f, Vec3(0.2f)});
    }
    AnimationClip working = HandingOut("Growing")
                                .Scale("Crystal", grow)
                                .Fire(0.2f, "ActivateParticals")
                                .Fire(kWork - 0.3f, "DisableParticalSystem");
    rig.SetWorkingClips(std::move(working), AnimationClip("Resting", 1), AnimationClip("Done", kFinish));
}

// A crystal cutter: the crystal turns under a laser that cuts its second form.
void BuildCrystalCutter(MachineRig& rig) {
    const Color trade = kPink;
    BasicFrame(rig, trade, 1.0f);
    AddModel(rig.model, "Cutter",
             Model()
                 .RoundBox({1.1f, 0.4f, 0.85f}, 0.08f, kSlate, {0, 0.32f, 0.05f})
                 .Box({1.12f, 0.05f, 0.87f}, trade, {0, 0.54f, 0.05f})
                 .Box({0.1f, 0.8f, 0.1f}, kSteel, {0, 0.95f, 0.38f})
                 .Box({0.12f, 0.12f, 0.4f}, kSteel, {0, 1.32f, 0.2f})
                 .Build());
    rig.AddPart("Turntable", Model().Sides(14).Cylinder(0.25f, 0.04f, kSilver), {0, 0.58f, 0.05f});
    rig.exitAt = {0.5f, 0.75f, 0};
    rig.spawnSound = SoundBank().clink;

    auto& relay = rig.model.AddComponent<CrystalPillUpgradeMachineAnimationEvent>();
    // This field takes the rig's machine, which the row makes a CrystalPIllUpgradeMachine.
    relay.m_BlanketUpgradeMachine = rig.machine();
    // The model on the turntable is the product, CrystalPill2, not the crystal that was put in.
    GameObject& crystal = rig.AddHidden("Crystal being cut", ItemModel(CrystalPill2), {0, 0.8f, 0.05f});
    relay.m_CrystalObject = crystal;
    rig.OnIngredient(CrystalPill, nullptr, TippedIn("Crystal in"));
    rig.OnIngredient(CrystalPill2Ingridient, nullptr, TippedIn("Gems in"));
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {
        Steam(rig.AddEffect("Sparks", {0, 0.85f, 0.05f}), kEmber)};

    // The crystal appears before the sparks start and goes after they stop. The product is asked
    // for 0.1 seconds after the shown crystal is hidden, so the two aren't seen together.
    AnimationClip working = Working("Cutting", kWork)
                                .Turn("Turntable", Spin(kWork, {0, 5 * 360, 0}))
                                .Fire(0.1f, "ActivateCrystalObject")
                                .Fire(0.3f, "ActivateParticals")
                                .Fire(kWork - 0.5f, "DisableParticalSystem")
                                .Fire(kWork - 0.3f, "DiActivateCrystalObject")
                                .Fire(kWork - 0.2f, "SpawnMedicine");
    rig.SetWorkingClips(std::move(working), AnimationClip("Cooling", 1), AnimationClip("Done", kFinish));
}

// A citrus press: the fruit tumbles into the hopper, the press squeezes, and a glass fills under the spout.
void BuildJuicer(MachineRig& rig) {
    const Color trade = kOrange;
    BasicFrame(rig, trade, 1.1f);
    AddModel(rig.model, "Juicer",
             Model()
                 .RoundBox({1.1f, 0.85f, 0.8f}, 0.1f, kWhite, {0, 0.55f, 0.1f})
                 .Box({1.12f, 0.08f, 0.82f}, trade, {0, 0.98f, 0.1f})
                 .Sides(12)
                 .Lathe({{0.06f, 1.02f}, {0.24f, 1.16f}, {0.26f, 1.4f}}, kGlass.WithAlpha(0.45f), {-0.2f, 0, 0.2f})
                 .Box({0.5f, 0.06f, 0.3f}, kSteel, {0, 0.2f, -0.35f})
                 .Sides(8)
                 .Cylinder(0.05f, 0.12f, kSteel, {0, 0.7f, -0.32f})
                 .Build());
    // The model shown is the vitamin fruit, but it is registered on the next line under
    // CoffeBeansIngridiant, the kind the recipe takes. Changing the recipe's ingredient means
    // changing that call, while this line governs the look alone.
    GameObject& oranges = rig.AddHidden("Oranges", Shrunk(VitaminCIngridient, 0.8f), {-0.2f, 1.2f, 0.2f});
    rig.OnIngredient(CoffeBeansIngridiant, &oranges);
    rig.AddPart("Reamer", Model().Sides(10).Cone(0.14f, 0.02f, 0.12f, kYellow), {0.25f, 1.04f, 0.15f});
    // Under the spout, whose lower end is at y 0.64, and above the drip tray, whose top is at
    // 0.23. The cup thus comes out at the front, where the juice falls.
    rig.exitAt = {0, 0.3f, -0.35f};
    rig.spawnSound = SoundBank().plop;

    rig.model.AddComponent<JuiceMachineAnimationEvent>().m_JuiceMachine = rig.machine();
    ParticleSystem& drops = Droplets(rig.AddEffect("Juice", {0, 0.62f, -0.35f}), kJuice);
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {drops};
    AnimationClip working = HandingOut("Squeezing")
                                .Turn("Reamer", Spin(kWork, {0, 10 * 360, 0}))
                                .Fire(0, "ActivateParticals")
                                .Fire(kWork - 0.3f, "DisableParticalSystem");
    // The juice is stopped again as the closing clip starts, so it is off there even if the
    // working clip ended before its own stop event.
    rig.SetWorkingClips(std::move(working), AnimationClip("Ready", 1),
                        AnimationClip("Done", kFinish).Fire(0, "DisableParticalSystem"));
}

// A grill and fryer: the burgers sizzle on the plate, the chicken in the basket, each onto the tray of its recipe.
void BuildGrill(MachineRig& rig) {
    const Color trade = kEmber;
    BasicFrame(rig, trade);
    // The second dish is added here and not in the table, which has a row for the burger alone.
    // The call returns the machine as a TwoRecipeMachine, the type that holds a set of models for
    // each dish.
    TwoRecipeMachine& grill =
        AddSideRecipe(rig, EateryChicken, EateryChickenIngridient, L::ChickenMealReceptLabel, trade, kFur);

    AddModel(rig.model, "Grill",
             Model()
                 .RoundBox({1.15f, 0.55f, 0.85f}, 0.08f, kSlate, {0, 0.4f, 0.05f})
                 .Box({1.17f, 0.06f, 0.87f}, trade, {0, 0.68f, 0.05f})
                 .Box({0.5f, 0.02f, 0.6f}, Color::Hex(0x2E2E36), {-0.25f, 0.72f, 0.05f})
                 .Box({0.4f, 0.05f, 0.5f}, Color::Hex(0xE8B43C), {0.3f, 0.7f, 0.05f})
                 .Box({0.08f, 0.6f, 0.08f}, kSteel, {0, 1.0f, 0.42f})
                 .Build());
    rig.AddPart("Spatula",
                Model().Sides(6).Rod({0, 0, 0}, {0.2f, 0.3f, 0}, 0.015f, kWood).Box({0.12f, 0.01f, 0.1f}, kSilver),
                {-0.3f, 0.78f, -0.1f});
    rig.AddPart("Basket", Model().Box({0.3f, 0.15f, 0.35f}, kSilver.WithAlpha(0.8f), {0, 0.075f, 0}),
                {0.3f, 0.72f, 0.05f});
    rig.exitAt = {0.5f, 0.85f, 0};
    rig.spawnSound = SoundBank().plop;

    auto& relay = rig.model.AddComponent<MealMachineAnimationEvents>();
    relay.m_MealMachine = grill;
    const auto cooking = [&](const char* name, MedicineType dish, Vec3 at) -> GameObject& {
        GameObject& food = rig.AddHidden(name, Shrunk(dish, 0.7f), at);
        return food;
    };
    // The burger belongs to the first recipe, the row's own, and the chicken to the second, added
    // above. Swapping the lists would pair each recipe with the other dish's model. The places
    // match the plate at x -0.25 and the basket at 0.3.
    grill.m_FirstModels = {cooking("Burger on the grill", EateryBurger, {-0.25f, 0.8f, 0.05f})};
    grill.m_SecondModels = {cooking("Chicken in the basket", EateryChicken, {0.3f, 0.8f, 0.05f})};
    ParticleSystem& smoke = Steam(rig.AddEffect("Smoke", {-0.25f, 0.9f, 0.05f}), kSilver);
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {smoke};

    // HandingOut is given "SpawnDonut" here, where the other builders leave the event to its
    // default; the grill's holder is a DonutSpawner. This single clip moves both the spatula and
    // the basket, and the smoke stops before the food is hidden.
    AnimationClip working = HandingOut("Cooking", "SpawnDonut")
                                .Move("Spatula", Strokes(kWork, 5, 0.08f))
                                .Move("Basket", Strokes(kWork, 3, 0.1f))
                                .Fire(0.2f, "ActivateObjects")
                                .Fire(0.5f, "ActivateParticals")
                                .Fire(kWork - 0.5f, "DisableParticalSystem")
                                .Fire(kWork - 0.2f, "DiActivateObjects");
    AnimationClip busy = AnimationClip("Sizzling", 2).Move("Basket", Strokes(2, 1, 0.04f));
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Done", kFinish));
}

/// Three handles for each brush head: the row of handles, then the head that starts the press.
constexpr int kHandles = 3;
/// Two tins of powder for each fill.
constexpr int kPowderTins = 2;

}  // namespace

// The table is built anew on each call and returned by value. An entry without a count takes the
// default need, and a row without a batch the default batch. Builders that use HandingOut are
// bound to rows with kOneByOne; the toothbrush row has it too, though its clip fires
// "SpawnMedicine" itself. Some products feed later rows: KidPill, VitaminA, Blanket and
// CrystalPill are first ingredients of their upgrades. Designated initialisers have to follow the
// order of the struct's fields, so keep that order in new rows.
std::vector<MachineSpec> Floor4MachineRows() {
    return {
        {.product = KidPill,
         .recipe = {{KidPillIngridiant1}, {KidPillIngridiant2}},
         .recipeLabel = L::KidPillMachineReceptLabel,
         .saleLabel = L::UnlockKidPillMachineLabel,
         .build = Builds<KidPillMachine, PillMachineMedicineSpawn>(BuildGummyMixer)},
        {.product = KidPill1,
         .recipe = {{KidPill}, {KidPill1Ingridiant1}},
         .recipeLabel = L::KidPill1MachineReceptLabel,
         .saleLabel = L::UnlockKidPill1MachineLabel,
         .build = Builds<KidPillUpgradeMachine, PillMachineMedicineSpawn>(BuildFlavourDrum, kOrange)},
        {.product = KidPill2,
         .recipe = {{KidPill}, {KidPill2Ingridiant1}},
         .recipeLabel = L::KidPill2MachineReceptLabel,
         .saleLabel = L::UnlockKidPill2MachineLabel,
         .build = Builds<KidPillUpgradeMachine, PillMachineMedicineSpawn>(BuildFlavourDrum, kGreen)},
        {.product = ToothPasta,
         .recipe = {{ToothPastaIngridient1}, {ToothPastaIngridient2}},
         .recipeLabel = L::ToothPasteMachineReceptLabel,
         .saleLabel = L::UnlockToothPasteMachineLabel,
         .build = Builds<ToothPastaMachine, SyrupMachineMedicineSpawn>(BuildPasteMixer)},
        {.product = ToothBrush,
         .recipe = {{ToothBrushIngridient2, kHandles}, {ToothBrushIngridient1}},
         .recipeLabel = L::ToothBrushMachineReceptLabel,
         .saleLabel = L::UnlockToothBrushMachineLabel,
         .build = Builds<ToothBrushMachine, ToothBrushMedicineSpawn>(BuildBrushAssembler),
         .batch = kOneByOne},
        {.product = LetterCube,
         .recipe = {{LetterCubeIngridient1}, {LetterCubeIngridient2}},
         .recipeLabel = L::LetterCubeMachineReceptLabel,
         .saleLabel = L::UnlockLetterCubeMachine,
         .build = Builds<LetterCubeMachine, OPerationToolsMachineMedicineSpawn>(BuildToyPainter),
         .batch = kOneByOne},
        {.product = TeddyBear,
         .recipe = {{TeddyBearIngridient1}, {TeddyBearIngridient2}},
         .recipeLabel = L::TeddyBearMachineReceptLabel,
         .saleLabel = L::UnlockTeddyBearMachine,
         .build = Builds<TeddyBearMachine, TeddyBearMedicineSpawn>(BuildTeddyStitcher),
         .batch = kOneByOne},
        {.product = VitaminA,
         .recipe = {{VitaminAIngridient1}, {VitaminAIngridient2}},
         .recipeLabel = L::VitaminAMachineReceptLabel,
         .saleLabel = L::UnlockVitaminAMachineLabel,
         .build = Builds<VitamineMachineManager, SyrupMachineMedicineSpawn>(
             BuildVitaminPress<VitaminAMachineAnimationEvent>, kOrange)},
        {.product = VitaminB,
         .recipe = {{VitaminA}, {VitaminBIngridient}},
         .recipeLabel = L::VitaminBMachineReceptLabel,
         .saleLabel = L::UnlockVitaminBMachineLabel,
         .build = Builds<VitaminAUpgradeMachine, SyrupMachineMedicineSpawn>(
             BuildVitaminPress<VitaminAUpgradeMachineAnimationEvent>, kRed)},
        {.product = VitaminC,
         .recipe = {{VitaminA}, {VitaminCIngridient}},
         .recipeLabel = L::BitaminCMachineReceptLabel,
         .saleLabel = L::UnlockVitaminCMachineLabel,
         .build = Builds<VitaminAUpgradeMachine, SyrupMachineMedicineSpawn>(
             BuildVitaminPress<VitaminAUpgradeMachineAnimationEvent>, kYellow)},
        {.product = Blanket,
         .recipe = {{BlanketIngridient1}, {BlanketIngridient2}},
         .recipeLabel = L::BlanketMachineReceptLabel,
         .saleLabel = L::UnlockBlanketMachineLabel,
         .build = Builds<SewingMachine, TeddyBearMedicineSpawn>(BuildSewingMachine),
         .batch = kOneByOne},
        {.product = BlanketB,
         .recipe = {{Blanket}, {BlanketBIngridient}},
         .recipeLabel = L::BlanketBMachineReceptLabel,
         .saleLabel = L::UnlockBlanketBMachineLabel,
         .build = Builds<BlanketUpgradeMachine, SyrupMachineMedicineSpawn>(BuildBlanketDyer, kPink)},
        {.product = BlanketC,
         .recipe = {{Blanket}, {BlanketCIngridient}},
         .recipeLabel = L::BlanketCMachineReceptLabel,
         .saleLabel = L::UnlockBlanketCMachineLabel,
         .build = Builds<BlanketUpgradeMachine, SyrupMachineMedicineSpawn>(BuildBlanketDyer, kYellow)},
        {.product = BlanketD,
         .recipe = {{Blanket}, {BlanketDIngridient}},
         .recipeLabel = L::BlanketDMachineReceptLabel,
         .saleLabel = L::UnlockBlanketDMachineLabel,
         .build = Builds<BlanketUpgradeMachine, SyrupMachineMedicineSpawn>(BuildBlanketDyer, kMint)},
        {.product = MilkBottle,
         .recipe = {{MilkBottleIngridient1, kPowderTins}, {MilkBottleIngridient2}},
         .recipeLabel = L::MilkBottleReceptLabel,
         .saleLabel = L::UnlockMilkBottleMachineLabel,
         .build = Builds<MilkBottleMachine, TeddyBearMedicineSpawn>(BuildMilkFiller),
         .batch = kOneByOne},
        {.product = Diaper,
         .recipe = {{DiaperIngridient1}, {DiaperIngridient2}},
         .recipeLabel = L::DiaperMachineReceptLabel,
         .saleLabel = L::UnlockDiaperMachineLabel,
         .build = Builds<DiaperMachine, DiaperMedicineSpawner>(BuildDiaperFolder),
         .batch = kOneByOne},
        {.product = CrystalPill,
         .recipe = {{CrystalPillIngridient1}, {CrystalPillIngridient2}},
         .recipeLabel = L::CrystalPillMachineReceptLabel,
         .saleLabel = L::UnlockCrystalPIllMachineLabel,
         .build = Builds<CrystalPillMachine, TeddyBearMedicineSpawn>(BuildCrystalGrower),
         .batch = kOneByOne},
        {.product = CrystalPill2,
         .recipe = {{CrystalPill}, {CrystalPill2Ingridient}},
         .recipeLabel = L::CrystalPill2MachineReceptLabel,
         .saleLabel = L::UnlockCrystalPill1Machinelabel,
         .build = Builds<CrystalPIllUpgradeMachine, SyrupMachineMedicineSpawn>(BuildCrystalCutter)},
        // Juice is pressed from the cafeteria's own crates of fruit, which the floor stocks as its coffee beans.
        {.product = JuiceCup,
         .recipe = {{CoffeBeansIngridiant}},
         .recipeLabel = L::JuiceMachineReceptLabel,
         .saleLabel = L::UnlockEateryJuiceMachineLabel,
         .build = Builds<JuiceMachine, CoffeSpawner>(BuildJuicer),
         .batch = kOneByOne},
        {.product = EateryBurger,
         .recipe = {{EateryBurgerIngridient}},
         .recipeLabel = L::BurgerMealReceptLabel,
         .saleLabel = L::UnlockEateryMealMachineLabel,
         .build = Builds<MealMachine, DonutSpawner>(BuildGrill),
         .batch = kOneByOne},
    };
}

}  // namespace velmora::content
