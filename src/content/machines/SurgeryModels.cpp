/*
 * Puts a machine's frame, parts and liquids on its rig, then gives the rig the clips that drive
 * them. Where an ingredient has a clip of its own, that clip fires any pouring event first and a
 * start check at its end; the working clip moves the parts and fires the later steps. Clips refer
 * to parts and events by name alone, so both ends have to be renamed together. The printers
 * differ: their clips are one-shots kept under a trigger's name, and some of their set-up waits in
 * afterFinish, where the twin printer builds a second machine on the same model.
 */
#include "content/audio/SoundBank.h"
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/machines/Clips.h"
#include "content/machines/MachineRig.h"
#include "content/models/SurgeryMachines.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleShapes.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/surgery/OintmentMachines.h"
#include "production/machines/surgery/OintmentRelays.h"
#include "production/machines/surgery/PrinterMachines.h"

// How the second floor's machines work on screen: their moving parts, their clips and their relays.
namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;

// The length of the working clips, equal to kMachineWorkSeconds by value only. The twin printer's
// clips have a length of their own.
constexpr float kWork = 5;
constexpr float kPour = 1.2f;
constexpr float kFinish = 0.4f;
// The ends of the fill range that AddLiquid is given. The drip filler passes the same two values
// on to its relay, so a change here reaches both.
constexpr float kEmptyLevel = -0.5f;
constexpr float kFullLevel = 0.5f;
constexpr Color kDye = Color::Hex(0x3D7BE0);
constexpr Color kOintment = Color::Hex(0xF4F1E6);

/// Across the bed and back, `times` times.
std::vector<AnimationKey> Sweeps(float seconds, int times, float sweep) {
    // With 2.5 seconds and 2 times a period is 1.25: the head is at -sweep at 0.31, at +sweep at
    // 0.94 and back in the middle at 1.25. Ending on zero lets the next period, or a restart of
    // the clip, begin without a jump.
    std::vector<AnimationKey> keys{{0, kZero}};
    const float period = seconds / static_cast<float>(times);
    for (int pass = 0; pass < times; ++pass) {
        const float start = period * static_cast<float>(pass);
        keys.push_back({start + 0.25f * period, {-sweep, 0, 0}, Ease::InOutSine});
        keys.push_back({start + 0.75f * period, {sweep, 0, 0}, Ease::InOutSine});
        keys.push_back({start + period, kZero, Ease::InOutSine});
    }
    return keys;
}

/// The relay's steps of an arriving ingredient, the last when it has been poured in.
AnimationClip Poured(const char* name, std::vector<const char*> events) {
    AnimationClip clip(name, kPour);
    for (std::size_t event = 0; event < events.size(); ++event) {
        const bool last = event + 1 == events.size();
        // The last event falls on the clip's end and the others come at 0.2, 0.5, 0.8 and 1.1. Two
        // events thus fire at 0.2 and 1.2, and a lone one at 1.2. Five is the most that keeps the
        // order, as a sixth would push the fifth to 1.4, past the end.
        clip.Fire(last ? kPour : 0.2f + 0.3f * static_cast<float>(event), events[event]);
    }
    return clip;
}

Color DripColor(MedicineType product) {
    // A product other than Dropper_1 gets the second colour, so a further drip would look like
    // that one until it has a case here.
    return product == Dropper_1 ? Color::Hex(0xF2A93B) : Color::Hex(0xE8577A);
}

MeshRenderer& Liquid(MachineRig& rig, std::string name, const Model& part, Vec3 at, Color color, float level) {
    MeshRenderer& liquid =
        rig.AddLiquid(std::move(name), part, at, kEmptyLevel, kFullLevel, Lighter(color, 0.35f), color);
    // The range and the colours go through AddLiquid, while the level at which the liquid first
    // stands is set here, since some start full, some empty and the cream in between.
    liquid.material().SetFloat(Material::kFill, level);
    return liquid;
}

Color OintmentColorOf(MedicineType product) {
    switch (product) {
        case Ointment_Color_1:
            return Color::Hex(0x3FBF7F);
        case Ointment_Color_2:
            return kDye;
        // Plain ointment ends up here, as does a product without a case of its own.
        default:
            return kOintment;
    }
}

}  // namespace

// Makes the plain ointment or a coloured one, depending on the row's product. The working clip
// only turns the stirrer: the relays get their events from the ingredients' clips, and no clip
// here fires a spawn.
void BuildOintmentMixer(MachineRig& rig) {
    const Color color = OintmentColorOf(rig.row.product);
    const models::OintmentMixerParts parts = models::OintmentMixer(color);
    rig.SetFrame(models::MachineGrade::Basic, parts);
    rig.AddPart("Stirrer", parts.stirrer, parts.stirrerAt);
    rig.exitAt = parts.nozzleAt;
    rig.spawnSound = SoundBank().puff;

    AnimationClip working = AnimationClip("Stirring", kWork).Turn("Stirrer", Spin(kWork, {0, 5 * 360, 0}));
    AnimationClip busy = AnimationClip("Stirring on", 1).Turn("Stirrer", Spin(1, {0, 360, 0}));
    AnimationClip finish("Stopping", kFinish);

    if (rig.row.product == Ointment) {
        rig.model.AddComponent<OintmentMachineAnimationEvents>().m_OintmentMachine = rig.machine();
        // The cream's renderer is handed to no relay, so its level stays at 0.2 as far as this
        // machine's clips go.
        Liquid(rig, "Cream", parts.liquid, parts.liquidAt, color, 0.2f);
        for (const MachineSpec::Ingredient& entry : rig.row.recipe) {
            rig.OnIngredient(entry.kind, nullptr, Poured("Poured in", {"CheckIfMachineCanStartWork"}));
        }
    } else {
        auto& relay = rig.model.AddComponent<OintmentColorMachineAnimationEvent>();
        relay.m_OintmentColorMachine = rig.machine();
        // The tank starts empty and in silver. The relay gets two pairs of colours, each a surface
        // and a front: one for the ointment and one for the colour that is mixed in.
        relay.m_LiquidMeshRender = Liquid(rig, "Mix", parts.liquid, parts.liquidAt, kSilver, kEmptyLevel);
        relay.m_OintmantSurfaceColor = kWhite;
        relay.m_OintmantFrontColor = kOintment;
        relay.m_OintmantColorSurfaceColor = Lighter(color, 0.35f);
        relay.m_OintmantColorFrontColor = color;
        for (const MachineSpec::Ingredient& entry : rig.row.recipe) {
            // An ingredient other than Ointment is treated as the colour. Both clips end in the
            // same check, so the two may arrive in either order.
            const char* pour =
                entry.kind == Ointment ? "IncreaseLiquidOintmantFuel" : "IncreaseLiquidCOlorIngridientFuel";
            rig.OnIngredient(entry.kind, nullptr, Poured("Poured in", {pour, "CheckIfCanStartMakeMedicine"}));
        }
    }
    rig.SetWorkingClips(std::move(working), std::move(busy), std::move(finish));
}

void BuildDressingDyer(MachineRig& rig) {
    const models::DressingDyerParts parts = models::DressingDyer();
    rig.SetFrame(models::MachineGrade::Basic, parts);
    rig.AddPart("Roller1", parts.roller, parts.rollerAt[0]);
    rig.AddPart("Roller2", parts.roller, parts.rollerAt[1]);
    rig.exitAt = parts.exitAt;
    rig.spawnSound = SoundBank().puff;
    // The cast throws std::bad_cast unless an OperationBandageMachine has been installed on the
    // rig before this function runs.
    auto& machine = dynamic_cast<OperationBandageMachine&>(rig.machine());
    auto& relay = rig.model.AddComponent<OperationBandeMachineAnimationEvents>();

    // The bottle of dye over the bath, which empties as the rolls are dyed.
    GameObject& bottle = rig.model.AddChild("PaintBottle");
    relay.m_PaintBottle = bottle;
    relay.m_PaintMeshrender = Liquid(rig, "Paint", parts.paint, parts.paintAt, kDye, kFullLevel);

    // White rolls land in the bath, and turn blue while the machine works.
    const Model white = Model().Sides(10).Cylinder(0.1f, 0.18f, kWhite, {0, 0.09f, 0});
    const Model blue = Model().Sides(10).Cylinder(0.1f, 0.18f, kDye, {0, 0.09f, 0});
    // The dyed rolls hang under one hidden holder, so a single switch shows or hides them all.
    GameObject& blueRolls = rig.model.AddChild("BlueRolls");
    blueRolls.SetActive(false);
    relay.m_BlueRollsHolder = blueRolls;
    // Each spot gets a white and a blue roll in the same place, so the swap looks like a change of
    // colour. The relay and the machine are given the same white object, and what one does to it
    // the other sees.
    for (const Vec3& at : parts.rollsAt) {
        GameObject& landed = rig.AddHidden("Roll", white.Build(), at);
        relay.m_WhiteRolls.emplace_back(landed);
        machine.m_BandageAnimation.push_back({.m_BandageIngridientAnimation = landed});
        AddModel(blueRolls, "Dyed", blue.Build(), at);
    }
    // The tool box that a delivery of rolls tips out of, by the intake.
    GameObject& box = rig.AddHidden("ToolBox", ItemModel(OperationBandage_Ingridient_Bandage), parts.toolBoxAt);
    machine.m_ToolBox = box;
    // One jumping roll for each landing spot, all of them waiting hidden just above the tool box.
    for (int roll = 0; roll < static_cast<int>(parts.rollsAt.size()); ++roll) {
        GameObject& jumper = rig.AddHidden("Jumper", white.Build(), parts.toolBoxAt + Vec3{0, 0.1f, 0});
        machine.m_BandageIngridients.emplace_back(jumper);
    }
    // Neither an object nor a clip is registered: the delivery is shown with the box and the rolls
    // handed to the machine above.
    for (const MachineSpec::Ingredient& entry : rig.row.recipe) rig.OnIngredient(entry.kind, nullptr);

    const Vec3 turns{0, 0, -4 * 360};
    // The rollers turn against each other. The paint is called on at 0.2 seconds and the rolls are
    // switched at 2.5, halfway through the clip.
    AnimationClip working = AnimationClip("Dyeing", kWork)
                                .Turn("Roller1", Spin(kWork, turns))
                                .Turn("Roller2", Spin(kWork, -turns))
                                .Fire(0.2f, "UsePaints")
                                .Fire(2.5f, "SwitchRolls");
    // One whole turn for each roller, so the last pose equals the first. It fires no events, so
    // the blue rolls stay as they are until the finish clip disables them.
    AnimationClip busy =
        AnimationClip("Dyeing on", 1).Turn("Roller1", Spin(1, turns / 4.0f)).Turn("Roller2", Spin(1, -turns / 4.0f));
    AnimationClip finish = AnimationClip("Stopping", kFinish).Fire(0, "DisableBlueRolls");
    // This is 3.5 seconds. Counted from the paint event at 0.2 it runs out at 3.7, well within the
    // working clip.
    relay.m_PaintBottleTime = kWork - 1.5f;
    rig.SetWorkingClips(std::move(working), std::move(busy), std::move(finish));
}

// Only liquids change on this machine. The bottles start full, the tank and the droppers empty,
// and the events move the levels in turn.
void BuildDripFiller(MachineRig& rig) {
    const Color drip = DripColor(rig.row.product);
    const models::DripFillerParts parts = models::DripFiller(drip);
    rig.SetFrame(models::MachineGrade::Basic, parts);
    rig.exitAt = parts.exitAt;
    rig.spawnSound = SoundBank().clink;
    auto& relay = rig.model.AddComponent<DropperMachineAnimationEvents>();
    relay.m_DropperMachine = rig.machine();
    relay.m_DropperMachineMeshRender = Liquid(rig, "Tank", parts.tankLiquid, parts.tankAt, drip, kEmptyLevel);
    relay.m_Dropper1BottleMeshRender = Liquid(rig, "Bottle1", parts.bottleLiquid, parts.bottleAt[0], drip, kFullLevel);
    relay.m_Dropper2BottleMeshRender = Liquid(rig, "Bottle2", parts.bottleLiquid, parts.bottleAt[1], drip, kFullLevel);
    relay.m_DropperMachineLiquidDropper1MeshRender =
        Liquid(rig, "Dropper1", parts.dropperLiquid, parts.dropperAt[0], drip, kEmptyLevel);
    relay.m_DropperMachineLiquidDropper2MeshRender =
        Liquid(rig, "Dropper2", parts.dropperLiquid, parts.dropperAt[1], drip, kEmptyLevel);
    // The relay's end levels repeat the range that the liquids were made with. Other values would
    // leave them short of full or empty, or go past it.
    relay.m_DropperBottleIncreaseValue = kFullLevel;
    relay.m_DropperBottleDecreaseValue = kEmptyLevel;
    relay.m_DropperMachineIncreaseLiquidValue = kFullLevel;
    relay.m_DropperMachineDecreaseLiquidValue = kEmptyLevel;
    relay.m_DropperMachineLiquidDropperIncreaseValue = kFullLevel;
    relay.m_DropperMachineLiquidDropperDecreaseValue = kEmptyLevel;

    const char* bottles[] = {"DecreaseDropperBottle1Liquid", "DecreaseDropperBottle2Liquid"};
    // The recipe's order decides which bottle an ingredient drains: the first entry bottle 1, the
    // second bottle 2. A third entry would get no clip, and the limit of 2 keeps the index inside
    // `bottles`.
    for (std::size_t entry = 0; entry < rig.row.recipe.size() && entry < 2; ++entry) {
        rig.OnIngredient(rig.row.recipe[entry].kind, nullptr,
                         Poured("Poured in", {bottles[entry], "CheckIfCanStartMakeMedicine"}));
    }
    // The droppers are filled from 2 and 2.2 seconds and drained from 3.6 and 3.8, so each has 1.6
    // seconds between the two events and the second trails the first by 0.2.
    AnimationClip working = AnimationClip("Filling", kWork)
                                .Fire(2, "IncreaseDropper1MachineLiquid")
                                .Fire(2.2f, "IncreaseDropper2MachineLiquid")
                                .Fire(3.6f, "DecreaseDropper1MachineLiquid")
                                .Fire(3.8f, "DecreaseDropper2MachineLiquid");
    // With no part to move, the busy and finish clips are empty, but the rig is still given all
    // three.
    rig.SetWorkingClips(std::move(working), AnimationClip("Filling on", 1), AnimationClip("Stopping", kFinish));
}

void BuildToolPress(MachineRig& rig) {
    const models::ToolPressParts parts = models::ToolPress();
    rig.SetFrame(models::MachineGrade::Basic, parts);
    rig.AddPart("Head", parts.head, parts.headAt);
    rig.exitAt = parts.dieAt + Vec3{0, 0.15f, 0};
    rig.spawnSound = SoundBank().clink;

    ParticleSystem& sparks = rig.AddEffect("Sparks", parts.dieAt);
    sparks.mesh = ParticleShapes::Sparkle();
    sparks.faceCamera = true;
    sparks.colors = {kYellow, kWhite, kOrange};
    sparks.duration = 0.3f;
    sparks.rate = 60;
    sparks.startLifetime = {0.2f, 0.4f};
    sparks.startSize = {0.06f, 0.12f};
    sparks.startSpeed = {1.5f, 2.5f};
    sparks.spread = 80;
    sparks.gravity = 3;
    sparks.endScale = 0;
    auto& relay = rig.model.AddComponent<OperationToolsMachineAnimationEvent>();
    relay.m_ParticalSystem = sparks;
    // The relay is given the holder and not the machine, as the boxes are spawned one at a time
    // from the clip.
    relay.m_OperationToolsMachineMedicineSpawn = rig.holder();
    // Only the first ingredient is registered, and the recipe must not be empty.
    rig.OnIngredient(rig.row.recipe.front().kind, nullptr);

    constexpr int kStrikes = 4;
    AnimationClip working = AnimationClip("Stamping", kWork).Move("Head", Strokes(kWork, kStrikes, parts.travel));
    const float period = kWork / kStrikes;
    // One burst for each stroke, at 0.4 of its period of 1.25: at 0.5, 1.75, 3 and 4.25 seconds.
    // Strokes gets the same length and count, which keeps the sparks in step with the head.
    for (int strike = 0; strike < kStrikes; ++strike) {
        working.Fire(period * (static_cast<float>(strike) + 0.4f), "ActivateParticals");
    }
    // The times are counted back from 4.7 seconds in steps of 1.4, so the last box comes just
    // before the end: a batch of 2 appears at 3.3 and 4.7. Four boxes are the most that fit, the
    // first then at 0.5.
    for (int box = 0; box < rig.row.batch; ++box) {
        working.Fire(kWork - 0.3f - 1.4f * static_cast<float>(rig.row.batch - 1 - box), "SpawnToolbox");
    }
    // Keeps the pace of the strokes but carries no events, so neither sparks nor boxes come from
    // it.
    AnimationClip busy = AnimationClip("Stamping on", period).Move("Head", Strokes(period, 1, parts.travel));
    rig.SetWorkingClips(std::move(working), std::move(busy), AnimationClip("Stopping", kFinish));
}

void BuildLimbPrinter(MachineRig& rig) {
    const models::LimbPrinterParts parts = models::LimbPrinter(rig.row.product == ArmPrinted ? kTeal : kBlue);
    rig.SetFrame(models::MachineGrade::Basic, parts);
    rig.AddPart("Head", parts.head, parts.headAt);
    rig.exitAt = parts.bedAt + RestingLift(rig.row.product);
    rig.spawnSound = SoundBank().clink;
    // Arm and leg printers alike need a LegPrinterMachine on the rig, or the cast throws.
    auto& printer = dynamic_cast<LegPrinterMachine&>(rig.machine());
    rig.model.AddComponent<LegPrinterMachineAnimationEvents>().m_LegPrinterMachine = printer;
    // The spawner is given the Animator only once the rig is finished. The callback holds the rig
    // by reference, so the rig has to live until it has run.
    rig.afterFinish.push_back([&rig] {
        dynamic_cast<LegPrinterMedicineSpawner&>(rig.holder()).m_Animator = rig.model.GetComponent<Animator>();
    });
    rig.OnIngredient(rig.row.recipe.front().kind, &rig.ShowInIntake(rig.row.recipe.front().kind));

    // Each print is one pass of the clip; the tray restarts it for the second of the pair.
    constexpr float kPrint = kWork / LegPrinterMedicineSpawner::kPair;
    rig.SetOneShotClips({{std::string(trigger::kStartWorking), AnimationClip("Printing", kPrint)
                                                                   .Move("Head", Sweeps(kPrint, 2, parts.sweep))
                                                                   .Fire(kPrint - 0.05f, "SpawnMedicine")}});
}

void BuildTwinPrinter(MachineRig& rig, const MachineSpec& legRow) {
    const models::TwinPrinterParts parts = models::TwinPrinter();
    rig.SetFrame(models::MachineGrade::Basic, parts);
    rig.AddPart("ArmHead", parts.head, parts.headAt[0]);
    rig.AddPart("LegHead", parts.head, parts.headAt[1]);
    rig.exitAt = parts.outputAt + kUp * 0.3f;
    rig.spawnSound = SoundBank().clink;

    auto& arm = dynamic_cast<UpgradePartsMachine&>(rig.machine());
    // Has to equal the name of a one-shot clip set below; the leg's side pairs with PrintLeg in
    // the same way.
    arm.m_AnimationString = "PrintArm";
    constexpr float kPrint = 4;
    // The head makes three passes in 3.5 seconds and then rests. The closing events follow in a
    // fixed order: the spawn at 3.7, the gilded parts at 3.8 and the ingredient spots at 3.9. The
    // two clips differ only in name, head and spawn event.
    const auto printing = [&](const char* name, const char* head, const char* spawn) {
        return AnimationClip(name, kPrint)
            .Move(head, Sweeps(kPrint - 0.5f, 3, parts.sweep))
            .Fire(kPrint - 0.3f, spawn)
            .Fire(kPrint - 0.2f, "DisableGoldParts")
            .Fire(kPrint - 0.1f, "ActivateIngridiantSpots");
    };
    rig.SetOneShotClips({{"PrintArm", printing("Printing the arm", "ArmHead", "SpawnArm")},
                         {"PrintLeg", printing("Printing the leg", "LegHead", "SpawnLeg")}});
    // What lies on each bed: the plain part and the bar as they arrive, then the gilded part while it prints.
    const auto bedModels = [&rig](UpgradePartsMachine& side, MedicineType part, MedicineType gilded, Vec3 bed) {
        GameObject& plain = AddModel(rig.model, "Part", ItemModel(part), bed + RestingLift(part) + Vec3{0.15f, 0, 0});
        GameObject& bar = AddModel(rig.model, "Bar", ItemModel(GoldIngridiant),
                                   bed + RestingLift(GoldIngridiant) + Vec3{-0.2f, 0, 0});
        GameObject& gold = AddModel(rig.model, "Gilded", ItemModel(gilded), bed + RestingLift(gilded));
        for (GameObject* shown : {&plain, &bar, &gold}) shown->SetActive(false);
        side.m_GoldPartObject = gold;
        return std::pair(&plain, &bar);
    };
    const auto [armPart, armBar] = bedModels(arm, ArmPrinted, ArmGoldPrinted, parts.bedAt[0]);
    rig.OnIngredient(ArmPrinted, armPart);
    rig.OnIngredient(GoldIngridiant, armBar);

    // The leg's side is built on the arm's model, once that stands.
    rig.afterFinish.push_back([&rig, &legRow, parts, bedModels, &arm] {
        // The leg's rig works on the first rig's model but has its own row, intake and output.
        MachineRig leg(rig, legRow, parts.secondIntakeAt, parts.secondOutputAt);
        auto& legSide = leg.Install<UpgradePartsMachine, UpgradePrinterMedicineSpawner>();
        legSide.m_AnimationString = "PrintLeg";
        leg.spawnSound = rig.spawnSound;
        const auto [legPart, legBar] = bedModels(legSide, LegPrinted, LegGoldPrinted, parts.bedAt[1]);
        leg.OnIngredient(LegPrinted, legPart);
        leg.OnIngredient(GoldIngridiant, legBar);
        leg.Finish();

        // Each side is told of the other, and one relay on the shared model serves both with their
        // spawners. This follows leg.Finish(), so that both machines are complete when their
        // spawners are read.
        arm.m_UpgradePartsMachine = legSide;
        legSide.m_UpgradePartsMachine = arm;
        auto& relay = rig.model.AddComponent<UpgradePartsMachineAnimationEvents>();
        relay.m_ArmManager = arm;
        relay.m_ArmSpawner = arm.m_MedicineSpawner;
        relay.m_LegManager = legSide;
        relay.m_LegSpawner = legSide.m_MedicineSpawner;
    });
}

}  // namespace velmora::content
