/*
 * Places the second floor's fixtures and builds the tables that say in what order they are bought
 * or found, which task cards appear and when upgrade cards can be drawn. The Place functions hand
 * each fixture to Floor::Place under an id, and PlaceSecondFloorFixtures runs them all. The step,
 * task, upgrade station and upgrade card rows then refer to fixtures purely by those id strings,
 * so a renamed id has to change in every one of them. The three tables are function statics, built
 * on first use, and the upgrade catalogue reads the step table while it is being built.
 */
#include "content/floor/SecondFloorSteps.h"

#include <string>

#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/guidance/Lessons.h"
#include "content/items/Items.h"
#include "content/kit/Palette.h"
#include "content/liveops/RewardBags.h"
#include "content/machines/Machines.h"
#include "content/machines/Supplies.h"
#include "content/money/Cash.h"
#include "content/progression/KeyRoom.h"
#include "content/progression/MedicineSteps.h"
#include "content/props/Props.h"
#include "content/rooms/Rooms.h"
#include "content/staff/Staff.h"
#include "content/stations/Stations.h"
#include "content/upgrades/Catalogue.h"
#include "content/upgrades/LocalUpgrades.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;
using L = LabelEnum;

/// A fixture's turn that puts its front, and so its pads, towards +X, -X or +Z.
constexpr float kFacingEast = -90;
// For pieces on a room's east wall: the surgery's ToolMetal stands at x 7.4 with that wall at x 8,
// so its front looks back into the room.
constexpr float kFacingWest = 90;
// A turn of 0 leaves the front towards -Z, which suits a north wall. Pieces on a south wall need
// this half turn instead, like DressingMachine at z -20.6 with the surgery's south wall at z -22.
constexpr float kFacingNorth = 180;

// One fixture and its place, with the fields in the order Floor::Place takes them. No field has a
// default, so a turn of 0 is written out in each row. The fixture is held by value and has to be
// copyable, because a braced list of rows is copied into the vector that PlaceRows takes.
struct Row {
    // The name by which the step table, the task cards and the upgrade stations find this fixture.
    // It has to be unique on the floor and spelled identically in all of them.
    std::string id;
    // A room id from the building plan, such as "XRay". The staff factories are given the same
    // strings as arguments, so renaming a room means changing the plan, these rows and the
    // workers' arguments.
    std::string department;
    // In the building plan's coordinates, with y at 0 for the floor. The plan's areas read west,
    // south, east, north: XRay's {-24, -6, -8, 6} holds every x from -24 to -8 and every z from -6
    // to 6.
    Vec3 at;
    float yaw;
    Fixture fixture;
};

// Places the rows in list order. That order has no bearing on when a fixture can be bought, which
// SecondFloorSteps alone lays down by id.
void PlaceRows(Floor& floor, const std::vector<Row>& rows) {
    for (const Row& row : rows) floor.Place(row.id, row.department, row.at, row.yaw, row.fixture);
}

/// The X-ray stand against the north wall, its waiting chairs by the south wall and the chairs where its patients
/// wait for their ointment between them; the radiologist stands beside the stand.
void PlaceXray(Floor& floor) {
    // The ointment chairs form a grid at x -15.5 and -12 and z 2 and -1. Its fourth corner, {-12,
    // -1}, stays free here because PlaceSecondShelvesAndStaff puts OintmentChair4 there. The three
    // rows of waiting chairs stand 4 apart, at x -20.5, -16.5 and -12.5.
    PlaceRows(floor, {
                         {"XrayRoom", "XRay", {-20, 0, 3.6f}, 0, XrayRoom("XRay")},
                         {"XrayDoctor", "XRay", {-22.6f, 0, 2.2f}, kFacingEast, XrayDoctor("XRay")},
                         {"XrayChairs", "XRay", {-20.5f, 0, -3.6f}, 0, WaitingChairs()},
                         {"XrayChairs2", "XRay", {-16.5f, 0, -3.6f}, 0, WaitingChairs()},
                         {"XrayChairs3", "XRay", {-12.5f, 0, -3.6f}, 0, WaitingChairs()},
                         {"OintmentChair", "XRay", {-15.5f, 0, 2}, 0, TreatmentChair()},
                         {"OintmentChair2", "XRay", {-12, 0, 2}, 0, TreatmentChair()},
                         {"OintmentChair3", "XRay", {-15.5f, 0, -1}, 0, TreatmentChair()},
                     });
}

/// The ointment laboratory, north of the X-ray room: the three mixers along the back wall, their ingredients by the
/// walls and the two coloured ointments' shelves by the hall's door.
void PlaceOintmentLab(Floor& floor) {
    // The pieces keep clear of the two doorways in the plan. The one to the X-ray room is 3 wide
    // about x -12, so it opens from x -13.5 to -10.5, and the paints stand west of it at -18.5 and
    // -16. The hall's is 2.5 wide about z 8 and ends at z 9.25, below the first shelf at z 10.6.
    // Anything moved along these walls has to respect both gaps.
    PlaceRows(floor, {
                         {"OintmentMachine", "OintmentLab", {-21, 0, 16.6f}, 0, Machine(Ointment)},
                         {"OintmentGreenMachine", "OintmentLab", {-16.5f, 0, 16.6f}, 0, Machine(Ointment_Color_1)},
                         {"OintmentBlueMachine", "OintmentLab", {-12, 0, 16.6f}, 0, Machine(Ointment_Color_2)},
                         {"OintmentCream",
                          "OintmentLab",
                          {-23.4f, 0, 8.5f},
                          kFacingEast,
                          Dispenser(Ointment_Ingridient_1, L::UnlockOintmentIngridient1Label)},
                         {"OintmentHerbs",
                          "OintmentLab",
                          {-23.4f, 0, 11},
                          kFacingEast,
                          Dispenser(Ointment_Ingridient_2, L::UnlockOintmentIngridient2Label)},
                         {"OintmentGreenPaint",
                          "OintmentLab",
                          {-18.5f, 0, 6.6f},
                          kFacingNorth,
                          Dispenser(Ointment_ColorPaint_Ingridient_1, L::UnlockOintmentGreenIngridientLabel)},
                         {"OintmentBluePaint",
                          "OintmentLab",
                          {-16, 0, 6.6f},
                          kFacingNorth,
                          Dispenser(Ointment_ColorPaint_Ingridient_2, L::UnlockOintmentBlueIngridientLabel)},
                         {"OintmentGreenShelf",
                          "OintmentLab",
                          {-8.6f, 0, 10.6f},
                          kFacingWest,
                          Shelf(Ointment_Color_1, L::UnlockOintmentGreenStack)},
                         {"OintmentBlueShelf",
                          "OintmentLab",
                          {-8.6f, 0, 13.1f},
                          kFacingWest,
                          Shelf(Ointment_Color_2, L::UnlockOintmentBlueStack)},
                         {"OintmentLabWorker", "OintmentLab", {-16, 0, 11.5f}, 0, LabWorker("OintmentLab")},
                     });
    // The X-ray's first patient is sent for a plain ointment, straight from the mixer's tray.
    floor.Place("PickUpOintment", "", {}, 0, PickUpLesson(Ointment));
    // The second half of each pair reappears in the step table behind "Prescribe": "OintmentGreen"
    // here is the site "PrescribeOintmentGreen" there. A changed name has to change in both
    // places. In the table the plain ointment's row follows its mixer, and the coloured ones' rows
    // follow their shelves.
    const std::pair<MedicineType, std::string> ointments[] = {
        {Ointment, "Ointment"}, {Ointment_Color_1, "OintmentGreen"}, {Ointment_Color_2, "OintmentBlue"}};
    PlacePrescriptionSteps(floor, ointments);
}

/// What the surgery, the beds after it and the prosthesis room may ask for, once each is made.
void PlaceLaterPrescriptions(Floor& floor) {
    // Each name matches a "Prescribe" row in the step table, as "ToolBox" does "PrescribeToolBox".
    // Those rows come after the machine that makes the medicine, so patients are not sent for
    // something the floor cannot yet produce. ArmGold and LegGold both come after GoldPrinter, the
    // one machine placed for gold limbs.
    const std::pair<MedicineType, std::string> medicines[] = {
        {OperationBandage, "Dressing"}, {OperationToolBox, "ToolBox"}, {Dropper_1, "Drip1"},
        {Dropper_2, "Drip2"},           {ArmPrinted, "Arm"},           {LegPrinted, "Leg"},
        {ArmGoldPrinted, "ArmGold"},    {LegGoldPrinted, "LegGold"},
    };
    PlacePrescriptionSteps(floor, medicines);
}

/// The surgery's supplies stand in its eastern half, by the hall's door; the operating beds take the west.
void PlaceSurgeryLab(Floor& floor) {
    // The operating tables take the west, facing into the room, with their surgeons between them and the door.
    floor.Place("SurgeryManagers", "", {0, 0, 5}, 0, SurgeryManagers());
    // The tables stand 5 apart, at x -21.2, -16.2 and -11.2, and are turned north because they
    // back onto the south wall. All three are placed at once, but their steps are spread out: the
    // first two belong to the surgery's level and the third to the level after it.
    floor.Place("OperatingTable", "Surgery", {-21.2f, 0, -18.6f}, kFacingNorth, OperatingTable());
    floor.Place("OperatingTable2", "Surgery", {-16.2f, 0, -18.6f}, kFacingNorth, OperatingTable());
    floor.Place("OperatingTable3", "Surgery", {-11.2f, 0, -18.6f}, kFacingNorth, OperatingTable());
    // Each surgeon stands 2.5 east of a table's x: -21.2 + 2.5 gives -18.7 here and -16.2 + 2.5
    // gives -13.7 for the next. Surgeon3, placed with the later staff, continues this at -8.7, so
    // moving a table means moving its surgeon too.
    floor.Place("Surgeon", "Surgery", {-18.7f, 0, -12}, kFacingNorth, SurgeryDoctor("Surgery"));
    floor.Place("Surgeon2", "Surgery", {-13.7f, 0, -12}, kFacingNorth, SurgeryDoctor("Surgery"));
    // SurgeryDoor stands exactly at the plan's doorway {0, -6}, and its id is the plan's lockedBy
    // for this room; both have to stay equal. It faces north so that its pads lie in the hall,
    // where the player stands while the surgery is still shut. The 2 is the place of the surgery's
    // level in the step table, and the 4 equals the doorway's width in the plan. The dressing and
    // tool shelves start at x -5, clear of the opening, which runs from -2 to 2.
    PlaceRows(
        floor,
        {
            {"SurgeryDoor", "Surgery", {0, 0, -6}, kFacingNorth, KeyDoor(2, 4)},
            {"DressingMachine", "Surgery", {-1, 0, -20.6f}, kFacingNorth, Machine(OperationBandage)},
            {"ToolPress", "Surgery", {4.5f, 0, -20.6f}, kFacingNorth, Machine(OperationToolBox)},
            {"DressingRolls",
             "Surgery",
             {-5, 0, -21.4f},
             kFacingNorth,
             Dispenser(OperationBandage_Ingridient_Bandage, L::UnlockOperationLabBandageMachineIngredient1Label)},
            {"DressingDye",
             "Surgery",
             {-6.8f, 0, -21.4f},
             kFacingNorth,
             Dispenser(OperationBandage_Ingridient_Paint, L::UnlockOperationLabBandageMachineIngredient2Label)},
            {"ToolMetal",
             "Surgery",
             {7.4f, 0, -17.6f},
             kFacingWest,
             Dispenser(OperationToolBox_Ingridient_Metal, L::UnlockOperationLabToolMachineIngredient)},
            {"DressingShelf",
             "Surgery",
             {-5, 0, -6.7f},
             0,
             Shelf(OperationBandage, L::UnlockOperationBandageStackLabel)},
            {"ToolShelf", "Surgery", {-8, 0, -6.7f}, 0, Shelf(OperationToolBox, L::UnlockOperationToolStackLabel)},
            {"SurgeryTrash", "Surgery", {7.4f, 0, -9}, kFacingWest, Trash()},
        });
}

/// The beds after the operation fill the south of their room; the drip machines stand by the north wall, each with
/// its two bottles beside it, and the drips' shelves by the beds.
void PlaceRecovery(Floor& floor) {
    // The x of each bed, 3.6 apart. The loop below counts to 4 by hand, so the list and that bound
    // have to change together.
    const float beds[] = {10.6f, 14.2f, 17.8f, 21.4f};
    for (int bed = 0; bed < 4; ++bed) {
        // The first bed carries no number and the rest count from 2, so index 1 becomes
        // "RecoveryBed2" and index 3 "RecoveryBed4". The step table uses the same four ids, and a
        // fifth bed would need its own row there.
        const std::string id = bed == 0 ? "RecoveryBed" : "RecoveryBed" + std::to_string(bed + 1);
        floor.Place(id, "Recovery", {beds[bed], 0, -17}, 0, RecoveryBed());
    }
    // The two drips mirror each other: the first has its machine at x 11.5 and its ingredients on
    // the west wall, the second its machine at x 21 and its ingredients on the east wall. The
    // machines leave the doorway to the plaster room free, from x 14.5 to 17.5. On the west wall
    // the door's opening ends at z -12.5, just short of Drip1Canisters at z -11.9. RecoveryDoor
    // faces west, so its pads lie in the surgery, the room already open when this one is bought.
    PlaceRows(floor,
              {
                  {"RecoveryDoor", "Recovery", {8, 0, -14}, kFacingWest, KeyDoor(3)},
                  {"Drip1Machine", "Recovery", {11.5f, 0, -7.4f}, 0, Machine(Dropper_1)},
                  {"Drip2Machine", "Recovery", {21, 0, -7.4f}, 0, Machine(Dropper_2)},
                  {"Drip1Bottles",
                   "Recovery",
                   {8.6f, 0, -10.2f},
                   kFacingEast,
                   Dispenser(Dropper1_Ingridiant_1, L::UnlockDropper1MachineIngredient1)},
                  {"Drip1Canisters",
                   "Recovery",
                   {8.6f, 0, -11.9f},
                   kFacingEast,
                   Dispenser(Dropper1_Ingridiant_2, L::UnlockDropper1MachineIngredient2)},
                  {"Drip2Flasks",
                   "Recovery",
                   {23.4f, 0, -10.2f},
                   kFacingWest,
                   Dispenser(Dropper2_Ingridiant_1, L::UnlockDropper2MachineIngredient1)},
                  {"Drip2Canisters",
                   "Recovery",
                   {23.4f, 0, -11.9f},
                   kFacingWest,
                   Dispenser(Dropper2_Ingridiant_2, L::UnlockDropper2MachineIngredient2)},
                  {"Drip1Shelf", "Recovery", {12, 0, -21.3f}, kFacingNorth, Shelf(Dropper_1, L::UnlockDropper1Stack)},
                  {"Drip2Shelf", "Recovery", {20, 0, -21.3f}, kFacingNorth, Shelf(Dropper_2, L::UnlockDropper2Stack)},
              });
}

/// The plaster beds along the south wall, either side of the door from the beds after surgery, with the scissors and
/// a bin beside them; the training floor takes the north of the room.
void PlacePlaster(Floor& floor) {
    // Its spot and the second 4 repeat the plan's doorway {8, 2}, which is 4 wide; the first 4 is
    // the place of this room's level in the step table. It faces west, towards the hall. The
    // opening takes z 0 to 4 of this wall, so the first bed at z -4.2 and the scissors at z 6
    // stand on either side of it.
    floor.Place("PlasterDoor", "Plaster", {8, 0, 2}, kFacingWest, KeyDoor(4, 4));
    // The first bed comes from a factory of its own, while the other two share PlasterBed.
    // Swapping the ids would therefore change which bed the player gets first, since the step
    // table opens the level with "PlasterBed".
    floor.Place("PlasterBed", "Plaster", {10.8f, 0, -4.2f}, 0, FirstPlasterBed());
    floor.Place("PlasterBed2", "Plaster", {19.4f, 0, -4.2f}, 0, PlasterBed());
    // This bed backs onto the east wall instead of the south one, so it is turned west to keep its
    // front and pads inside the room.
    floor.Place("PlasterBed3", "Plaster", {22.3f, 0, -0.2f}, kFacingWest, PlasterBed());
    floor.Place("ScissorsBox", "Plaster", {8.6f, 0, 6}, kFacingEast,
                Dispenser(Scissors, L::UnlockRehabilitationScissorsLabel));
    // Between the first bed and the doorway to the recovery room, which opens from x 14.5 to 17.5;
    // at x 13.5 the bin stays just west of it.
    floor.Place("PlasterTrash", "Plaster", {13.5f, 0, -5.4f}, kFacingNorth, Trash());
    floor.Place("PlasterChairs", "Plaster", {14, 0, 1.2f}, 0, WaitingChairs());
    floor.Place("PlasterDoctor", "Plaster", {16, 0, -1.6f}, 0, RehabilitationDoctor("Plaster"));
    floor.Place("WallBars", "Plaster", {10.5f, 0, 9.3f}, 0, WallBars());
    floor.Place("WalkingBars", "Plaster", {13.5f, 0, 4.4f}, 0, WalkingBars());
    floor.Place("Dumbbells", "Plaster", {20, 0, 9.2f}, 0, Dumbbells());
    // The position in this list is also the number passed to YogaMat, so reordering the names
    // would give an id a different mat. The step table sells them in this order, for 380, 400 and
    // 420.
    const std::string mats[] = {"YogaMatGreen", "YogaMatBlue", "YogaMatRed"};
    for (int mat = 0; mat < 3; ++mat) {
        // The mats stand 2.8 apart: indices 0, 1 and 2 give x 17.5, 20.3 and 23.1. The room ends
        // at x 24, so a fourth, at 25.9, would lie outside it.
        floor.Place(mats[mat], "Plaster", {17.5f + 2.8f * static_cast<float>(mat), 0, 4.6f}, 0, YogaMat(mat));
    }
    floor.Place("Trainer", "Plaster", {16.4f, 0, 7.4f}, 0, Trainer("Plaster"));
}

/// The prosthesis workshop: the arm printer, the gold printer and the leg printer along the back wall, metal and gold
/// by the west wall, and the four shelves of limbs by the door and the east wall.
void PlaceProsthesisLab(Floor& floor) {
    // Not a step: the room's own fixture has no row in the step table, unlike the benches, chairs
    // and staff that follow. The benches stand 3.3 either side of its x, at 12.7 and 19.3.
    floor.Place("ProsthesisRoom", "Prosthesis", {16, 0, 13}, 0, ProsthesisRoom());
    // The flag chooses the limb: false makes the arm bench and true the leg bench on the next
    // line.
    floor.Place("ArmBench", "Prosthesis", {12.7f, 0, 16.4f}, 0, ProsthesisBench(false));
    floor.Place("LegBench", "Prosthesis", {19.3f, 0, 16.4f}, 0, ProsthesisBench(true));
    floor.Place("ProsthesisChairs", "Prosthesis", {16, 0, 15}, 0, WaitingChairs());
    floor.Place("Prosthetist", "Prosthesis", {16, 0, 17.2f}, kFacingNorth, ProsthesisDoctor("Prosthesis"));
    // ProsthesisDoor repeats the plan's doorway {16, 10} and keeps a turn of 0, which puts its
    // pads to the south, in the plaster room from which the player arrives. The printers stand 5.4
    // apart, at x 10.6, 16 and 21.4. The gold printer is set up with the gold arm as its product,
    // yet the step table opens both gold prescriptions after it.
    PlaceRows(floor, {
                         {"ProsthesisDoor", "Prosthesis", {16, 0, 10}, 0, KeyDoor(5)},
                         {"ArmPrinter", "Prosthesis", {10.6f, 0, 22.6f}, 0, Machine(ArmPrinted)},
                         {"GoldPrinter", "Prosthesis", {16, 0, 22.6f}, 0, Machine(ArmGoldPrinted)},
                         {"LegPrinter", "Prosthesis", {21.4f, 0, 22.6f}, 0, Machine(LegPrinted)},
                         {"ProsthesisMetal",
                          "Prosthesis",
                          {8.6f, 0, 13},
                          kFacingEast,
                          Dispenser(MetalIngridiant, L::UnlockProthesesMachineMetalBoxIngridiantLabel)},
                         {"ProsthesisGold",
                          "Prosthesis",
                          {8.6f, 0, 15.5f},
                          kFacingEast,
                          Dispenser(GoldIngridiant, L::UnlockProthesesMachineGoldbarIngridiantLabel)},
                         {"ArmShelf",
                          "Prosthesis",
                          {11, 0, 10.7f},
                          kFacingNorth,
                          Shelf(ArmPrinted, L::UnlockProthesesArmStackLabel)},
                         {"LegShelf",
                          "Prosthesis",
                          {21, 0, 10.7f},
                          kFacingNorth,
                          Shelf(LegPrinted, L::UnlockProthesesLegStackLabel)},
                         {"ArmGoldShelf",
                          "Prosthesis",
                          {23.4f, 0, 13.5f},
                          kFacingWest,
                          Shelf(ArmGoldPrinted, L::UnlockProthesesArmGoldStackLabel)},
                         {"LegGoldShelf",
                          "Prosthesis",
                          {23.4f, 0, 16.5f},
                          kFacingWest,
                          Shelf(LegGoldPrinted, L::UnlockProthesesLegGoldStackLabel)},
                         {"ProsthesisLabWorker",
                          "Prosthesis",
                          {16, 0, 19.4f},
                          0,
                          LabWorker("Prosthesis", Role::LabWorker, L::UnlockProthesesLabWorkerLabel)},
                     });
}

/// What each room gains later: a second shelf of each product by the first's, and a second of each worker.
void PlaceSecondShelvesAndStaff(Floor& floor) {
    // Carries on the 2.5 spacing of the shelves on this wall: 10.6, 13.1 and now 15.6.
    floor.Place("OintmentGreenShelf2", "OintmentLab", {-8.6f, 0, 15.6f}, kFacingWest,
                Shelf(Ointment_Color_1, L::UnlockOintmentGreenStack));
    // The next place on the laboratory's wall would be z 18.1, past its north edge at 18, and this
    // shelf stands in the X-ray room instead. Its department is therefore "XRay", and the storage
    // worker's second list below names that room as well.
    floor.Place("OintmentBlueShelf2", "XRay", {-8.6f, 0, -4}, kFacingWest,
                Shelf(Ointment_Color_2, L::UnlockOintmentBlueStack));
    // The second dressing and tool shelves stand on the same north wall as the first ones, but
    // further west at x -14 and -17, on the side of the operating tables.
    floor.Place("DressingShelf2", "Surgery", {-14, 0, -6.7f}, 0,
                Shelf(OperationBandage, L::UnlockOperationBandageStackLabel));
    floor.Place("ToolShelf2", "Surgery", {-17, 0, -6.7f}, 0, Shelf(OperationToolBox, L::UnlockOperationToolStackLabel));
    // Both second drip shelves go outward from the first: from x 12 to 9.8, and from 20 to 22.6 on
    // the line below. The middle of the wall, at x 16, belongs to RecoveryCabinet.
    floor.Place("Drip1Shelf2", "Recovery", {9.8f, 0, -21.3f}, kFacingNorth, Shelf(Dropper_1, L::UnlockDropper1Stack));
    floor.Place("Drip2Shelf2", "Recovery", {22.6f, 0, -21.3f}, kFacingNorth, Shelf(Dropper_2, L::UnlockDropper2Stack));
    // Here the second shelves go inward, 2.2 from the first: 11 to 13.2 for arms and 21 to 18.8
    // for legs. The door between them opens from x 14.5 to 17.5, so there is no room for another
    // step towards the middle.
    floor.Place("ArmShelf2", "Prosthesis", {13.2f, 0, 10.7f}, kFacingNorth,
                Shelf(ArmPrinted, L::UnlockProthesesArmStackLabel));
    floor.Place("LegShelf2", "Prosthesis", {18.8f, 0, 10.7f}, kFacingNorth,
                Shelf(LegPrinted, L::UnlockProthesesLegStackLabel));
    // Fills the corner left free in the grid of PlaceXray. The steps sell it in the first level,
    // straight after OintmentChair3.
    floor.Place("OintmentChair4", "XRay", {-12, 0, -1}, 0, TreatmentChair());
    // Shares the room and the factory of the first laboratory worker but is sold much later, in
    // the last level, and so is listed with upgrade station 5 and not with station 1.
    floor.Place("OintmentLabWorker2", "OintmentLab", {-19, 0, 11.5f}, 0, LabWorker("OintmentLab"));
    floor.Place("ProsthesisLabWorker2", "Prosthesis", {12, 0, 19.4f}, 0,
                LabWorker("Prosthesis", Role::LabWorker, L::UnlockProthesesLabWorkerLabel));
    // Belongs to the third table, 2.5 east of its x of -11.2. The step table sells that table
    // before this surgeon.
    floor.Place("Surgeon3", "Surgery", {-8.7f, 0, -12}, kFacingNorth, SurgeryDoctor("Surgery"));
    floor.Place("PlasterDoctor2", "Plaster", {19, 0, -1.6f}, 0, RehabilitationDoctor("Plaster"));
    floor.Place("Trainer2", "Plaster", {11.3f, 0, 6.5f}, 0, Trainer("Plaster"));
    floor.Place("RewardBag4", "", {2, 0, 19.5f}, 0, RewardBag());
    // The nurse waits in the hall by the surgery's door, the middle of the rooms she carries to; the storage worker
    // beside her, where it also asks for what no tray offers.
    floor.Place("Nurse", "Hall", {-2.6f, 0, -2.4f}, 0,
                Nurse({"XRay", "Surgery", "Recovery", "Prosthesis"}, "", L::UnlockOperationNurseWorkerLabel,
                      Role::SurgeryNurse));
    // The first list names the departments that hold machines. The second adds "XRay", which has
    // no machine but does hold a shelf, OintmentBlueShelf2. Putting a machine or a shelf into
    // another department means extending the matching list here.
    floor.Place("StorageWorker", "Hall", {2.6f, 0, -0.8f}, 0,
                StorageWorker({"OintmentLab", "Surgery", "Recovery", "Prosthesis"},
                              {"OintmentLab", "XRay", "Surgery", "Recovery", "Prosthesis"}, {0, 0, 1.2f},
                              L::UnlockOperationWareHouseWorkerLabel, Role::SurgeryStorageWorker));
    floor.Place("RewardBag5", "", {12.5f, 0, -11}, 0, RewardBag());
}

// A decorative piece and its place. Unlike Row it keeps the prop and its colour apart, and
// PlaceFurnishings builds the fixture from them, so the rows stay one line each.
struct FurnishingRow {
    std::string id;
    std::string department;
    // Points at one of the constants in the props namespace and owns nothing. PlaceFurnishings
    // dereferences it without a test, so it must not be null.
    const Prop* prop;
    // The colour the building plan gives the piece's room, such as kMint for the store.
    // PlasterLockers is the exception: it stands in the recovery room but keeps the plaster room's
    // kPeach.
    Color color;
    Vec3 at;
    // Left out for pieces that face south, mostly those against a north wall.
    float yaw = 0;
};

/// What the rooms gain as the floor grows: each piece is a step, found in a crate or bought.
void PlaceFurnishings(Floor& floor) {
    using namespace props;
    // Every row needs a step of the same id in SecondFloorSteps, where its kind or price is set.
    // The pieces are grouped by room and not by when they appear: HallSofa and HallTable are close
    // neighbours here, but the first belongs to the opening level and the second to the fourth.
    const FurnishingRow rows[] = {
        {"HallSofa", "Hall", &kSofa, kBlue, {-7.2f, 0, -2.5f}, kFacingEast},
        {"HallPlant", "Hall", &kPlant, kBlue, {7.3f, 0, 6}, kFacingWest},
        {"HallTable", "Hall", &kCoffeeTable, kBlue, {-5, 0, -4.6f}},
        {"XrayPlant", "XRay", &kPlant, kSky, {-8.8f, 0, 4.6f}, kFacingWest},
        {"OintmentCabinet", "OintmentLab", &kMedicineCabinet, kMint, {-23.4f, 0, 13.8f}, kFacingEast},
        {"SurgeryPlant", "Surgery", &kPlant, kTeal, {7.2f, 0, -7}, kFacingWest},
        {"SurgeryCabinet", "Surgery", &kCabinet, kTeal, {-23.3f, 0, -12.5f}, kFacingEast},
        {"RecoveryPlant", "Recovery", &kPlant, kLavender, {13.6f, 0, -7}},
        {"RecoveryCabinet", "Recovery", &kMedicineCabinet, kLavender, {16, 0, -21.4f}, kFacingNorth},
        {"PlasterPlant", "Plaster", &kPlant, kPeach, {23.2f, 0, 8.8f}, kFacingWest},
        {"PlasterLockers", "Recovery", &kLockers, kPeach, {23.4f, 0, -14}, kFacingWest},
        {"ProsthesisPlant", "Prosthesis", &kPlant, kYellow, {23.2f, 0, 10.8f}, kFacingNorth},
        {"ProsthesisLabBench", "Prosthesis", &kLabBench, kYellow, {23.3f, 0, 19.4f}, kFacingWest},
        // The lounge, where the staff rest.
        {"LoungeSofa", "Lounge", &kSofa, kBlue, {-7.2f, 0, 14}, kFacingEast},
        {"LoungeSofa2", "Lounge", &kSofa, kBlue, {-7.2f, 0, 18}, kFacingEast},
        {"LoungeTable", "Lounge", &kCoffeeTable, kBlue, {-4.4f, 0, 16}},
        {"LoungeVending", "Lounge", &kVendingMachine, kBlue, {-5.6f, 0, 23.2f}},
        {"LoungeCooler", "Lounge", &kWaterCooler, kBlue, {-3, 0, 23.3f}},
        {"LoungeAquarium", "Lounge", &kAquarium, kBlue, {0.4f, 0, 23.2f}},
        {"LoungeBookshelf", "Lounge", &kBookshelf, kBlue, {3.8f, 0, 23.3f}},
        {"LoungeLockers", "Lounge", &kLockers, kBlue, {7.3f, 0, 20.5f}, kFacingWest},
        {"LoungeLockers2", "Lounge", &kLockers, kBlue, {7.3f, 0, 17.5f}, kFacingWest},
        {"LoungePlant", "Lounge", &kPlant, kBlue, {7.2f, 0, 11}, kFacingWest},
        {"LoungePalm", "Lounge", &kPalm, kBlue, {6.6f, 0, 23.2f}},
        {"LoungeTable2", "Lounge", &kCoffeeTable, kBlue, {2.5f, 0, 17}},
        // The store, for what the laboratories use.
        {"StoreRack", "Store", &kRack, kMint, {-22.4f, 0, 23.3f}},
        {"StoreRack2", "Store", &kRack, kMint, {-19.4f, 0, 23.3f}},
        {"StorePallet", "Store", &kPallet, kMint, {-16.4f, 0, 22.9f}},
        {"StorePallet2", "Store", &kPallet, kMint, {-14, 0, 22.9f}},
        {"StoreCabinet", "Store", &kCabinet, kMint, {-11, 0, 23.3f}},
        {"StoreWasher", "Store", &kWasher, kMint, {-23.3f, 0, 19.6f}, kFacingEast},
        {"StoreCabinet2", "Store", &kMedicineCabinet, kMint, {-16, 0, 18.3f}, kFacingNorth},
        {"StorePlant", "Store", &kPlant, kMint, {-9.4f, 0, 18.3f}, kFacingNorth},
        {"LoungeSofa4", "Lounge", &kSofa, kBlue, {-1, 0, 13.6f}, kFacingNorth},
        {"LoungeBookshelf2", "Lounge", &kBookshelf, kBlue, {5.2f, 0, 23.3f}},
        // And what each room gains as the floor grows.
        {"HallVending", "Hall", &kVendingMachine, kBlue, {-7.3f, 0, 4.5f}, kFacingEast},
        {"XraySofa", "XRay", &kSofa, kSky, {-23.3f, 0, -0.5f}, kFacingEast},
        {"SurgeryLockers", "Surgery", &kLockers, kTeal, {-23.3f, 0, -14.5f}, kFacingEast},
        {"RecoverySofa", "Recovery", &kSofa, kLavender, {16, 0, -13.5f}},
        {"LoungeCooler3", "Lounge", &kWaterCooler, kBlue, {4.8f, 0, 20.3f}},
        {"HallPlant2", "Hall", &kPlant, kBlue, {-7.3f, 0, -5.3f}, kFacingEast},
        {"HallBookshelf", "Hall", &kBookshelf, kBlue, {7.3f, 0, -4.8f}, kFacingWest},
        {"HallWheelchair", "Hall", &kWheelchair, kBlue, {4.5f, 0, 6}},
        {"XrayPlant2", "XRay", &kPlant, kSky, {-23.4f, 0, 4.8f}, kFacingEast},
        {"SurgeryPlant2", "Surgery", &kPlant, kTeal, {-23.3f, 0, -7}, kFacingEast},
        {"StoreCabinet3", "Store", &kCabinet, kMint, {-18.1f, 0, 18.3f}, kFacingNorth},
        {"StoreWasher2", "Store", &kWasher, kMint, {-14.25f, 0, 18.4f}, kFacingNorth},
        {"StoreCooler", "Store", &kWaterCooler, kMint, {-10.8f, 0, 18.25f}, kFacingNorth},
    };
    // The prop is passed by reference to its constant and the colour by itself, so one prop, such
    // as kPlant, serves many rooms in different colours.
    for (const FurnishingRow& row : rows)
        floor.Place(row.id, row.department, row.at, row.yaw, Furnishing(*row.prop, row.color));
}

}  // namespace

// BuildSecondFloor calls this before it adds the building, the progression, the elevator and the
// offline earnings. Those steps name fixtures by id, for example "OintmentMachine" and the door
// that unlocks a room, so the fixtures have to be on the floor by then.
void PlaceSecondFloorFixtures(Floor& floor) {
    AddMoneyPool(floor.root());
    // The registries and the pool share a spot in the hall, just in front of the elevator at z
    // 8.6. None of the pieces placed here up to the production managers is a step, so they have no
    // row in the step table.
    floor.Place("PatientRegistries", "", {0, 0, 7}, 0, PatientRegistries());
    floor.Place("PatientPool", "", {0, 0, 7}, 0, PatientPool());
    // Patients step out of the elevator and take it down again.
    floor.Place("HospitalExit", "", {2.6f, 0, 7}, 0, HospitalExit());
    AddProductionManagers(floor);

    // Room by room, which makes a fixture easy to find but says nothing about the order of play.
    // The later shelves and staff are kept in a function of their own, although their steps are
    // mixed in with those of the rooms.
    PlaceXray(floor);
    PlaceOintmentLab(floor);
    PlaceSurgeryLab(floor);
    PlaceRecovery(floor);
    PlacePlaster(floor);
    PlaceProsthesisLab(floor);
    PlaceFurnishings(floor);
    PlaceSecondShelvesAndStaff(floor);
    PlaceLaterPrescriptions(floor);

    // A station's level is the place of a level in the step table, and its workers are exactly
    // those sold in that level: OintmentLabWorker is in the first and so at station 1, while
    // OintmentLabWorker2 is in the fifth and so at station 5. Each worker on the floor is listed
    // once. Moving a worker's step to another level means moving its id here as well. The stations
    // themselves are not steps.
    static const UpgradeStationRow kStations[] = {
        {.id = "LocalUpgradeStation1",
         .department = "Hall",
         .at = {-5, 0, 2},
         .level = 1,
         .workers = {"XrayDoctor", "OintmentLabWorker"}},
        {.id = "LocalUpgradeStation2", .department = "Hall", .at = {5, 0, 2}, .level = 2, .workers = {"Surgeon"}},
        {.id = "LocalUpgradeStation3",
         .department = "Recovery",
         .at = {16, 0, -11},
         .level = 3,
         .workers = {"Surgeon2", "Surgeon3", "Nurse"}},
        {.id = "LocalUpgradeStation4",
         .department = "Plaster",
         .at = {23.2f, 0, -4.2f},
         .level = 4,
         .workers = {"PlasterDoctor", "Trainer", "PlasterDoctor2", "Trainer2", "StorageWorker"}},
        {.id = "LocalUpgradeStation5",
         .department = "Prosthesis",
         .at = {9.2f, 0, 19},
         .level = 5,
         .workers = {"Prosthetist", "ProsthesisLabWorker", "OintmentLabWorker2", "ProsthesisLabWorker2"}},
    };
    PlaceLocalUpgradeStations(floor, kStations);
    // Cash bags on the ways the player walks most: out of the elevator, into the laboratory, into surgery.
    floor.Place("RewardBag1", "", {-3.5f, 0, 4}, 0, RewardBag());
    // The numbers are only ids. In the step table the bags come in the order 1, 2, 5, 4, 3, so
    // this one belongs to the surgery's level although it lies in the laboratory.
    floor.Place("RewardBag2", "", {-14, 0, 9}, 0, RewardBag());
    // Lies in the hall, which is open from the start, but its step waits for PlasterDoor, so the
    // bag does not turn up before the fourth level.
    floor.Place("RewardBag3", "", {3, 0, -3}, 0, RewardBag());
}

// One entry for each of the five levels, with the door that ends it in opens; the last level opens
// nothing. A row has either a price or a kind, never both. What a row lists in after is an earlier
// row or the door that opened its level, and ProsthesisGold waits for two printers at once. The
// count matters too: AddSecondFloorEvent starts at 1 and adds the first level's 33 rows, so the
// emergency event opens at 34, and a row added to that level moves it to 35.
const StepTable& SecondFloorSteps() {
    // Prices rise along the table; the pads' ids, and so the tunable price list, follow its order.
    static const StepTable table{
        // The X-ray and its ointments: the first patients are served with what lies about, and pay for the rest.
        {
            .steps =
                {
                    {.site = "XrayRoom", .kind = StepKind::Crate},
                    {.site = "XrayChairs", .kind = StepKind::Dirt},
                    {.site = "OintmentChair", .kind = StepKind::Crate},
                    {.site = "OintmentCream", .kind = StepKind::Crate},
                    {.site = "OintmentHerbs", .kind = StepKind::Dirt},
                    {.site = "OintmentMachine", .kind = StepKind::Dirt},
                    {.site = "PrescribeOintment", .kind = StepKind::Fixture},
                    {.site = "PickUpOintment", .kind = StepKind::Fixture},
                    {.site = "OintmentChair2", .price = 30, .after = {"PickUpOintment"}},
                    {.site = "XrayPlant", .kind = StepKind::Crate},
                    {.site = "OintmentGreenPaint", .kind = StepKind::Crate, .after = {"OintmentChair2"}},
                    {.site = "OintmentGreenMachine", .price = 60},
                    {.site = "OintmentGreenShelf", .price = 60},
                    {.site = "PrescribeOintmentGreen", .kind = StepKind::Fixture},
                    {.site = "XrayChairs2", .kind = StepKind::Dirt},
                    {.site = "RewardBag1", .kind = StepKind::Fixture},
                    {.site = "OintmentBluePaint", .kind = StepKind::Dirt, .after = {"OintmentGreenShelf"}},
                    {.site = "OintmentBlueMachine", .price = 90},
                    {.site = "OintmentBlueShelf", .price = 90},
                    {.site = "PrescribeOintmentBlue", .kind = StepKind::Fixture},
                    {.site = "OintmentChair3", .price = 100},
                    {.site = "OintmentChair4", .price = 110},
                    {.site = "LoungeSofa", .kind = StepKind::Crate},
                    {.site = "LoungePlant", .kind = StepKind::Dirt},
                    {.site = "HallSofa", .price = 100, .after = {"OintmentGreenMachine"}},
                    {.site = "XrayDoctor", .price = 120, .after = {"OintmentBlueShelf"}},
                    {.site = "OintmentGreenShelf2", .price = 130},
                    {.site = "OintmentBlueShelf2", .price = 130},
                    {.site = "LoungeCooler", .price = 120, .after = {"HallSofa"}},
                    {.site = "OintmentCabinet", .kind = StepKind::Crate},
                    {.site = "HallVending", .price = 130},
                    {.site = "XrayPlant2", .price = 140},
                    {.site = "OintmentLabWorker", .price = 140},
                },
            .opens = "SurgeryDoor",
        },
        // Surgery: the tables, their dressings and tools, and the surgeons.
        {
            .steps =
                {
                    {.site = "OperatingTable", .price = 120, .after = {"SurgeryDoor"}},
                    {.site = "DressingMachine", .price = 140, .after = {"OperatingTable"}},
                    {.site = "PrescribeDressing", .kind = StepKind::Fixture},
                    {.site = "DressingRolls", .kind = StepKind::Crate, .after = {"DressingMachine"}},
                    {.site = "DressingDye", .kind = StepKind::Dirt},
                    {.site = "ToolPress", .price = 150, .after = {"DressingDye"}},
                    {.site = "PrescribeToolBox", .kind = StepKind::Fixture},
                    {.site = "ToolMetal", .kind = StepKind::Crate, .after = {"ToolPress"}},
                    {.site = "DressingShelf", .price = 150, .after = {"ToolMetal"}},
                    {.site = "ToolShelf", .price = 160},
                    {.site = "LoungeTable", .kind = StepKind::Crate},
                    {.site = "LoungeSofa2", .kind = StepKind::Dirt},
                    {.site = "SurgeryTrash", .kind = StepKind::Crate},
                    {.site = "OperatingTable2", .price = 180},
                    {.site = "SurgeryPlant", .kind = StepKind::Dirt},
                    {.site = "RewardBag2", .kind = StepKind::Fixture},
                    {.site = "Surgeon", .price = 200},
                    {.site = "DressingShelf2", .price = 230},
                    {.site = "ToolShelf2", .price = 240},
                    {.site = "StoreRack", .kind = StepKind::Crate},
                    {.site = "StoreWasher", .kind = StepKind::Dirt},
                    {.site = "LoungeVending", .price = 250},
                    {.site = "SurgeryLockers", .price = 260},
                    {.site = "SurgeryPlant2", .price = 270},
                    {.site = "HallWheelchair", .price = 280},
                    {.site = "XrayChairs3", .kind = StepKind::Dirt, .after = {"SurgeryDoor"}},
                    {.site = "SurgeryCabinet", .price = 220, .after = {"ToolPress"}},
                    {.site = "HallPlant", .price = 220, .after = {"SurgeryDoor"}},
                },
            .opens = "RecoveryDoor",
        },
        // After the operation: the beds and the two drips.
        {
            .steps =
                {
                    {.site = "RecoveryBed", .price = 240, .after = {"RecoveryDoor"}},
                    {.site = "Drip1Machine", .price = 240, .after = {"RecoveryBed"}},
                    {.site = "PrescribeDrip1", .kind = StepKind::Fixture},
                    {.site = "Drip1Bottles", .kind = StepKind::Crate, .after = {"Drip1Machine"}},
                    {.site = "Drip1Canisters", .kind = StepKind::Dirt},
                    {.site = "Drip1Shelf", .price = 220, .after = {"Drip1Canisters"}},
                    {.site = "RecoveryBed2", .price = 260},
                    {.site = "Drip2Machine", .price = 280, .after = {"RecoveryBed2"}},
                    {.site = "PrescribeDrip2", .kind = StepKind::Fixture},
                    {.site = "Drip2Flasks", .kind = StepKind::Crate, .after = {"Drip2Machine"}},
                    {.site = "Drip2Canisters", .kind = StepKind::Dirt},
                    {.site = "Drip2Shelf", .price = 260, .after = {"Drip2Canisters"}},
                    {.site = "RecoveryPlant", .kind = StepKind::Crate, .after = {"RecoveryDoor"}},
                    {.site = "OperatingTable3", .price = 300, .after = {"RecoveryBed2"}},
                    {.site = "RecoveryBed3", .price = 300},
                    {.site = "Surgeon2", .price = 320},
                    {.site = "Drip1Shelf2", .price = 350},
                    {.site = "Drip2Shelf2", .price = 360},
                    {.site = "RewardBag5", .kind = StepKind::Fixture},
                    {.site = "StoreRack2", .kind = StepKind::Crate},
                    {.site = "StorePallet", .kind = StepKind::Dirt},
                    {.site = "Surgeon3", .price = 380},
                    {.site = "LoungeLockers", .kind = StepKind::Crate},
                    {.site = "LoungeAquarium", .price = 370},
                    {.site = "RecoverySofa", .price = 380},
                    {.site = "XraySofa", .price = 390},
                    {.site = "Nurse", .price = 400},
                    {.site = "HallPlant2", .price = 410},
                    {.site = "RecoveryBed4", .price = 320},
                    {.site = "RecoveryCabinet", .price = 340, .after = {"Drip2Machine"}},
                },
            .opens = "PlasterDoor",
        },
        // Plaster and training.
        {
            .steps =
                {
                    {.site = "PlasterBed", .price = 340, .after = {"PlasterDoor"}},
                    {.site = "ScissorsBox", .kind = StepKind::Crate},
                    {.site = "PlasterChairs", .kind = StepKind::Dirt},
                    {.site = "PlasterTrash", .kind = StepKind::Crate},
                    {.site = "WallBars", .price = 360},
                    {.site = "WalkingBars", .price = 360},
                    {.site = "Dumbbells", .price = 380},
                    {.site = "YogaMatGreen", .price = 380},
                    {.site = "PlasterBed2", .price = 400},
                    {.site = "YogaMatBlue", .price = 400},
                    {.site = "YogaMatRed", .price = 420},
                    {.site = "PlasterDoctor", .price = 420},
                    {.site = "Trainer", .price = 440},
                    {.site = "LoungeLockers2", .kind = StepKind::Dirt},
                    {.site = "StorePallet2", .kind = StepKind::Crate},
                    {.site = "StoreCabinet", .price = 480},
                    {.site = "PlasterDoctor2", .price = 500},
                    {.site = "LoungeBookshelf", .kind = StepKind::Crate},
                    {.site = "RewardBag4", .kind = StepKind::Fixture},
                    {.site = "Trainer2", .price = 520},
                    {.site = "LoungeSofa4", .price = 530},
                    {.site = "StorageWorker", .price = 540},
                    {.site = "HallBookshelf", .price = 550},
                    {.site = "PlasterPlant", .kind = StepKind::Dirt, .after = {"PlasterDoor"}},
                    {.site = "RewardBag3", .kind = StepKind::Fixture, .after = {"PlasterDoor"}},
                    {.site = "PlasterBed3", .price = 460, .after = {"PlasterBed2"}},
                    {.site = "PlasterLockers", .price = 460, .after = {"PlasterDoor"}},
                    {.site = "HallTable", .price = 480, .after = {"PlasterDoor"}},
                },
            .opens = "ProsthesisDoor",
        },
        // Prostheses: the benches and the metal limbs, then the gold.
        {
            .steps =
                {
                    {.site = "ArmBench", .price = 480, .after = {"ProsthesisDoor"}},
                    {.site = "ProsthesisChairs", .kind = StepKind::Dirt},
                    {.site = "ArmPrinter", .price = 500, .after = {"ProsthesisChairs"}},
                    {.site = "PrescribeArm", .kind = StepKind::Fixture},
                    {.site = "ProsthesisMetal", .kind = StepKind::Crate, .after = {"ArmPrinter"}},
                    {.site = "ArmShelf", .price = 480, .after = {"ProsthesisMetal"}},
                    {.site = "LegBench", .price = 520},
                    {.site = "LegPrinter", .price = 520},
                    {.site = "PrescribeLeg", .kind = StepKind::Fixture},
                    {.site = "LegShelf", .price = 500},
                    {.site = "Prosthetist", .price = 560},
                    {.site = "ProsthesisGold", .kind = StepKind::Dirt, .after = {"ArmPrinter", "LegPrinter"}},
                    {.site = "GoldPrinter", .price = 600},
                    {.site = "PrescribeArmGold", .kind = StepKind::Fixture},
                    {.site = "PrescribeLegGold", .kind = StepKind::Fixture},
                    {.site = "ArmGoldShelf", .price = 560},
                    {.site = "LegGoldShelf", .price = 560},
                    {.site = "ArmShelf2", .price = 600},
                    {.site = "LegShelf2", .price = 620},
                    {.site = "LoungePalm", .kind = StepKind::Crate},
                    {.site = "OintmentLabWorker2", .price = 650},
                    {.site = "ProsthesisLabWorker", .price = 620, .after = {"GoldPrinter"}},
                    {.site = "LoungeTable2", .kind = StepKind::Crate},
                    {.site = "StoreCabinet2", .kind = StepKind::Dirt},
                    {.site = "StorePlant", .kind = StepKind::Crate},
                    {.site = "LoungeBookshelf2", .price = 660},
                    {.site = "StoreCabinet3", .price = 670},
                    {.site = "StoreWasher2", .price = 690},
                    {.site = "StoreCooler", .price = 700},
                    {.site = "LoungeCooler3", .price = 720},
                    {.site = "ProsthesisLabWorker2", .price = 680},
                    {.site = "ProsthesisPlant", .kind = StepKind::Crate, .after = {"ProsthesisDoor"}},
                    {.site = "ProsthesisLabBench", .price = 650, .after = {"ProsthesisDoor"}},
                },
        },
    };
    // Built once, on the first call, and the same object every time after, so a caller may keep
    // the reference. The progression, the emergency event and the upgrade cards all read this one
    // table, which keeps their step numbers in agreement.
    return table;
}

// The task cards in the order they are offered. Each one points at sites of the step table: steps
// holds what has to be unlocked, and after the site or door that comes before them in that table,
// so a card does not ask for something the player has already done.
const std::vector<TaskCardRow>& SecondFloorTasks() {
    using enum Task::TaskTypes;
    // In the rows that unlock several items, target equals the number of ids in steps, which is 2
    // in each; adding an id means raising it. The rows for one item leave target out. The first
    // card waits for OintmentHerbs, the step just before OintmentMachine, and the second for
    // OintmentGreenMachine, which is also the last step of the first.
    static const std::vector<TaskCardRow> chain{
        {.kind = UnlockMultipleItems,
         .title = "Mix ointments",
         .icon = ItemIcon(Ointment),
         .target = 2,
         .reward = 60,
         .steps = {"OintmentMachine", "OintmentGreenMachine"},
         .after = {"OintmentHerbs"}},
        {.kind = UnlockOneItem,
         .title = "Open a shelf",
         .icon = ItemIcon(Ointment_Color_1),
         .reward = 60,
         .steps = {"OintmentGreenShelf"},
         .after = {"OintmentGreenMachine"}},
        {.kind = UnlockMultipleItems,
         .title = "Supply the surgery",
         .icon = ItemIcon(OperationToolBox),
         .target = 2,
         .reward = 120,
         .steps = {"DressingMachine", "ToolPress"},
         .after = {"SurgeryDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Fill the drips",
         .icon = ItemIcon(Dropper_1),
         .target = 2,
         .reward = 160,
         .steps = {"Drip1Machine", "Drip2Machine"},
         .after = {"RecoveryDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Print prostheses",
         .icon = ItemIcon(LegPrinted),
         .target = 2,
         .reward = 220,
         .steps = {"ArmPrinter", "LegPrinter"},
         .after = {"ProsthesisDoor"}},
        {.kind = UnlockOneItem,
         .title = "Gild a limb",
         .icon = ItemIcon(ArmGoldPrinted),
         .reward = 260,
         .steps = {"GoldPrinter"},
         .after = {"ProsthesisGold"}},
    };
    // A reference to the static list, filled on the first call and not changed afterwards.
    return chain;
}

// Combines two kinds of cards, one for the staff's scopes and one for the medicines' prices, and
// works out from the step table when each may first be drawn.
const UpgradesDatabase& SecondFloorUpgrades() {
    using Scope = UpgradeScopeType;
    // The lambda is called on the spot and only once, so the cards and their step lookups are
    // worked out on first use. It calls SecondFloorSteps itself, so that table is always built
    // first, whichever of the two functions is called earlier.
    static const UpgradesDatabase catalogue = [] {
        // Each scope's cards come once the pad of its first worker, or of the machine that makes what it prices, is
        // bought.
        const StepTable& steps = SecondFloorSteps();
        // One entry for each scope, tied to the first worker of that scope to be sold: Surgeon at
        // 200 and not Surgeon2 at 320. The ids have to be sites of the step table. If the steps
        // are reordered so that another worker comes first, the id here has to follow.
        const StaffCards staff[] = {
            StaffCardsOf(Scope::DOCTOR, CardsAfter(steps, "XrayDoctor")),
            StaffCardsOf(Scope::LAB_WORKER, CardsAfter(steps, "OintmentLabWorker")),
            StaffCardsOf(Scope::SURGERY_DOCTOR, CardsAfter(steps, "Surgeon")),
            StaffCardsOf(Scope::NURSE, CardsAfter(steps, "Nurse")),
            StaffCardsOf(Scope::REBILITATION_TRAINER, CardsAfter(steps, "Trainer")),
            StaffCardsOf(Scope::STORAGE_WORKER, CardsAfter(steps, "StorageWorker")),
            StaffCardsOf(Scope::PROTHESIS_DOCTOR, CardsAfter(steps, "Prosthetist")),
        };
        // The first medicine's card is there from the start, so that the first picks offer three different cards.
        constexpr int kFromTheStart = 0;
        // One card for each medicine with a "Prescribe" step, eleven in all, so a new prescription
        // needs a row here too. Each is tied to the machine that makes the medicine and not to its
        // shelf. The two gold limbs share GoldPrinter, so both of their cards become available at
        // the same step.
        const PriceCard prices[] = {
            PrescriptionCard(MedicineType::Ointment, "🧴", "An ointment", kFromTheStart),
            PrescriptionCard(MedicineType::Ointment_Color_1, "🧴", "A green ointment",
                             CardsAfter(steps, "OintmentGreenMachine")),
            PrescriptionCard(MedicineType::Ointment_Color_2, "🧴", "A blue ointment",
                             CardsAfter(steps, "OintmentBlueMachine")),
            PrescriptionCard(MedicineType::OperationBandage, "🩹", "A dressing",
                             CardsAfter(steps, "DressingMachine")),
            PrescriptionCard(MedicineType::OperationToolBox, "🧰", "A tool box", CardsAfter(steps, "ToolPress")),
            PrescriptionCard(MedicineType::Dropper_1, "💧", "A drip", CardsAfter(steps, "Drip1Machine")),
            PrescriptionCard(MedicineType::Dropper_2, "💧", "A second drip", CardsAfter(steps, "Drip2Machine")),
            PrescriptionCard(MedicineType::ArmPrinted, "🦾", "An arm", CardsAfter(steps, "ArmPrinter")),
            PrescriptionCard(MedicineType::LegPrinted, "🦿", "A leg", CardsAfter(steps, "LegPrinter")),
            PrescriptionCard(MedicineType::ArmGoldPrinted, "🦾", "A gold arm", CardsAfter(steps, "GoldPrinter")),
            PrescriptionCard(MedicineType::LegGoldPrinted, "🦿", "A gold leg", CardsAfter(steps, "GoldPrinter")),
        };
        // Both arrays are local to the lambda and end with it; what stays is the database returned
        // here, which the static catalogue holds.
        return FloorUpgrades(staff, prices);
    }();
    // The same catalogue on every call; BuildSecondFloor hands it to the upgrade controller.
    return catalogue;
}

}  // namespace velmora::content
