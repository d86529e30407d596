/*
 * Builds station and machine models and measures them: the triangle count, the ground shadow
 * against the declared footprint, and the places of the moving parts. Cases gathers the models
 * with their footprints, and the first test goes through that list, using IsShadowCore to pick the
 * shadow out of the vertices. The second test builds no meshes and compares the positions and
 * travels that the machine builders return. A new model is measured by the first test once it has
 * an entry in the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kit/Palette.h"
#include "content/models/BirthWard.h"
#include "content/models/ChildRooms.h"
#include "content/models/Machines.h"
#include "content/models/Rooms.h"
#include "content/models/Stations.h"

namespace velmora::content::models {
namespace {

using namespace palette;

// The footprint does two jobs: it limits how far the shadow may reach, and whether it is zero
// tells if a shadow is expected at all.
struct Case {
    std::string name;
    Model model;
    /// Zero for what lies on another model and brings no shadow of its own.
    Vec2 footprint;
};

std::vector<Case> Cases() {
    // A loose part, such as the bin's lid or the platter, has an entry of its own, so its
    // triangles are counted apart from those of the body it belongs to.
    std::vector<Case> cases = {
        {"doctor's desk", DoctorDesk(kTeal), kDoctorDeskFootprint},
        {"patient's chair", PatientChair(kTeal), kChairFootprint},
        {"waiting chairs", WaitingChairs(kTeal), kWaitingChairsFootprint},
        {"waiting chair", WaitingChair(kTeal), kWaitingChairFootprint},
        {"treatment chair", TreatmentChair(kTeal), kTreatmentChairFootprint},
        {"ward bed", WardBed(kTeal), kWardBedFootprint},
        {"dirty sheet", DirtyBedSheet(), {}},
        {"reception", ReceptionDesk(kTeal), kReceptionDeskFootprint},
        {"box dispenser", Dispenser(kRed, IngredientLook::Box), kDispenserFootprint},
        {"bottle dispenser", Dispenser(kPink, IngredientLook::Bottle), kDispenserFootprint},
        {"shelf", MedicineShelf(kOrange), kMedicineShelfFootprint},
        {"trash bin", TrashBin().body, kTrashBinFootprint},
        {"trash bin lid", TrashBin().lid, {}},
        {"examination couch", ExamCouch(kLavender), kExamCouchFootprint},
        {"ultrasound cart", UltrasoundCart(kLavender), kUltrasoundCartFootprint},
        {"ultrasound probe", UltrasoundProbe(), {}},
        {"brain scanner", BrainScanner(kLavender), kBrainScannerFootprint},
        {"scan table", ScanTable(kLavender), {}},
        {"therapy couch", TherapyCouch(kLavender), kTherapyCouchFootprint},
        {"sleep bed", SleepBed(kLavender), kSleepBedFootprint},
        {"sleep study couch", SleepStudyCouch(kLavender), kSleepStudyCouchFootprint},
        {"therapy armchair", TherapyArmchair(kLavender), kArmchairFootprint},
        {"record player", RecordPlayer(kLavender), kRecordPlayerFootprint},
        {"platter", Platter(), {}},
        {"easel", Easel(), kEaselFootprint},
        {"palette", Palette(), {}},
        {"café table", CafeTable(kPeach), kCafeTableFootprint},
        {"step stool", StepStool(), kStepStoolFootprint},
        {"family bench", FamilyBench(kPeach), kFamilyBenchFootprint},
        {"children's examination bench", ChildExamBench(kPeach), kChildExamBenchFootprint},
        {"parent's stool", ParentStool(kPeach), kParentStoolFootprint},
        {"car chair", CarChair(kRed), kCarChairFootprint},
        {"child's bed", ChildBed(kSky), kChildBedFootprint},
        {"dentist's chair", DentistChair(kTeal), kDentistChairFootprint},
        {"play mat", PlayMat(), {}},
        {"letter cube", LetterBlock(kRed, 0), {}},
        {"teddy", Teddy(), {}},
        {"delivery bed", BirthBed(kPink), kBirthBedFootprint},
        {"heartbeat monitor", BirthMonitor(kPink), kBirthMonitorFootprint},
        {"monitor heart", MonitorHeart(), {}},
        {"crib", Crib(kSky), kCribFootprint},
        {"changing table", ChangingTable(kSky), kChangingTableFootprint},
        {"mother's bed", MotherBed(kPink), kMotherBedFootprint},
        {"rocking chair", RockingChair(kPink), kRockingChairFootprint},
        {"swaddled baby", SwaddledBaby(kPink, kCream), {}},
        {"cafeteria table", EateryTable(kOrange), kEateryTableFootprint},
    };
    // Every drawing is taken at each of its three stages; four drawings, for example, would add 4
    // x 3 = 12 entries.
    for (int drawing = 0; drawing < kDrawings; ++drawing) {
        for (int stage = 0; stage < 3; ++stage) cases.push_back({"picture", Picture(drawing, stage), {}});
    }
    // The footprint depends on the grade, so it is worked out anew for each and shared by the four
    // machine bodies.
    for (const MachineGrade grade : {MachineGrade::Basic, MachineGrade::Golden}) {
        const Vec2 footprint = MachineFootprint(grade);
        const std::string golden = grade == MachineGrade::Golden ? " (golden)" : "";
        // The suffix is added here, so that a failure tells "piston (golden)" from "piston".
        const auto add = [&](const char* name, Model model, Vec2 area) {
            cases.push_back({name + golden, std::move(model), area});
        };
        // The body gets the machine's footprint, while the moving parts get an empty one, since
        // the body's shadow already covers the machine.
        auto press = PillPress(grade);
        add("pill press", press.body, footprint);
        add("piston", press.piston, {});
        auto mixer = SyrupMixer(grade);
        add("syrup mixer", mixer.body, footprint);
        add("syrup", mixer.liquid, {});
        add("paddle", mixer.paddle, {});
        auto roller = BandageRoller(grade);
        add("bandage roller", roller.body, footprint);
        add("roller", roller.roller, {});
        auto filler = SyringeFiller(grade);
        add("syringe filler", filler.body, footprint);
        add("carousel", filler.carousel, {});
        add("plunger", filler.plunger, {});
    }
    return cases;
}

/// The shadow's core: the unlit, see-through floor-level vertices that are not faded out.
bool IsShadowCore(const Vertex& vertex) {
    // A zero normal marks what is unlit. The alpha test then leaves out solid colour at 1 and the
    // shadow's faded rim at 0, and the height limit leaves out see-through parts higher up.
    return vertex.normal == Vec3{0} && vertex.color.a > 0 && vertex.color.a < 1 && vertex.position.y < 0.02f;
}

TEST(StationModels, BuildWithinTheBudgetAndStandInTheirFootprints) {
    for (const auto& [name, model, footprint] : Cases()) {
        const MeshPtr mesh = model.Build();
        // An empty mesh ends the whole test, whereas the expectations after it let the loop go on
        // to the next model.
        ASSERT_GT(mesh->triangleCount(), 0u) << name;
        EXPECT_LE(mesh->triangleCount(), 1500u) << name;
        bool shadowed = false;
        for (const Vertex& vertex : mesh->vertices()) {
            if (!IsShadowCore(vertex)) continue;
            shadowed = true;
            // Models are centred on the origin, so half the footprint is the limit on either side.
            // With a width of 2, x may run from -1.001 to 1.001, the last thousandth being room
            // for rounding. The footprint's y is its depth, so it limits z.
            EXPECT_LE(std::abs(vertex.position.x), footprint.x / 2 + 0.001f) << name;
            EXPECT_LE(std::abs(vertex.position.z), footprint.y / 2 + 0.001f) << name;
        }
        // This works both ways: a model that should have a shadow fails without one, and a part
        // that should have none fails if it brings one.
        EXPECT_EQ(shadowed, footprint != Vec2{0}) << name;
    }
}

TEST(StationModels, MovingPartsMeetWhatTheyWorkOn) {
    for (const MachineGrade grade : {MachineGrade::Basic, MachineGrade::Golden}) {
        // This is already half the footprint, so the half.x / 2 used below is a quarter of the
        // machine's width.
        const Vec2 half = MachineFootprint(grade) / 2.0f;
        const PillPressParts press = PillPress(grade);
        const SyrupMixerParts mixer = SyrupMixer(grade);
        const BandageRollerParts roller = BandageRoller(grade);
        const SyringeFillerParts filler = SyringeFiller(grade);
        // The four part structs are different types, so the casts to their common base give the
        // list one element type. The pointers refer to the locals above, which outlive the loop.
        for (const MachineBody* machine :
             {static_cast<const MachineBody*>(&press), static_cast<const MachineBody*>(&mixer),
              static_cast<const MachineBody*>(&roller), static_cast<const MachineBody*>(&filler)}) {
            // For a footprint 2 wide, half.x is 1: the intake must lie below x = -0.5 and the
            // output between 0.5 and 1. Goods thus go in at one end and come out at the other,
            // still within the footprint.
            EXPECT_LT(machine->intakeAt.x, -half.x / 2);
            EXPECT_GT(machine->outputAt.x, half.x / 2);
            EXPECT_LT(machine->outputAt.x, half.x);
        }
        EXPECT_GT(press.pistonTravel, 0.1f);
        // The stroke is shorter than the height at which the piston is mounted, so moving down by
        // all of it still ends above floor level.
        EXPECT_LT(press.pistonTravel, press.pistonAt.y);
        EXPECT_GT(filler.plungerTravel, 0.1f);
        // The chute lies further along x than the piston, on the way to the output.
        EXPECT_GT(press.chuteAt.x, press.pistonAt.x);
        // The spout has to be above the output for the syrup to run down to it.
        EXPECT_GT(mixer.spoutAt.y, mixer.outputAt.y);
        // The two places for the roller are ordered along x, so the first must stay the one with
        // the smaller x.
        EXPECT_LT(roller.rollerAt[0].x, roller.rollerAt[1].x);
    }
}

}  // namespace
}  // namespace velmora::content::models
