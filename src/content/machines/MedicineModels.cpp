/*
 * Assembles a medicine machine on the rig it is given: the frame and moving parts first, then
 * three clips, then what the grade adds, and the finished clips last. Clips refer to parts and
 * relay functions by name, so a name passed to AddPart or Fire has to match its counterpart
 * exactly. On a basic press, mixer or syringe filler an arriving ingredient plays a short clip
 * that ends in the relay's start event, and the working clip later fires the event that spawns. A
 * golden machine takes its ingredients from the recipe, and its clips fire only particle events.
 */
#include "content/audio/SoundBank.h"
#include "content/items/ItemShapes.h"
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/machines/Clips.h"
#include "content/machines/MachineRig.h"
#include "content/machines/Trades.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleShapes.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/ParticleRelays.h"
#include "production/machines/medicine/MedicineRelays.h"

// How the four medicine machines work on screen: their moving parts, their clips and their relays. A basic machine
// shows its ingredients as liquids and threads; a golden one shows the medicine it was given in its intake, and
// sparkles while it works.
namespace velmora::content {
namespace {

using namespace palette;
using models::MachineGrade;
using enum MedicineType;

// Equals kMachineWorkSeconds in Machines.h by value only, so the two have to be changed together.
// Events near the end of a working clip are counted back from it and move along with it.
constexpr float kWork = 5;
/// An ingredient's clip asks to start only once it has been poured in or laid down.
constexpr float kPour = 1.2f;
constexpr float kFinish = 0.4f;
constexpr Color kSyrup = Color::Hex(0xE0408A);
constexpr Color kSerum = Color::Hex(0x4FD86B);

/// A golden machine shows the medicine it was given and sparkles while it works.
void GoldenTouches(MachineRig& rig, Vec3 sparklesAt, AnimationClip& working, AnimationClip& finish) {
    // The ingredients come from the machine's row, so a changed recipe needs no change here. No
    // clip is passed, so an arrival only shows its model.
    for (const MachineSpec::Ingredient& entry : rig.row.recipe) {
        rig.OnIngredient(entry.kind, &rig.ShowInIntake(entry.kind));
    }
    ParticleSystem& sparkles = rig.AddEffect("Sparkles", sparklesAt);
    sparkles.mesh = ParticleShapes::Sparkle();
    sparkles.faceCamera = true;
    sparkles.colors = {kStar, kWhite, kGold};
    // The busy clips neither stop nor restart the sparkles, so these have to loop to last from the
    // start of the working clip until the finish clip turns them off.
    sparkles.loop = true;
    sparkles.rate = 14;
    sparkles.startLifetime = {0.5f, 0.9f};
    sparkles.startSize = {0.1f, 0.22f};
    sparkles.startSpeed = {0.3f, 0.8f};
    sparkles.spread = 180;
    sparkles.emitExtent = {1.2f, 0.5f, 0.6f};
    sparkles.endScale = 0;
    // This component on the model answers the two events below. Both clips still belong to the
    // caller at this point, so this has to run before they are moved into SetWorkingClips.
    rig.model.AddComponent<ActivateAnimParticals>().m_ParticalSystems = {sparkles};
    working.Fire(0, "ActivateParticals");
    finish.Fire(0, "DisableParticalSystem");
}

/// A spool whose thread is wound down to the core at the full weight of its one deformation.
MeshPtr UnwindingSpool(MedicineType thread) {
    constexpr float kCore = 0.06f;
    constexpr float kLeft = 0.12f;

    const MeshPtr spool = SpoolShape(IngredientStyleOf(thread).color).Build();
    // A deformation holds one position for each vertex, in the mesh's order, so vertices that stay
    // put are added to it as well.
    Mesh::Deformation unwound;
    for (const Vertex& vertex : spool->vertices()) {
        Vec3 at = vertex.position;
        const float radius = std::hypot(at.x, at.z);
        // Wood is told from thread by its vertex colour alone. A thread coloured exactly kWood or
        // kDarkWood would keep its full thickness.
        const bool wood = vertex.color == kWood || vertex.color == kDarkWood;
        if (!wood && radius > kCore) {
            // Only the part outside the core shrinks, to 12 percent: a vertex at radius 0.2 goes
            // to 0.06 + 0.14 * 0.12 = 0.0768, a scale of 0.384. Its height stays. As the radius is
            // above kCore here, the division never meets zero.
            const float scale = (kCore + (radius - kCore) * kLeft) / radius;
            at.x *= scale;
            at.z *= scale;
        }
        unwound.push_back(at);
    }
    return std::make_shared<const Mesh>(spool->vertices(), spool->indices(),
                                        std::vector<Mesh::Deformation>{std::move(unwound)});
}

}  // namespace

// Both grades share the piston, the powder and the clips. The golden press then adds sparkles,
// while the basic one adds two jars and a relay that is also told when to spawn the pills.
void BuildPillPress(MachineRig& rig, MachineGrade grade) {
    const models::PillPressParts parts = models::PillPress(grade);
    rig.SetFrame(grade, parts);
    rig.AddPart("Piston", parts.piston, parts.pistonAt);
    rig.exitAt = parts.chuteAt;
    rig.spawnSound = SoundBank().clink;

    constexpr int kStrikes = 7;
    AnimationClip working = Working("Pressing", kWork).Move("Piston", Strokes(kWork, kStrikes, parts.pistonTravel));
    // One stroke in 5 / 7, about 0.71 seconds, keeps the pace of the working clip's seven strokes.
    AnimationClip busy =
        Working("Pressing on", kWork / kStrikes).Move("Piston", Strokes(kWork / kStrikes, 1, parts.pistonTravel));
    AnimationClip finish("Stopping", kFinish);
    // Powder puffs out under the piston while it strikes.
    ParticleSystem& powder = Steam(rig.AddEffect("Powder", parts.pistonAt - kUp * 0.3f), kCream);
    // The powder's events are named apart from those of the sparkles, which a golden press carries
    // on the same model, so either effect can be switched without the other.
    rig.model.AddComponent<ActivatePillParticals>().m_ParticalSystems = {powder};
    working.Fire(0, "ActivateParticalsPill");
    finish.Fire(0, "DisableParticalSystemPill");

    if (grade == MachineGrade::Golden) {
        GoldenTouches(rig, parts.pistonAt, working, finish);
    } else {
        // Two jars on the head: the bottle's liquid and the bag's powder meet in them, and mix to the pills' red.
        constexpr Color kBottle = Color::Hex(0x7FB2F0);
        // The two liquids and the jars drawn around them all take their height from this value, so
        // they stay together when it changes.
        const float top = parts.pistonAt.y + 0.36f;
        const Model jar = Model().Sides(10).Cylinder(0.11f, 0.3f, kGlass.WithAlpha(0.35f), {0, 0.15f, 0});
        // A little thinner and shorter than the jar, from 0.005 to 0.275 inside a jar that reaches
        // from 0 to 0.3, so the liquid's faces do not coincide with the glass.
        const Model contents = Model().Sides(10).Cylinder(0.095f, 0.27f, kWhite, {0, 0.14f, 0});
        auto& relay = rig.model.AddComponent<PillMachineAnimationEvents>();
        relay.m_PillMachine = rig.machine();
        // Both liquids are created in the bottle's blue. The bag's cream and the red of the mix
        // are handed to the relay as colours further down.
        relay.m_LiquidMeshRender = rig.AddLiquid("Liquid", contents, {-0.24f, top, 0.2f},
                                                 PillMachineAnimationEvents::kEmpty, 0.3f, Lighter(kBottle), kBottle);
        relay.m_Liquid1MeshRender = rig.AddLiquid("Liquid1", contents, {0.24f, top, 0.2f},
                                                  PillMachineAnimationEvents::kEmpty, 0.3f, Lighter(kBottle), kBottle);
        rig.AddPart("Jars", Model().Add(jar, {-0.24f, 0, 0}).Add(jar, {0.24f, 0, 0}), {0, top, 0.2f});
        relay.m_BagSurfaceColor = kCream;
        relay.m_BagFrontColor = Darker(kCream, 0.1f);
        relay.m_MixingSurface = Lighter(kRed, 0.3f);
        relay.m_MixingFront = kRed;

        // Both ingredients end in the same check, so either may be the second to arrive. The kinds
        // are named here and not read from the row, so a changed recipe has to be followed here.
        rig.OnIngredient(
            Pill_BagIgridiant, nullptr,
            AnimationClip("Bag in", kPour).Fire(0, "IncreaseLiquidBagFuel").Fire(kPour, "CheckIfCanStartMakeMedicine"));
        rig.OnIngredient(Pill_BottleIgridiant, nullptr,
                         AnimationClip("Bottle in", kPour)
                             .Fire(0, "IncreaseLiquidBottleFuel")
                             .Fire(kPour, "CheckIfCanStartMakeMedicine"));
        // The spawn event comes at 4.7 seconds, shortly before the clip ends. The golden press has
        // no such event in its clips.
        working.Fire(0, "MixingColor").Fire(kWork - 0.3f, "SpawnMedicine");
    }
    // The clips are moved away here, so every part movement and event must have been added before.
    rig.SetWorkingClips(std::move(working), std::move(busy), std::move(finish));
}

// The grades differ in the liquid: a fixed part on the golden mixer, and on the basic one a liquid
// with a range of levels, which the relay is given to drive.
void BuildSyrupMixer(MachineRig& rig, MachineGrade grade) {
    const models::SyrupMixerParts parts = models::SyrupMixer(grade);
    rig.SetFrame(grade, parts);
    rig.AddPart("Paddle", parts.paddle, parts.paddleAt);
    rig.exitAt = parts.spoutAt - kUp * 0.1f;
    rig.spawnSound = SoundBank().plop;

    AnimationClip working = Working("Stirring", kWork).Turn("Paddle", Spin(kWork, {0, 5 * 360, 0}));
    // One full turn a second is the working clip's own speed, five turns in 5 seconds. It ends at
    // the angle it began with, so a repeat shows no jump.
    AnimationClip busy = Working("Stirring on", 1).Turn("Paddle", Spin(1, {0, 360, 0}));
    AnimationClip finish("Stopping", kFinish);

    if (grade == MachineGrade::Golden) {
        rig.AddPart("Liquid", parts.liquid, parts.liquidAt);
        GoldenTouches(rig, parts.paddleAt, working, finish);
    } else {
        auto& relay = rig.model.AddComponent<SyrupMachineAnimationEvent>();
        relay.m_SyrupMachine = rig.machine();
        relay.m_LiquidMeshRender =
            rig.AddLiquid("Liquid", parts.liquid, parts.liquidAt, SyrupMachineAnimationEvent::kEmpty,
                          SyrupMachineAnimationEvent::kFull, Lighter(kSyrup, 0.35f), kSyrup);
        // The relay paints each colour on the other's face.
        relay.m_LiquidFrontColor = Lighter(kSyrup, 0.35f);
        relay.m_LiquidSurfaceColor = kSyrup;
        relay.m_WaterParticalSystems = {Droplets(rig.AddEffect("Pour", parts.paddleAt - kUp * 0.05f), kSyrup)};

        // Both bottles play the same steps. The drops are stopped at 1 second and the check
        // follows at 1.2, so the stream has ended before work can begin.
        for (const MedicineType bottle : {SimpleSyrup_Pink_Bottle_Igridiant, SimpleSyrup_Purple_Bottle_Igridiant}) {
            rig.OnIngredient(bottle, nullptr,
                             AnimationClip("Pouring", kPour)
                                 .Fire(0, "ActivateWaterParticals")
                                 .Fire(0, "LiquidIncreasevalue")
                                 .Fire(kPour - 0.2f, "DiActivateWaterParticals")
                                 .Fire(kPour, "CheckIfCanStartMakeMedicine"));
        }
        working.Fire(kWork - 0.2f, "SpawnMedicine");
    }
    rig.SetWorkingClips(std::move(working), std::move(busy), std::move(finish));
}

void BuildBandageRoller(MachineRig& rig, MachineGrade grade) {
    const models::BandageRollerParts parts = models::BandageRoller(grade);
    rig.SetFrame(grade, parts);
    rig.AddPart("Roller1", parts.roller, parts.rollerAt[0]);
    rig.AddPart("Roller2", parts.roller, parts.rollerAt[1]);
    // The lift makes the product rest on the belt instead of sinking into it.
    rig.exitAt = parts.beltEndAt + RestingLift(rig.row.product);
    rig.spawnSound = SoundBank().puff;

    const Vec3 turns{0, 0, -4 * 360};
    AnimationClip working =
        Working("Rolling", kWork).Turn("Roller1", Spin(kWork, turns)).Turn("Roller2", Spin(kWork, turns));
    // A quarter of the four turns is one whole turn, so the rollers end as they began. A part turn
    // would make them jump when the clip repeats.
    AnimationClip busy =
        Working("Rolling on", 1).Turn("Roller1", Spin(1, turns / 4.0f)).Turn("Roller2", Spin(1, turns / 4.0f));
    AnimationClip finish("Stopping", kFinish);

    if (grade == MachineGrade::Golden) {
        GoldenTouches(rig, parts.beltEndAt, working, finish);
    } else {
        auto& relay = rig.model.AddComponent<BandageMachineAnimationEvents>();
        relay.m_BandageMachine = rig.machine();
        // The two spools sit on the intake, and their thread runs out while the bandages are rolled.
        const MedicineType threads[] = {Bandage_Thread_Ingridient1, Bandage_Thread_Ingridient2};
        const float sides[] = {-0.13f, 0.13f};
        std::vector<GameObject*> spools;
        // The index ties together the thread, its side of the intake and the relay's fields below:
        // spool 0 is the first thread, at z -0.13. Each spool starts hidden and is registered as
        // the object its ingredient shows.
        for (int spool = 0; spool < 2; ++spool) {
            GameObject& shown =
                rig.AddHidden(std::string(NameOf(threads[spool])) + " spool", UnwindingSpool(threads[spool]),
                              parts.intakeAt + Vec3{0, 0, sides[spool]});
            rig.OnIngredient(threads[spool], &shown);
            spools.push_back(&shown);
        }
        relay.m_BandageIngridient = *spools[0];
        relay.m_BandageIngridient1 = *spools[1];
        // The relay needs each spool twice: as an object, and as the renderer whose mesh carries
        // the unwinding deformation.
        relay.m_SkinnedMeshRender1 = *spools[0]->GetComponent<MeshRenderer>();
        relay.m_SkinnedMeshRender2 = *spools[1]->GetComponent<MeshRenderer>();
        // The unwinding is started at 0.3 seconds. At 4.9 the spools are disabled first and their
        // deformation is reset after that, so the thread is not seen growing back.
        working.Fire(0.3f, "AnimateIngridient")
            .Fire(kWork - 0.1f, "DisableObject")
            .Fire(kWork - 0.1f, "ResetShapeKeys");
        // Repeated here so that the spools are also cleared when the finish clip plays before the
        // working clip has reached 4.9 seconds.
        finish.Fire(0, "DisableObject").Fire(0, "ResetShapeKeys");
    }
    rig.SetWorkingClips(std::move(working), std::move(busy), std::move(finish));
}

void BuildSyringeFiller(MachineRig& rig, MachineGrade grade) {
    const models::SyringeFillerParts parts = models::SyringeFiller(grade);
    rig.SetFrame(grade, parts);
    rig.AddPart("Carousel", parts.carousel, parts.carouselAt);
    rig.AddPart("Plunger", parts.plunger, parts.plungerAt);
    rig.exitAt = parts.carouselAt + Vec3{0.3f, 0.3f, -0.2f};
    rig.spawnSound = SoundBank().clink;

    // A sixth of a turn brings the next syringe under the plunger, which then fills it.
    constexpr int kSyringes = 6;
    // Makes the keys of both parts over `syringes` equal periods, so that they keep step. With 5
    // seconds and six syringes a period is 0.833: the first turn reaches 60 degrees at 0.29, and
    // the plunger goes down from 0.33 to 0.54 and is up again at 0.79.
    const auto fillRound = [&](float seconds, int syringes) {
        std::vector<AnimationKey> turn{{0, kZero}}, press{{0, kZero}};
        const float period = seconds / static_cast<float>(syringes);
        for (int syringe = 0; syringe < syringes; ++syringe) {
            const float start = period * static_cast<float>(syringe);
            // The angles add up from syringe to syringe, so the sixth ends at 360 degrees and the
            // clip closes on its first pose.
            turn.push_back({start + 0.35f * period, {0, 60.0f * static_cast<float>(syringe + 1), 0}});
            // Keeps the plunger up until the turn has reached its key. Without it the descent
            // would begin right after the previous lift.
            press.push_back({start + 0.4f * period, kZero});
            press.push_back({start + 0.65f * period, {0, -parts.plungerTravel, 0}, Ease::InQuad});
            press.push_back({start + 0.95f * period, kZero});
        }
        return std::pair(std::move(turn), std::move(press));
    };
    auto [turn, press] = fillRound(kWork, kSyringes);
    AnimationClip working = Working("Filling", kWork).Turn("Carousel", turn).Move("Plunger", press);
    // A sixth of a turn is enough for a clip that repeats, as it puts each syringe where its
    // neighbour stood.
    auto [turnOn, pressOn] = fillRound(kWork / kSyringes, 1);
    AnimationClip busy = Working("Filling on", kWork / kSyringes).Turn("Carousel", turnOn).Move("Plunger", pressOn);
    AnimationClip finish("Stopping", kFinish);

    if (grade == MachineGrade::Golden) {
        GoldenTouches(rig, parts.carouselAt, working, finish);
    } else {
        // The serum, the glass around it and the drops are all placed from this point. The drops
        // start 0.8 above it, just over the cap, whose top is at 0.785.
        constexpr Vec3 kReservoir{-0.52f, 0.12f, 0.36f};
        auto& relay = rig.model.AddComponent<SyringeMachineAnimationEvents>();
        relay.m_SyringeMachine = rig.machine();
        relay.m_SyrupMeshRender = rig.AddLiquid("Serum", Model().Sides(10).Cylinder(0.09f, 0.7f, kSerum, {0, 0.36f, 0}),
                                                kReservoir, SyringeMachineAnimationEvents::kEmpty,
                                                SyringeMachineAnimationEvents::kFull, Lighter(kSerum, 0.35f), kSerum);
        rig.AddPart("Reservoir",
                    Model()
                        .Sides(10)
                        .Cylinder(0.105f, 0.74f, kGlass.WithAlpha(0.3f), {0, 0.37f, 0})
                        .Cylinder(0.12f, 0.05f, kWhite, {0, 0.76f, 0}),
                    kReservoir);
        // The crystals go to the relay and not to OnIngredient, since its events show them on
        // arrival and remove them during the work.
        GameObject& rocks = rig.ShowInIntake(Syringe_Ingridient_1);
        relay.m_RocksIngridient = rocks;
        relay.m_SyrupWaterParticals = Droplets(rig.AddEffect("Drops", kReservoir + kUp * 0.8f), kSerum);

        ParticleSystem& laser = rig.AddEffect("Laser", parts.plungerAt - kUp * 0.3f);
        laser.mesh = ParticleShapes::Sparkle();
        laser.faceCamera = true;
        laser.colors = {kSerum, kWhite, Lighter(kSerum, 0.5f)};
        laser.duration = 1.5f;
        laser.rate = 40;
        laser.startLifetime = {0.2f, 0.4f};
        laser.startSize = {0.08f, 0.16f};
        laser.startSpeed = {1.5f, 2.5f};
        laser.direction = -kUp;
        laser.spread = 20;
        laser.endScale = 0;
        relay.m_LaserParticalSystem = laser;

        rig.OnIngredient(
            Syringe_Ingridient_1, nullptr,
            AnimationClip("Crystals in", kPour).Fire(0, "ActivateRocksIngridient").Fire(kPour, "StartMachineWorking"));
        rig.OnIngredient(Syringe_Ingridient_2, nullptr,
                         AnimationClip("Serum in", kPour)
                             .Fire(0, "ActivateSyrupWaterParticals")
                             .Fire(0, "ActivateSyrupFlued")
                             .Fire(kPour - 0.2f, "DiActivateSyrupWaterParticals")
                             .Fire(kPour, "StartMachineWorking"));
        // The laser starts at 0.2 seconds with a duration of 1.5, so the crystals vanish at 1.5
        // while it still runs. The serum is reset at 4.6, just before the syringes are spawned at
        // 4.7.
        working.Fire(0.2f, "ActivateLaserParticals")
            .Fire(1.5f, "DiActivateRocksIngridient")
            .Fire(kWork - 0.4f, "ResetSyrupFlued")
            .Fire(kWork - 0.3f, "SpawnSyringeMedicine");
    }
    rig.SetWorkingClips(std::move(working), std::move(busy), std::move(finish));
}

}  // namespace velmora::content
