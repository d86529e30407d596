/*
 * Lays out the fourth floor's fixtures and sets the order and price at which they're unlocked.
 * PlaceFourthFloorFixtures puts shared managers down first, then doors, machine lines, shelves,
 * staff, rooms, furnishings and upgrade stations, each under a string id. FourthFloorSteps names
 * those same ids as sites, grouped into five stages, four of which end by opening a door.
 * FourthFloorUpgrades reads that step table in turn, to tie upgrade cards to the purchase that
 * makes them useful. The ids are the joint between the three, so a renamed fixture has to be
 * renamed in the tables and in the workers that point at it.
 */
#include <string>
#include <vector>

#include "content/building/BuildingPlan.h"
#include "content/floor/Floor.h"
#include "content/floor/FourthFloor.h"
#include "content/floor/Furniture.h"
#include "content/floor/Lines.h"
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
#include "production/items/MedicinePooler.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;
using L = LabelEnum;

/// The grill, with the side table of its second tray.
constexpr float kGrillWidth = 5.6f;

// The production lines of the floor, one row per machine with the ingredients that feed it.
// PlaceLine turns a row into fixtures, and the ingredient and machine ids given here come back as
// sites in FourthFloorSteps, such as "KidPillSugar", "KidPillSyrup" and "KidPillMachine". The list
// is built on the first call and the same reference is handed out afterwards.
const std::vector<Line>& Lines() {
    // After the department come z and then x, in the wall-line rows too: the first row sits at z 8
    // and starts at x -23.2, while a west wall row such as the KidPill2 one has z -5.2 and x -24.
    // Leave room for the neighbour when adding a row. Along the ultrasound's wall, the
    // two-ingredient line at 8.2 gives way to the next at 15.2, a pitch of 7, and the
    // single-ingredient one there to the next at 20.6, a pitch of 5.4.
    static const std::vector<Line> lines{
        // The children's ward: the pills, and their two flavours.
        {"Children",
         8,
         -23.2f,
         {{"KidPillSugar", KidPillIngridiant1, L::UnlockKidPillIngridient1Label},
          {"KidPillSyrup", KidPillIngridiant2, L::UnlockKidPillIngridient2Label}},
         "KidPillMachine",
         KidPill},
        {"Children",
         8,
         -16.2f,
         {{"KidPillOrange", KidPill1Ingridiant1, L::UnlockKidPill1IngridientLabel}},
         "KidPill1Machine",
         KidPill1},
        WestWallLine({"Children",
                      -5.2f,
                      -24,
                      {{"KidPillApple", KidPill2Ingridiant1, L::UnlockKidPill2IngridientLabel}},
                      "KidPill2Machine",
                      KidPill2}),
        // The dentist, and the toys of the playroom.
        {"Dentist",
         20,
         -23.2f,
         {{"ToothPasteMint", ToothPastaIngridient1, L::UnlockToothPasteIngridient1},
          {"ToothPasteFluoride", ToothPastaIngridient2, L::UnlockToothPasteIngridient2}},
         "ToothPastaMachine",
         ToothPasta},
        WestWallLine({"Dentist",
                      9,
                      -24,
                      {{"ToothBrushBristles", ToothBrushIngridient1, L::UnlockToothBrushIngridient1},
                       {"ToothBrushHandles", ToothBrushIngridient2, L::UnlockToothBrushIngridient2}},
                      "ToothBrushMachine",
                      ToothBrush}),
        {"Playroom",
         20,
         -6.6f,
         {{"LetterCubeBlanks", LetterCubeIngridient1, L::UnlockLetterCubeIngridient1},
          {"LetterCubePaint", LetterCubeIngridient2, L::UnlockLetterCubeIngridient2}},
         "LetterCubeMachine",
         LetterCube},
        {"Playroom",
         20,
         0.4f,
         {{"TeddyFur", TeddyBearIngridient1, L::UnlockTeddyBearIngridient1},
          {"TeddyStuffing", TeddyBearIngridient2, L::UnlockTeddyBearIngridient2}},
         "TeddyBearMachine",
         TeddyBear},
        // The ultrasound's vitamins.
        {"Ultrasound",
         8,
         8.2f,
         {{"VitaminCarrots", VitaminAIngridient1, L::UnlockVitaminAIgridient1Label},
          {"VitaminOil", VitaminAIngridient2, L::UnlockVitaminAIngridient2Label}},
         "VitaminAMachine",
         VitaminA},
        {"Ultrasound",
         8,
         15.2f,
         {{"VitaminPeas", VitaminBIngridient, L::UnlockVitaminBIngridientLabel}},
         "VitaminBMachine",
         VitaminB},
        {"Ultrasound",
         8,
         20.6f,
         {{"VitaminOranges", VitaminCIngridient, L::UnlockVitaminCIngridientLabel}},
         "VitaminCMachine",
         VitaminC},
        // The birth ward: blankets along the north, milk and diapers down the east, the mothers' pills on the west.
        {"Birth",
         34,
         9.5f,
         {{"BlanketCloth", BlanketIngridient1, L::UnlockBlanketIngridient1Label},
          {"BlanketThread", BlanketIngridient2, L::UnlockBlanketIngridient2Label}},
         "BlanketMachine",
         Blanket},
        {"Birth",
         34,
         16.5f,
         {{"BlanketPinkDye", BlanketBIngridient, L::UnlockBlanketBIngridientLabel}},
         "BlanketBMachine",
         BlanketB},
        {"Birth",
         34,
         21.9f,
         {{"BlanketYellowDye", BlanketCIngridient, L::UnlockBlanketCIngridientLabel}},
         "BlanketCMachine",
         BlanketC},
        EastWallLine({"Birth",
                      33,
                      30,
                      {{"BlanketMintDye", BlanketDIngridient, L::UnlockBlanketDIngridientLabel}},
                      "BlanketDMachine",
                      BlanketD}),
        EastWallLine({"Cribs",
                      27.2f,
                      30,
                      {{"MilkPowder", MilkBottleIngridient1, L::UnlockMilkBottleIngridient1Label},
                       {"MilkWater", MilkBottleIngridient2, L::UnlockMilkBottleIngridient2Label}},
                      "MilkBottleMachine",
                      MilkBottle}),
        EastWallLine({"Cribs",
                      20.3f,
                      30,
                      {{"DiaperCotton", DiaperIngridient1, L::UnlockDiaperIngridient1},
                       {"DiaperSheets", DiaperIngridient2, L::UnlockDiaperIngridient2}},
                      "DiaperMachine",
                      Diaper}),
        WestWallLine({"Mothers",
                      17,
                      7,
                      {{"CrystalSalts", CrystalPillIngridient1, L::UnlockCrystalPillIngridient1Label},
                       {"CrystalSolution", CrystalPillIngridient2, L::UnlockCrystalPillIngridient2Label}},
                      "CrystalPillMachine",
                      CrystalPill}),
        WestWallLine({"Mothers",
                      24.4f,
                      7,
                      {{"CrystalGems", CrystalPill2Ingridient, L::UnlockCrystalPill1IngridientLabel}},
                      "CrystalPill2Machine",
                      CrystalPill2}),
        // The cafeteria: juice pressed from fruit, and the grill.
        {"Cafeteria",
         34,
         -23.2f,
         {{"JuiceFruit", CoffeBeansIngridiant, L::UnlockEateryJuiceIngridientLabel}},
         "JuiceMachine",
         JuiceCup},
        {"Cafeteria",
         34,
         -17.2f,
         {{"MealPatties", EateryBurgerIngridient, L::UnlockEateryIngridient1},
          {"MealChicken", EateryChickenIngridient, L::UnlockEateryIngridient2}},
         "MealMachine",
         EateryBurger,
         {1, 0},
         0,
         kGrillWidth},
    };
    return lines;
}

// One product shelf as plain data, so that PlaceShelves can list them in a table and place them in
// a single loop.
struct ShelfRow {
    // Doubles as the site of the shelf's row in the step table: "KidPill1Shelf" here is what the
    // step priced at 90 refers to.
    std::string id;
    // The storage workers are given department names to stock, not shelf ids, so this string
    // decides which of them looks after the shelf. "Cribs" and "Mothers" shelves share a wall with
    // the "Birth" ones, yet belong to other crews.
    std::string department;
    // The product held, which should be one that a line in the same department makes: BlanketB is
    // made by "BlanketBMachine" under "Birth", and its shelf is listed under "Birth" as well.
    MedicineType kind;
    LabelEnum label;
    Vec3 at;
    float yaw;
};

// Stands the shelves against the southern edge of their rooms and the thermometer dispenser
// against a northern one. The sign of the wall offset follows from that: shelves add
// kShelfFromWall to the edge at z -6 or 8, while the dispenser subtracts its own offset from 8.
// The cafeteria has no shelves here, and accordingly no storage worker in PlaceStaff.
void PlaceShelves(Floor& floor) {
    // Three departments share this one row along the edge at z 8. Its eight shelves start at x 10
    // and step by 2.4, so the last, CrystalPill2Shelf, lands at 10 + 7 * 2.4 = 26.8. Changing the
    // pitch or adding a shelf means shifting the ones after it by hand.
    constexpr float kBirthRow = 8 + kShelfFromWall;
    // The x and z of each shelf are given in floor coordinates, not relative to the room. In the
    // shorter rows the pitch is 2.5 where shelves stand side by side, as with -19, -16.5 and -14
    // in the children's ward; the two playroom shelves are set apart at -4.5 and 4.5 instead,
    // clear of the door at x 0.
    const ShelfRow rows[] = {
        {"KidPillShelf", "Children", KidPill, L::UnlockKidPillStackLabel, {-19, 0, -6 + kShelfFromWall}, kFacingNorth},
        {"KidPill1Shelf",
         "Children",
         KidPill1,
         L::UnlockKidPill1StackLabel,
         {-16.5f, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"KidPill2Shelf",
         "Children",
         KidPill2,
         L::UnlockKidPill2StackLabel,
         {-14, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"ToothPastaShelf",
         "Dentist",
         ToothPasta,
         L::UnlockToothPastaStack,
         {-19, 0, 8 + kShelfFromWall},
         kFacingNorth},
        {"ToothBrushShelf",
         "Dentist",
         ToothBrush,
         L::UnlockToothBrushStack,
         {-16.5f, 0, 8 + kShelfFromWall},
         kFacingNorth},
        {"LetterCubeShelf",
         "Playroom",
         LetterCube,
         L::UnlockLetterCubeStack,
         {-4.5f, 0, 8 + kShelfFromWall},
         kFacingNorth},
        {"TeddyBearShelf", "Playroom", TeddyBear, L::UnlockTeddyBearStack, {4.5f, 0, 8 + kShelfFromWall}, kFacingNorth},
        {"VitaminAShelf",
         "Ultrasound",
         VitaminA,
         L::UnlockVitaminAStackLabel,
         {10, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"VitaminBShelf",
         "Ultrasound",
         VitaminB,
         L::UnlockVitaminBStackLabel,
         {12.5f, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"VitaminCShelf",
         "Ultrasound",
         VitaminC,
         L::UnlockVitaminCStackLabel,
         {15, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"BlanketShelf", "Birth", Blanket, L::UnlockBlanketStackHolderLabel, {10, 0, kBirthRow}, kFacingNorth},
        {"BlanketBShelf", "Birth", BlanketB, L::UnlockBlanketBStackHolderLabel, {12.4f, 0, kBirthRow}, kFacingNorth},
        {"BlanketCShelf", "Birth", BlanketC, L::UnlockBlanketCStackHolderLabel, {14.8f, 0, kBirthRow}, kFacingNorth},
        {"BlanketDShelf", "Birth", BlanketD, L::UnlockBlanketDStackHolderLabel, {17.2f, 0, kBirthRow}, kFacingNorth},
        {"MilkBottleShelf",
         "Cribs",
         MilkBottle,
         L::UnlockMilkBottleStackHolderLabel,
         {19.6f, 0, kBirthRow},
         kFacingNorth},
        {"DiaperShelf", "Cribs", Diaper, L::UnlockDiaperStackHolderLabel, {22, 0, kBirthRow}, kFacingNorth},
        {"CrystalPillShelf",
         "Mothers",
         CrystalPill,
         L::UnlockCrystalPillStackHolderLabel,
         {24.4f, 0, kBirthRow},
         kFacingNorth},
        {"CrystalPill2Shelf",
         "Mothers",
         CrystalPill2,
         L::UnlockCrystalPill1StackHolderLabel,
         {26.8f, 0, kBirthRow},
         kFacingNorth},
    };
    // Each row becomes one fixture whose id, department and position come from the table, and
    // whose product and label go to the shelf itself. A new shelf needs a row here and also a step
    // with the same id, since the step table is where its turn and price are set.
    for (const ShelfRow& row : rows) floor.Place(row.id, row.department, row.at, row.yaw, Shelf(row.kind, row.label));
    // The thermometers that the diagnosis corner hands out wait by the lobby's door.
    floor.Place("Thermometers", "Children", {-9.5f, 0, 8 - kDispenserFromWall}, 0,
                Dispenser(Termomiter, L::UnlockChildBedLabel));
}

/// Each room's lab worker feeds its machines, and its storage worker stocks its shelves from their trays.
void PlaceStaff(Floor& floor) {
    // The pair of workers that runs one room. Both ids are made from the room name, so a crew
    // named "Dentist" yields "DentistLabWorker" and "DentistStorageWorker", the exact strings used
    // by the step table and by the upgrade stations.
    struct Crew {
        std::string room;
        // Departments whose shelves the storage worker fills. It's a list, so one worker could
        // cover several, though each crew below names just its own room. Giving a worker a second
        // department here adds to its round without changing its id or where it waits.
        std::vector<std::string> stocks;
        // Waiting spot of the lab worker, in floor coordinates; the storage worker's follows. The
        // two are kept apart, as in the playroom, where they wait at x -1.5 and 1.5 on the same z.
        Vec3 lab;
        Vec3 storage;
    };
    // Each waits out of the aisles in front of its shelves and machines.
    const Crew crews[] = {
        {"Children", {"Children"}, {-22.5f, 0, 5}, {-11, 0, -4.3f}},
        {"Dentist", {"Dentist"}, {-9, 0, 10}, {-14, 0, 11}},
        {"Playroom", {"Playroom"}, {-1.5f, 0, 16.5f}, {1.5f, 0, 16.5f}},
        {"Ultrasound", {"Ultrasound"}, {19, 0, 4.5f}, {12.5f, 0, -2.5f}},
        {"Birth", {"Birth"}, {20, 0, 29.2f}, {10, 0, 11.2f}},
        {"Cribs", {"Cribs"}, {25.5f, 0, 19}, {25.5f, 0, 12}},
        {"Mothers", {"Mothers"}, {10.5f, 0, 30.5f}, {10.5f, 0, 22.5f}},
    };
    // The same offset goes to each storage worker, whichever room it serves. Lab workers are built
    // without one, so changing this value leaves them as they are.
    const Vec3 kAsksAt{0, 0, -1.5f};
    for (const Crew& crew : crews) {
        // The worker is placed under the department it feeds, and is told the same name again so
        // that it can find the machines there. "Birth", "Cribs" and "Mothers" are separate names
        // within the birth ward, which is why that area hires three lab workers instead of one.
        floor.Place(crew.room + "LabWorker", crew.room, crew.lab, 0, LabWorker(crew.room));
        floor.Place(crew.room + "StorageWorker", crew.room, crew.storage, 0,
                    StorageWorker(crew.room, crew.stocks, kAsksAt));
    }
    // The cafeteria's chef keeps the juicer and the grill stocked.
    floor.Place("CafeteriaChef", "Cafeteria", {-8, 0, 31}, 0,
                LabWorker("Cafeteria", Role::Chef, L::UnlockEateryChefLabel));
}

/// The doors of the rooms that open one after another; each barrier faces the room it is entered from.
void PlaceKeyDoors(Floor& floor) {
    // The key level matches the stage of the step table that opens the door: the first stage ends
    // with "SmilesDoor", so it takes level 1. Although the door is filed under the playroom, the
    // dentist depends on it as well, since the first steps of both rooms wait for "SmilesDoor".
    floor.Place("SmilesDoor", "Playroom", {0, 0, 8}, 0, KeyDoor(KeyLevel(1), 4));
    // The second stage's door. The first vitamin ingredient names it in its .after list, so the
    // ultrasound's purchases begin here and not at the last furnishing of the stage before.
    floor.Place("UltrasoundDoor", "Ultrasound", {7, 0, 1}, kFacingWest, KeyDoor(KeyLevel(2)));
    // Opened by the third stage. Three branches wait on it directly, those that start with the
    // blanket cloth, the milk powder and the crystal salts, so renaming it means changing three
    // .after lists as well as the stage's .opens.
    floor.Place("BirthDoor", "Birth", {7, 0, 14}, kFacingWest, KeyDoor(KeyLevel(3)));
    // The last of the four doors. The fifth stage has no .opens of its own, so there is no level 5
    // door to pair with it.
    floor.Place("CafeteriaDoor", "Cafeteria", {-10, 0, 20}, 0, KeyDoor(KeyLevel(4), 4));
}

/// The steps after which the rooms may ask for each product: each comes once its machine, and the room that needs
/// it, stand.
void PlaceMedicineSteps(Floor& floor) {
    // The string is the tail of a step's site: "KidPill" here is "PrescribeKidPill" in the step
    // table. A product that the rooms are to ask for therefore needs its pair here and a Fixture
    // step there. The grill accounts for two pairs, the burger and the chicken, and the
    // thermometer has one although it comes from a dispenser and not from a machine.
    const std::pair<MedicineType, std::string> prescribed[] = {
        {KidPill, "KidPill"},
        {KidPill1, "KidPill1"},
        {KidPill2, "KidPill2"},
        {Termomiter, "Termomiter"},
        {ToothPasta, "ToothPasta"},
        {ToothBrush, "ToothBrush"},
        {LetterCube, "LetterCube"},
        {TeddyBear, "TeddyBear"},
        {VitaminA, "VitaminA"},
        {VitaminB, "VitaminB"},
        {VitaminC, "VitaminC"},
        {Blanket, "Blanket"},
        {BlanketB, "BlanketB"},
        {BlanketC, "BlanketC"},
        {BlanketD, "BlanketD"},
        {MilkBottle, "MilkBottle"},
        {Diaper, "Diaper"},
        {CrystalPill, "CrystalPill"},
        {CrystalPill2, "CrystalPill2"},
        {JuiceCup, "JuiceCup"},
        {EateryBurger, "EateryBurger"},
        {EateryChicken, "EateryChicken"},
    };
    // These are placed ahead of the machines themselves. What holds a product back is the position
    // of its step: "PrescribeVitaminB", for example, is listed directly after "VitaminBMachine".
    PlacePrescriptionSteps(floor, prescribed);
}

/// What the rooms and the playground gain as the floor grows.
void PlaceFurnishings(Floor& floor) {
    using namespace props;
    // Each run gives an id, a department, the prop, its colour, the first position, the stride,
    // the count and the yaw. A count above 1 numbers the pieces from 1, so "LobbyBalloons" with 3
    // is sold as "LobbyBalloons1" to "LobbyBalloons3", at x -6.4, -5 and -3.6. A count of 1 keeps
    // the bare id, as with "LobbySofa". Raising a count from 1 to 2 thus changes the first piece's
    // id too, and the step table has to follow.
    const FurnishingRun runs[] = {
        // The lobby and the children's ward.
        {"LobbyBalloons", "Lobby", &kBalloons, kPeach, {-6.4f, 0, 7.3f}, {1.4f, 0, 0}, 3, 0},
        {"LobbyPlant", "Lobby", &kPlant, kPeach, {3.6f, 0, 7.3f}, {1.4f, 0, 0}, 3, 0},
        {"LobbySofa", "Lobby", &kSofa, kPeach, {-6.4f, 0, -3}, {0, 0, 0}, 1, kFacingEast},
        {"LobbySofa2", "Lobby", &kSofa, kPeach, {6.4f, 0, -3}, {0, 0, 0}, 1, kFacingWest},
        {"LobbyHorse", "Lobby", &kRockingHorse, kPeach, {3.2f, 0, -4.8f}, {0, 0, 0}, 1, kFacingNorth},
        {"LobbyToyChest", "Lobby", &kToyChest, kPeach, {0, 0, -5.3f}, {0, 0, 0}, 1, kFacingNorth},
        {"ChildrenToyChest", "Children", &kToyChest, kYellow, {-8.2f, 0, -5.2f}, {0, 0, 0}, 1, kFacingNorth},
        // The playground on the roof.
        {"PlaygroundSlide", "Playground", &kSlide, kGreen, {-20, 0, -10.8f}, {5.6f, 0, 0}, 3, kFacingEast},
        {"PlaygroundSeesaw", "Playground", &kSeesaw, kGreen, {-20, 0, -14.6f}, {5, 0, 0}, 3, 0},
        {"PlaygroundSandpit", "Playground", &kSandpit, kGreen, {8, 0, -12}, {5, 0, 0}, 3, 0},
        {"PlaygroundSlideEast", "Playground", &kSlide, kGreen, {22.6f, 0, -10.2f}, {0, 0, 0}, 1, kFacingWest},
        {"PlaygroundHouse", "Playground", &kPlayHouse, kGreen, {25, 0, -11}, {0, 0, 0}, 1, 0},
        {"PlaygroundHorse", "Playground", &kRockingHorse, kGreen, {9, 0, -15.2f}, {3, 0, 0}, 4, 0},
        {"PlaygroundTree", "Playground", &kBush, kGreen, {-23, 0, -7.2f}, {2.6f, 0, 0}, 6, 0},
        {"PlaygroundTreeEast", "Playground", &kBush, kGreen, {13.5f, 0, -7.2f}, {2.6f, 0, 0}, 6, 0},
        {"PlaygroundBench", "Playground", &kParkBench, kGreen, {-23, 0, -15.4f}, {0, 0, 0}, 1, kFacingNorth},
        {"PlaygroundBalloons", "Playground", &kBalloons, kGreen, {6.2f, 0, -7.2f}, {1.4f, 0, 0}, 3, 0},
        {"PlaygroundBed", "Playground", &kFlowerBed, kGreen, {21, 0, -15.2f}, {0, 0, 0}, 1, kFacingNorth},
        {"PlaygroundLamp", "Playground", &kStreetLamp, kGreen, {-6, 0, -15.6f}, {3, 0, 0}, 2, kFacingNorth},
        {"PlaygroundLampEast", "Playground", &kStreetLamp, kGreen, {3, 0, -15.6f}, {3, 0, 0}, 2, kFacingNorth},
        {"PlaygroundBush", "Playground", &kBush, kGreen, {23.8f, 0, -15.3f}, {2.6f, 0, 0}, 2, kFacingNorth},
        {"PlaygroundPalm", "Playground", &kPalm, kGreen, {29.2f, 0, -7.5f}, {0, 0, -2.2f}, 3, kFacingWest},
        {"PlaygroundPalmWest", "Playground", &kPalm, kGreen, {-23.3f, 0, -10}, {0, 0, -2.5f}, 2, kFacingEast},
        {"PlaygroundFountain", "Playground", &kFountain, kGreen, {0, 0, -13.8f}, {0, 0, 0}, 1, kFacingNorth},
        // The far edge of the playground, over the park.
        {"PlaygroundEdgeBench", "Playground", &kParkBench, kGreen, {-21.5f, 0, -19.2f}, {8.7f, 0, 0}, 6, kFacingNorth},
        {"PlaygroundEdgeBed", "Playground", &kFlowerBed, kGreen, {-17.2f, 0, -19.2f}, {8.7f, 0, 0}, 6, kFacingNorth},
        {"PlaygroundEdgeLamp", "Playground", &kStreetLamp, kGreen, {-19.4f, 0, -19.4f}, {8.7f, 0, 0}, 6, kFacingNorth},
        {"PlaygroundCornerTree", "Playground", &kBlossomTree, kGreen, {29, 0, -19.2f}, {0, 0, 0}, 1, kFacingNorth},
        {"PlaygroundHorseWest", "Playground", &kRockingHorse, kGreen, {-5.6f, 0, -12.6f}, {0, 0, 0}, 1, kFacingNorth},
        {"PlaygroundHorseEast", "Playground", &kRockingHorse, kGreen, {4.6f, 0, -12.6f}, {0, 0, 0}, 1, 0},
        // The dentist, the playroom and the ultrasound.
        {"DentistPlant", "Dentist", &kPlant, kMint, {-8, 0, 19.3f}, {0, 0, 0}, 1, 0},
        {"DentistCabinet", "Dentist", &kMedicineCabinet, kMint, {-14.6f, 0, 19.4f}, {0, 0, 0}, 1, 0},
        {"DentistSink", "Dentist", &kSink, kMint, {-10.2f, 0, 19.4f}, {0, 0, 0}, 1, 0},
        {"UltrasoundPlant", "Ultrasound", &kPlant, kSky, {29.3f, 0, -5.2f}, {0, 0, 1.4f}, 3, kFacingWest},
        {"UltrasoundCabinet", "Ultrasound", &kMedicineCabinet, kSky, {19, 0, -5.4f}, {2.5f, 0, 0}, 2, kFacingNorth},
        {"UltrasoundCooler", "Ultrasound", &kWaterCooler, kSky, {24, 0, -5.4f}, {0, 0, 0}, 1, kFacingNorth},
        // The birth ward and the cafeteria.
        {"BirthPlant", "Birth", &kPlant, kLavender, {29.3f, 0, 12.5f}, {0, 0, 0}, 1, kFacingWest},
        {"CafeteriaPlant", "Cafeteria", &kPlant, kOrange, {-23.3f, 0, 21}, {0, 0, 1.4f}, 3, kFacingEast},
        {"CafeteriaSofa", "Cafeteria", &kSofa, kOrange, {6.3f, 0, 25}, {0, 0, 4}, 2, kFacingWest},
        {"CafeteriaBalloons", "Cafeteria", &kBalloons, kOrange, {3, 0, 20.8f}, {1.4f, 0, 0}, 2, kFacingNorth},
        {"CafeteriaPalm", "Cafeteria", &kPalm, kOrange, {2, 0, 33.3f}, {2.5f, 0, 0}, 2, 0},
        {"CafeteriaVending", "Cafeteria", &kVendingMachine, kOrange, {-6, 0, 33.3f}, {0, 0, 0}, 1, 0},
        {"CafeteriaCooler", "Cafeteria", &kWaterCooler, kOrange, {-3.5f, 0, 33.4f}, {0, 0, 0}, 1, 0},
        {"CafeteriaBalloonsWest", "Cafeteria", &kBalloons, kOrange, {-23.3f, 0, 26}, {0, 0, 1.4f}, 3, kFacingEast},
        {"CafeteriaPlantEast", "Cafeteria", &kPlant, kOrange, {6.3f, 0, 33.3f}, {0, 0, 0}, 1, 0},
        {"CafeteriaPlanter", "Cafeteria", &kPlanter, kOrange, {-20, 0, 20.6f}, {4, 0, 0}, 2, kFacingNorth},
        {"CafeteriaAquarium", "Cafeteria", &kAquarium, kOrange, {-0.5f, 0, 20.6f}, {0, 0, 0}, 1, kFacingNorth},
    };
    // Runs can interleave when they share a stride. Along the far edge, benches start at x -21.5,
    // lamps at -19.4 and flower beds at -17.2, all repeating by 8.7, which gives bench, lamp, bed
    // six times over. The sixth bed ends up at -17.2 + 5 * 8.7 = 26.3, just short of the corner
    // tree at 29. Changing one stride alone would push its pieces into the others.
    PlaceFurnishingRuns(floor, runs);
}

/// On this floor the juice is pressed from what the floor stocks as coffee beans: it looks like a basket of fruit.
void ShowBeansAsFruit(Floor& floor) {
    // Get expects to find the pooler on the floor already, and this function is called right after
    // AddProductionManagers.
    auto& pool = floor.Get<MedicinePooler>();
    // Swaps the builder for this one kind and leaves the other entries of the pooler alone. The
    // item keeps its CoffeBeansIngridiant type, so the juice line still recognises it as its
    // ingredient; what changes is the model it's built with. Items built before the swap would
    // keep their old look, hence the call comes before any line is placed. The lambda captures
    // nothing, so it may outlive this function.
    pool.m_Medicine[CoffeBeansIngridiant] = [](GameObject& root) {
        BuildItem(root, CoffeBeansIngridiant, FruitBasketModel());
    };
}

/// The children come up with their parents in the elevator and wait with them on each room's bench; the ward's
/// corner sends them on to its car chairs and beds, the dentist's chairs and the play mats serve them where they sit.
void PlaceRooms(Floor& floor) {
    // The registries, the two patient pools and the exit have no row in the step table, so no
    // purchase brings them. They're placed ahead of the rooms, beds and doctors that deal with
    // patients. Adults and children have a pool each, and this floor uses both: children in the
    // first three rooms, and grown patients in the ultrasound and the birth ward.
    floor.Place("PatientRegistries", "", {0, 0, -9}, 0, PatientRegistries());
    floor.Place("PatientPool", "", {0, 0, -9}, 0, PatientPool());
    floor.Place("ChildPatientPool", "", {0, 0, -9}, 0, ChildPatientPool());
    floor.Place("HospitalExit", "", {2.4f, 0, -10.2f}, 0, HospitalExit());

    // Each of the children's rooms is a pair placed at one point: the ChildRoom, whose kind picks
    // how children are served, and the seats where families wait. Move the two together. Neither
    // is sold in the step table; what is bought are the chairs, beds and mats that do the serving.
    floor.Place("ChildrenRoom", "Children", {-19.5f, 0, 3.8f}, 0, ChildRoom(ChildRoomKind::Diagnosis));
    floor.Place("ChildrenSeats", "Children", {-19.5f, 0, 3.8f}, 0, FamilyWaitingSeats());
    // The id matters beyond this line: ChildDoctor below is told to work at "ChildDiagnosis". The
    // corner isn't for sale, so it's there before that doctor can be hired.
    floor.Place("ChildDiagnosis", "Children", {-15.3f, 0, 3.6f}, 0, ChildDiagnosisCorner());
    // The four treatment places are unlocked singly and not in the order listed: ChildChair1 as a
    // crate, ChildChair2 at 30, ChildBed1 at 90 and ChildBed2 at 130. The corner therefore starts
    // out with a single chair to send children to.
    floor.Place("ChildChair1", "Children", {-18.9f, 0, -0.6f}, 0, ChildChair());
    floor.Place("ChildChair2", "Children", {-14.9f, 0, -0.6f}, 0, ChildChair());
    floor.Place("ChildBed1", "Children", {-10.5f, 0, -0.6f}, 0, ChildBed());
    floor.Place("ChildBed2", "Children", {-10.5f, 0, 3.6f}, 0, ChildBed());
    // The two strings are fixture ids: the place the doctor works at and the source it takes its
    // product from. Both have to match what was placed, here the corner above and the dispenser
    // from PlaceShelves. The doctor itself is filed under "Lobby" and waits there, although its
    // work is in the children's ward.
    floor.Place(
        "ChildDoctor", "Lobby", {-5.8f, 0, 0.5f}, 0,
        ChildRoomDoctor("ChildDiagnosis", "Thermometers", Role::Paediatrician, L::UnlockChildDoctorWorkerLabel));

    // Same pairing of room and seats as in the children's ward, with the Dentist kind. This room
    // has no diagnosis corner, as its two chairs treat the children directly.
    floor.Place("DentistRoom", "Dentist", {-15, 0, 13.5f}, 0, ChildRoom(ChildRoomKind::Dentist));
    floor.Place("DentistSeats", "Dentist", {-15, 0, 13.5f}, 0, FamilyWaitingSeats());
    // The first chair comes as a crate early in the second stage, and the other is sold for 275
    // just before the doctor at 278. The doctor is given the department name and not a chair id,
    // which is what lets one hire cover both chairs.
    floor.Place("DentistChair1", "Dentist", {-19, 0, 14.5f}, 0, DentistChair());
    floor.Place("DentistChair2", "Dentist", {-10.5f, 0, 14.5f}, 0, DentistChair());
    // The dentist goes between the two chairs, treating whichever child has been handed its paste and brush.
    floor.Place(
        "DentistDoctor", "Dentist", {-12.4f, 0, 17.2f}, 0,
        SurgeryDoctor("Dentist", Role::Dentist, L::UnlockChildDoctorWorkerLabel, UpgradeScopeType::DENTIST_DOCTOR));

    // The Therapy kind, served at two mats. Unlike the dentist, each mat has a doctor of its own,
    // so hiring one leaves the other mat to the player until the second is bought.
    floor.Place("PlayroomRoom", "Playroom", {-4.5f, 0, 13.5f}, 0, ChildRoom(ChildRoomKind::Therapy));
    floor.Place("PlayroomSeats", "Playroom", {-4.5f, 0, 13.5f}, 0, FamilyWaitingSeats());
    // A mat is built for a single product: this one takes letter cubes and the next takes teddy
    // bears. The product has to agree with the machine named in the matching doctor below,
    // otherwise the doctor would fetch something that its mat doesn't use.
    floor.Place("PlayMatCubes", "Playroom", {-0.5f, 0, 13.8f}, 0, ChildTherapyPlace(LetterCube));
    floor.Place("PlayMatBears", "Playroom", {3.8f, 0, 13.8f}, 0, ChildTherapyPlace(TeddyBear));
    // This doctor takes its cubes from "LetterCubeMachine" and not from the shelf, so it doesn't
    // depend on the storage worker having stocked anything. BearsDoctor does the same with
    // "TeddyBearMachine".
    floor.Place(
        "CubesDoctor", "Playroom", {-6, 0, 16.8f}, 0,
        ChildRoomDoctor("PlayMatCubes", "LetterCubeMachine", Role::PlayTherapist, L::UnlockChildTherapyDoctorLabel));
    floor.Place(
        "BearsDoctor", "Playroom", {6.2f, 0, 10.5f}, 0,
        ChildRoomDoctor("PlayMatBears", "TeddyBearMachine", Role::PlayTherapist, L::UnlockChildTherapyDoctorLabel));

    // The ultrasound: its patients wait by the door for a couch, and take their vitamins in the chairs behind.
    floor.Place("UltrasoundQueue", "Ultrasound", {10, 0, 3}, 0, BedRoomQueue(BedRoomKind::UltraSound));
    // The x of a couch also settles its id: 14.5 is under 15 and gives "UltrasoundBed1", while
    // 20.5 gives "UltrasoundBed2". A third position added here would reuse one of those two ids,
    // so the choice below has to grow with the list.
    for (const float x : {14.5f, 20.5f}) {
        // The last argument isn't a fixture id but the department under which the treatment chairs
        // are placed further down. It's how a couch knows where to send its patient next, so it
        // has to stay equal to the string used there.
        floor.Place(x < 15 ? "UltrasoundBed1" : "UltrasoundBed2", "Ultrasound", {x, 0, 1.5f}, 0,
                    RoomBed(BedRoomKind::UltraSound, "UltrasoundChairs"));
    }
    // Tied to one couch by id, so two couches need two doctors. Each stands 1.25 east of its couch
    // and 0.35 south: 14.5 + 1.25 = 15.75 here, and 20.5 + 1.25 = 21.75 for the second. If a couch
    // moves, its doctor's position has to be moved by hand.
    floor.Place("UltrasoundDoctor", "Ultrasound", {15.75f, 0, 1.15f}, kFacingEast,
                StationDoctor("UltrasoundBed1", Role::Sonographer, L::UnlockTherapyDoctorLabel));
    floor.Place("UltrasoundDoctor2", "Ultrasound", {21.75f, 0, 1.15f}, kFacingEast,
                StationDoctor("UltrasoundBed2", Role::Sonographer, L::UnlockTherapyDoctorLabel));
    // Three chairs in a row at x 17.5, 21.1 and 24.7. The ids count from 1 to agree with the step
    // table, where "UltrasoundChair1" comes as a crate beside the first couch, so that an examined
    // patient has somewhere to go.
    for (int chair = 0; chair < 3; ++chair) {
        // Filed under "UltrasoundChairs", a department apart from "Ultrasound", because that's the
        // name the couches were given. Under the room's own name the couches wouldn't find them.
        floor.Place("UltrasoundChair" + std::to_string(chair + 1), "UltrasoundChairs",
                    {17.5f + 3.6f * static_cast<float>(chair), 0, -2}, 0, TreatmentChair());
    }

    // The birth ward: the mothers come up on stretchers to the delivery beds along the north, their newborns are fed
    // in the cribs in the middle, and they recover by the door until their swaddled babies are brought to them.
    floor.Place("BirthWard", "Birth", {18, 0, 22.8f}, 0, BirthWardManagers());
    // The first delivery bed is the one fixture whose step waits for three others: "BlanketShelf",
    // "Crib1" and "MotherBed1". A birth draws on all three, so a bed that opened sooner could
    // start one that has nowhere to end.
    floor.Place("BirthBed1", "Birth", {14, 0, 26}, 0, BirthBed());
    floor.Place("BirthBed2", "Birth", {21, 0, 26}, 0, BirthBed());
    // Cribs at x 13, 17 and 21, under a department of their own. That separates them from the
    // delivery beds for the crews: the "Cribs" workers look after milk and diapers, the "Birth"
    // ones after blankets.
    for (int crib = 0; crib < 3; ++crib) {
        floor.Place("Crib" + std::to_string(crib + 1), "Cribs", {13 + 4 * static_cast<float>(crib), 0, 19.5f}, 0,
                    Crib());
    }
    // Recovery beds belong to "Mothers", the department of the crystal pills, which is what the
    // mothers are given here. The first comes as a crate before any birth can start, and the
    // second is sold for 748, right after the second delivery bed at 745, so the two kinds grow
    // together.
    floor.Place("MotherBed1", "Mothers", {13.5f, 0, 13.5f}, 0, MotherBed());
    floor.Place("MotherBed2", "Mothers", {19, 0, 13.5f}, 0, MotherBed());
    // One nurse covers the three departments of the ward, so this list has to name each of them. A
    // department split off later would go unattended until it was added here.
    floor.Place("Midwife", "Birth", {24.5f, 0, 17}, 0, BirthNurse({"Birth", "Cribs", "Mothers"}));
    // The obstetrician delivers at whichever bed's mother has been handed her blanket.
    floor.Place("Obstetrician", "Birth", {17.75f, 0, 22.6f}, kFacingNorth,
                SurgeryDoctor("Birth", Role::Obstetrician, L::UnlockOperationDoctorWorkerLabel));

    // The cafeteria's tables either side of the way in from the playroom, and its waitress by the counters.
    constexpr Vec2 kTables[] = {{-19.5f, 25}, {-15.5f, 25}, {-4.5f, 25}, {-0.5f, 25},
                                {-19.5f, 29}, {-15.5f, 29}, {-4.5f, 29}, {-0.5f, 29}};
    // Ids follow the order of the array, counting from 1: index 4, at x -19.5 and z 29, becomes
    // "EateryTable5". Reordering the array therefore changes which table each purchase brings. The
    // size is taken from the array, so a ninth table needs just its position here and a step to
    // sell it. The gap between x -15.5 and -4.5 leaves the way in from the door at x -10 open.
    for (std::size_t table = 0; table < std::size(kTables); ++table) {
        floor.Place("EateryTable" + std::to_string(table + 1), "Cafeteria", OnFloor(kTables[table]), 0, EateryTable());
    }
    // Both waitresses wait at x -10, in that gap between the tables, at z 27 and 23.5. They're
    // built with the same arguments, so they share the whole cafeteria instead of having tables of
    // their own.
    floor.Place("Waitress", "Cafeteria", {-10, 0, 27}, 0, Waitress("Cafeteria", "Cafeteria"));
    floor.Place("Waitress2", "Cafeteria", {-10, 0, 23.5f}, 0, Waitress("Cafeteria", "Cafeteria"));
}

}  // namespace

// Called once per floor, as it adds managers and pools as well as fixtures. The order matters at
// the top: managers come first, then the fruit basket that replaces one of their builders, and
// then the lines that use it. Further down, machines and the dispenser are in place before the
// doctors that name them by id.
void PlaceFourthFloorFixtures(Floor& floor) {
    AddProductionManagers(floor);
    ShowBeansAsFruit(floor);
    // Works on the floor's root object and not through floor.Place, so the pool has no id and
    // can't appear as a step. It comes before the rooms, whose patients pay, and before the cash
    // bags.
    AddMoneyPool(floor.root());
    PlaceMedicineSteps(floor);
    PlaceKeyDoors(floor);
    // Places the ingredient stands and the machine of each row. The order of the rows has no
    // bearing on when they're unlocked, which is up to the step table: the juice line is near the
    // end of both, but KidPill2's row comes third while its steps follow a good two dozen others.
    for (const Line& line : Lines()) PlaceLine(floor, line);
    PlaceShelves(floor);
    PlaceStaff(floor);
    // Comes after the lines and shelves because the play doctors and the paediatrician refer to
    // fixtures placed there: "LetterCubeMachine", "TeddyBearMachine" and "Thermometers".
    PlaceRooms(floor);
    // Not in the step table, so it's there from the start and costs nothing.
    floor.Place("Trash", "Lobby", {6.2f, 0, 0.5f}, kFacingWest, Trash());
    PlaceFurnishings(floor);
    // Cash bags where the player walks most: across the lobby, in the playroom, on the playground.
    floor.Place("RewardBag1", "", {-2, 0, -1}, 0, RewardBag());
    // In the playroom, behind "SmilesDoor", so its step is placed in the second stage. The bag in
    // the lobby belongs to the first stage, and the one on the playground to the last.
    floor.Place("RewardBag2", "", {0, 0, 13}, 0, RewardBag());
    floor.Place("RewardBag3", "", {-9, 0, -9}, 0, RewardBag());

    // One worker-upgrade station for each level, for the workers its pads hire.
    static const UpgradeStationRow kStations[] = {
        {.id = "LocalUpgradeStation1",
         .department = "Lobby",
         .at = {-4.5f, 0, 4.4f},
         .level = 1,
         .workers = {"ChildrenLabWorker", "ChildrenStorageWorker"}},
        {.id = "LocalUpgradeStation2",
         .department = "Lobby",
         .at = {4.5f, 0, 4.4f},
         .level = 2,
         .workers = {"DentistLabWorker", "DentistStorageWorker", "DentistDoctor", "PlayroomLabWorker",
                     "PlayroomStorageWorker"}},
        {.id = "LocalUpgradeStation3",
         .department = "Ultrasound",
         .at = {28, 0, 0},
         .level = 3,
         .workers = {"UltrasoundLabWorker", "UltrasoundStorageWorker"}},
        {.id = "LocalUpgradeStation4",
         .department = "Birth",
         .at = {24, 0, 13},
         .level = 4,
         .workers = {"BirthLabWorker", "BirthStorageWorker", "Obstetrician", "CribsLabWorker", "CribsStorageWorker",
                     "MothersLabWorker", "MothersStorageWorker"}},
        {.id = "LocalUpgradeStation5",
         .department = "Cafeteria",
         .at = {-3, 0, 22},
         .level = 5,
         .workers = {"CafeteriaChef"}},
    };
    // A station's level is the number of the stage that sells its workers: the playroom's and the
    // dentist's are both sold in the second stage, so they share the level 2 station. The worker
    // strings are fixture ids, and a newly hired worker isn't upgraded here until its id is added
    // to a row. Several hires are left out on purpose of the list's contents alone: the midwife,
    // the waitresses and the doctors other than DentistDoctor and Obstetrician aren't named in any
    // row.
    PlaceLocalUpgradeStations(floor, kStations);
}

}  // namespace velmora::content

namespace velmora::content {

// Five stages of steps, of which the first four name the door they open. A row has either a price
// or one of the kinds Crate, Dirt and Fixture, not both. Sites are fixture ids, with the number
// added for pieces of a run. .after lists what must be done first: "LetterCubeBlanks" waits for
// "SmilesDoor", not for the dentist's last purchase, so the two rooms can progress side by side.
// Inserting a row shifts the pad ids behind it, and the tunable prices with them. Don't treat
// prices as sorted: 345 for BearsDoctor precedes 340.
const StepTable& FourthFloorSteps() {
    using enum StepKind;
    // Prices rise along the table; the pads' ids, and so the tunable price list, follow its order.
    static const StepTable table{
        // The children's ward: its first machine and shelf come free, and its first patients pay for the rest.
        {
            .steps =
                {
                    {.site = "Thermometers", .kind = Crate},
                    {.site = "PrescribeTermomiter", .kind = Fixture},
                    {.site = "KidPillSugar", .kind = Crate},
                    {.site = "KidPillSyrup", .kind = Dirt},
                    {.site = "KidPillMachine", .kind = Dirt},
                    {.site = "PrescribeKidPill", .kind = Fixture},
                    {.site = "ChildChair1", .kind = Crate},
                    {.site = "KidPillShelf", .kind = Crate},
                    {.site = "ChildChair2", .price = 30},
                    {.site = "LobbyBalloons1", .kind = Crate},
                    {.site = "LobbyBalloons2", .price = 40},
                    {.site = "LobbyBalloons3", .kind = Dirt},
                    {.site = "ChildrenLabWorker", .price = 60},
                    {.site = "LobbyPlant1", .price = 60},
                    {.site = "RewardBag1", .kind = Fixture},
                    {.site = "LobbyPlant2", .kind = Dirt},
                    {.site = "KidPillOrange", .kind = Crate},
                    {.site = "KidPill1Machine", .price = 80},
                    {.site = "PrescribeKidPill1", .kind = Fixture},
                    {.site = "KidPill1Shelf", .price = 90},
                    {.site = "ChildBed1", .price = 90},
                    {.site = "ChildDoctor", .price = 100},
                    {.site = "LobbyPlant3", .price = 90},
                    {.site = "ChildrenStorageWorker", .price = 100},
                    {.site = "KidPillApple", .kind = Dirt},
                    {.site = "KidPill2Machine", .price = 110},
                    {.site = "PrescribeKidPill2", .kind = Fixture},
                    {.site = "KidPill2Shelf", .price = 120},
                    {.site = "ChildBed2", .price = 130},
                    {.site = "LobbySofa", .price = 120},
                    {.site = "LobbySofa2", .price = 130},
                    {.site = "LobbyHorse", .price = 135},
                    {.site = "LobbyToyChest", .kind = Crate},
                    {.site = "ChildrenToyChest", .price = 140},
                    {.site = "PlaygroundSlide1", .price = 150},
                    {.site = "PlaygroundSlide2", .kind = Crate},
                    {.site = "PlaygroundSlide3", .price = 160},
                    {.site = "PlaygroundSeesaw1", .price = 170},
                    {.site = "PlaygroundSeesaw2", .kind = Dirt},
                    {.site = "PlaygroundSeesaw3", .price = 180},
                    {.site = "PlaygroundTree1", .price = 180},
                    {.site = "PlaygroundTree2", .kind = Crate},
                    {.site = "PlaygroundTree3", .price = 190},
                    {.site = "PlaygroundTree4", .price = 200},
                    {.site = "PlaygroundTree5", .kind = Dirt},
                    {.site = "PlaygroundTree6", .price = 210},
                    {.site = "PlaygroundBench", .price = 220},
                    {.site = "PlaygroundLamp1", .kind = Crate},
                    {.site = "PlaygroundLamp2", .price = 225},
                },
            .opens = "SmilesDoor",
        },
        // The dentist and the playroom.
        {
            .steps =
                {
                    {.site = "ToothPasteMint", .kind = Crate, .after = {"SmilesDoor"}},
                    {.site = "ToothPasteFluoride", .kind = Dirt},
                    {.site = "ToothPastaMachine", .price = 230},
                    {.site = "PrescribeToothPasta", .kind = Fixture},
                    {.site = "ToothPastaShelf", .price = 240},
                    {.site = "DentistChair1", .kind = Crate},
                    {.site = "DentistLabWorker", .price = 250},
                    {.site = "ToothBrushBristles", .kind = Crate},
                    {.site = "ToothBrushHandles", .kind = Dirt},
                    {.site = "ToothBrushMachine", .price = 260},
                    {.site = "PrescribeToothBrush", .kind = Fixture},
                    {.site = "ToothBrushShelf", .price = 270},
                    {.site = "DentistChair2", .price = 275},
                    {.site = "DentistDoctor", .price = 278},
                    {.site = "DentistStorageWorker", .price = 280},
                    {.site = "DentistPlant", .kind = Crate},
                    {.site = "DentistCabinet", .price = 282},
                    {.site = "DentistSink", .price = 286},
                    {.site = "LetterCubeBlanks", .kind = Crate, .after = {"SmilesDoor"}},
                    {.site = "LetterCubePaint", .kind = Dirt},
                    {.site = "LetterCubeMachine", .price = 290},
                    {.site = "PrescribeLetterCube", .kind = Fixture},
                    {.site = "LetterCubeShelf", .price = 300},
                    {.site = "PlayMatCubes", .kind = Crate},
                    {.site = "CubesDoctor", .price = 305},
                    {.site = "PlayroomLabWorker", .price = 310},
                    {.site = "TeddyFur", .kind = Crate},
                    {.site = "TeddyStuffing", .kind = Dirt},
                    {.site = "TeddyBearMachine", .price = 320},
                    {.site = "PrescribeTeddyBear", .kind = Fixture},
                    {.site = "TeddyBearShelf", .price = 330},
                    {.site = "PlayMatBears", .price = 335},
                    {.site = "BearsDoctor", .price = 345},
                    {.site = "PlayroomStorageWorker", .price = 340},
                    {.site = "RewardBag2", .kind = Fixture},
                    {.site = "PlaygroundSandpit1", .price = 360},
                    {.site = "PlaygroundSandpit2", .kind = Crate},
                    {.site = "PlaygroundSandpit3", .price = 370},
                    {.site = "PlaygroundLampEast1", .price = 375},
                    {.site = "PlaygroundLampEast2", .kind = Dirt},
                    {.site = "PlaygroundPalmWest1", .price = 385},
                    {.site = "PlaygroundPalmWest2", .kind = Crate},
                    {.site = "PlaygroundHorseWest", .price = 392},
                    {.site = "PlaygroundHouse", .price = 395},
                    {.site = "PlaygroundSlideEast", .price = 398},
                },
            .opens = "UltrasoundDoor",
        },
        // The ultrasound.
        {
            .steps =
                {
                    {.site = "VitaminCarrots", .kind = Crate, .after = {"UltrasoundDoor"}},
                    {.site = "VitaminOil", .kind = Dirt},
                    {.site = "VitaminAMachine", .price = 400},
                    {.site = "PrescribeVitaminA", .kind = Fixture},
                    {.site = "UltrasoundBed1", .kind = Crate},
                    {.site = "UltrasoundChair1", .kind = Crate},
                    {.site = "VitaminAShelf", .price = 410},
                    {.site = "UltrasoundChair2", .price = 415},
                    {.site = "UltrasoundLabWorker", .price = 420},
                    {.site = "VitaminPeas", .kind = Crate},
                    {.site = "VitaminBMachine", .price = 430},
                    {.site = "PrescribeVitaminB", .kind = Fixture},
                    {.site = "VitaminBShelf", .price = 440},
                    {.site = "UltrasoundBed2", .price = 445},
                    {.site = "VitaminOranges", .kind = Dirt},
                    {.site = "VitaminCMachine", .price = 450},
                    {.site = "PrescribeVitaminC", .kind = Fixture},
                    {.site = "VitaminCShelf", .price = 460},
                    {.site = "UltrasoundDoctor", .price = 465},
                    {.site = "UltrasoundChair3", .price = 468},
                    {.site = "UltrasoundDoctor2", .price = 472},
                    {.site = "UltrasoundStorageWorker", .price = 470},
                    {.site = "UltrasoundPlant1", .kind = Crate},
                    {.site = "UltrasoundPlant2", .price = 480},
                    {.site = "UltrasoundPlant3", .kind = Dirt},
                    {.site = "UltrasoundCabinet1", .price = 485},
                    {.site = "UltrasoundCabinet2", .kind = Crate},
                    {.site = "UltrasoundCooler", .price = 488},
                    {.site = "PlaygroundHorse1", .price = 490},
                    {.site = "PlaygroundHorse2", .kind = Crate},
                    {.site = "PlaygroundHorse3", .price = 500},
                    {.site = "PlaygroundHorse4", .price = 510},
                    {.site = "PlaygroundTreeEast1", .price = 520},
                    {.site = "PlaygroundTreeEast2", .kind = Dirt},
                    {.site = "PlaygroundTreeEast3", .price = 530},
                    {.site = "PlaygroundTreeEast4", .price = 540},
                    {.site = "PlaygroundTreeEast5", .kind = Crate},
                    {.site = "PlaygroundTreeEast6", .price = 550},
                    {.site = "PlaygroundPalm1", .kind = Dirt},
                    {.site = "PlaygroundPalm2", .price = 555},
                    {.site = "PlaygroundPalm3", .price = 560},
                    {.site = "PlaygroundHorseEast", .price = 562},
                    {.site = "PlaygroundEdgeBench1", .price = 565},
                    {.site = "PlaygroundEdgeBench2", .price = 567},
                    {.site = "PlaygroundEdgeBed1", .price = 569},
                    {.site = "PlaygroundEdgeBed2", .price = 571},
                    {.site = "PlaygroundEdgeLamp1", .price = 573},
                    {.site = "PlaygroundEdgeLamp2", .price = 575},
                },
            .opens = "BirthDoor",
        },
        // The birth ward: blankets, the cribs' milk and diapers, and the mothers' pills.
        {
            .steps =
                {
                    {.site = "BlanketCloth", .kind = Crate, .after = {"BirthDoor"}},
                    {.site = "BlanketThread", .kind = Dirt},
                    {.site = "BlanketMachine", .price = 570},
                    {.site = "PrescribeBlanket", .kind = Fixture},
                    {.site = "BlanketShelf", .price = 580},
                    // A newborn is fed in a crib and its mother recovers on her pills: both stand before the first
                    // delivery bed, so that the first birth goes through.
                    {.site = "MilkPowder", .kind = Crate, .after = {"BirthDoor"}},
                    {.site = "MilkWater", .kind = Dirt},
                    {.site = "MilkBottleMachine", .price = 590},
                    {.site = "PrescribeMilkBottle", .kind = Fixture},
                    {.site = "MilkBottleShelf", .price = 600},
                    {.site = "Crib1", .kind = Crate},
                    {.site = "CrystalSalts", .kind = Crate, .after = {"BirthDoor"}},
                    {.site = "CrystalSolution", .kind = Dirt},
                    {.site = "CrystalPillMachine", .price = 610},
                    {.site = "PrescribeCrystalPill", .kind = Fixture},
                    {.site = "CrystalPillShelf", .price = 620},
                    {.site = "MotherBed1", .kind = Crate},
                    {.site = "BirthBed1", .kind = Crate, .after = {"BlanketShelf", "Crib1", "MotherBed1"}},
                    {.site = "BirthLabWorker", .price = 630},
                    {.site = "Midwife", .price = 640},
                    {.site = "Obstetrician", .price = 650},
                    {.site = "BlanketPinkDye", .kind = Crate},
                    {.site = "BlanketBMachine", .price = 660},
                    {.site = "PrescribeBlanketB", .kind = Fixture},
                    {.site = "BlanketBShelf", .price = 670},
                    {.site = "BlanketYellowDye", .kind = Dirt},
                    {.site = "BlanketCMachine", .price = 680},
                    {.site = "PrescribeBlanketC", .kind = Fixture},
                    {.site = "BlanketCShelf", .price = 690},
                    {.site = "BlanketMintDye", .kind = Crate},
                    {.site = "BlanketDMachine", .price = 700},
                    {.site = "PrescribeBlanketD", .kind = Fixture},
                    {.site = "BlanketDShelf", .price = 705},
                    {.site = "BirthStorageWorker", .price = 710},
                    {.site = "DiaperCotton", .kind = Crate},
                    {.site = "DiaperSheets", .kind = Dirt},
                    {.site = "DiaperMachine", .price = 715},
                    {.site = "PrescribeDiaper", .kind = Fixture},
                    {.site = "DiaperShelf", .price = 720},
                    {.site = "Crib2", .price = 725},
                    {.site = "CribsLabWorker", .price = 730},
                    {.site = "CribsStorageWorker", .price = 735},
                    {.site = "BirthBed2", .price = 745},
                    {.site = "MotherBed2", .price = 748},
                    {.site = "CrystalGems", .kind = Crate},
                    {.site = "CrystalPill2Machine", .price = 750},
                    {.site = "PrescribeCrystalPill2", .kind = Fixture},
                    {.site = "CrystalPill2Shelf", .price = 760},
                    {.site = "Crib3", .price = 765},
                    {.site = "MothersLabWorker", .price = 770},
                    {.site = "MothersStorageWorker", .price = 780},
                    {.site = "BirthPlant", .kind = Dirt},
                    {.site = "PlaygroundBalloons1", .price = 790},
                    {.site = "PlaygroundBalloons2", .kind = Crate},
                    {.site = "PlaygroundBalloons3", .price = 800},
                    {.site = "PlaygroundBush1", .kind = Crate},
                    {.site = "PlaygroundBush2", .price = 805},
                    {.site = "PlaygroundEdgeBench3", .price = 810},
                    {.site = "PlaygroundEdgeBench4", .price = 812},
                    {.site = "PlaygroundEdgeBed3", .price = 814},
                    {.site = "PlaygroundEdgeBed4", .price = 816},
                    {.site = "PlaygroundEdgeLamp3", .price = 818},
                    {.site = "PlaygroundEdgeLamp4", .price = 819},
                },
            .opens = "CafeteriaDoor",
        },
        // The cafeteria.
        {
            .steps =
                {
                    {.site = "JuiceFruit", .kind = Crate, .after = {"CafeteriaDoor"}},
                    {.site = "JuiceMachine", .price = 820},
                    {.site = "PrescribeJuiceCup", .kind = Fixture},
                    {.site = "EateryTable1", .kind = Crate},
                    {.site = "EateryTable2", .price = 830},
                    {.site = "CafeteriaChef", .price = 840},
                    {.site = "MealPatties", .kind = Crate},
                    {.site = "MealChicken", .kind = Dirt},
                    {.site = "MealMachine", .price = 860},
                    {.site = "PrescribeEateryBurger", .kind = Fixture},
                    {.site = "PrescribeEateryChicken", .kind = Fixture},
                    {.site = "EateryTable3", .price = 865},
                    {.site = "Waitress", .price = 870},
                    {.site = "EateryTable4", .price = 875},
                    {.site = "EateryTable5", .price = 878},
                    {.site = "EateryTable6", .price = 882},
                    {.site = "EateryTable7", .price = 886},
                    {.site = "EateryTable8", .price = 890},
                    {.site = "Waitress2", .price = 895},
                    {.site = "RewardBag3", .kind = Fixture},
                    {.site = "CafeteriaPlant1", .kind = Crate},
                    {.site = "CafeteriaPlant2", .price = 880},
                    {.site = "CafeteriaPlant3", .kind = Dirt},
                    {.site = "CafeteriaSofa1", .price = 900},
                    {.site = "CafeteriaSofa2", .price = 920},
                    {.site = "CafeteriaBalloons1", .kind = Crate},
                    {.site = "CafeteriaBalloons2", .price = 925},
                    {.site = "CafeteriaPalm1", .price = 930},
                    {.site = "CafeteriaPalm2", .kind = Dirt},
                    {.site = "CafeteriaVending", .price = 935},
                    {.site = "CafeteriaCooler", .price = 938},
                    {.site = "CafeteriaPlanter1", .price = 941},
                    {.site = "CafeteriaPlanter2", .price = 944},
                    {.site = "CafeteriaAquarium", .price = 947},
                    {.site = "CafeteriaBalloonsWest1", .price = 948},
                    {.site = "CafeteriaBalloonsWest2", .price = 949},
                    {.site = "CafeteriaBalloonsWest3", .price = 951},
                    {.site = "CafeteriaPlantEast", .price = 952},
                    {.site = "PlaygroundEdgeBench5", .price = 950},
                    {.site = "PlaygroundEdgeBench6", .price = 953},
                    {.site = "PlaygroundEdgeBed5", .price = 956},
                    {.site = "PlaygroundEdgeBed6", .price = 959},
                    {.site = "PlaygroundEdgeLamp5", .price = 962},
                    {.site = "PlaygroundEdgeLamp6", .kind = Crate},
                    {.site = "PlaygroundCornerTree", .price = 965},
                    {.site = "PlaygroundFountain", .kind = Crate},
                    {.site = "PlaygroundBed", .price = 940},
                },
        },
    };
    // Hands out the one shared table, built on first use and alive until the program ends.
    // FourthFloorUpgrades looks up its thresholds in this same table, so a step that moves takes
    // its cards along.
    return table;
}

namespace {

/// The delivery beds' doctor makes a surgeon's rounds, and takes a surgeon's cards under a name of its own.
StaffCards Obstetricians(int minTaskToUnlock) {
    // Starts from the surgeon's full set, so the scope that the cards act on remains
    // SURGERY_DOCTOR and the threshold passes through unchanged. Just the three fields below are
    // replaced, which affects how the set is identified and shown, not what it upgrades.
    StaffCards cards = StaffCardsOf(UpgradeScopeType::SURGERY_DOCTOR, minTaskToUnlock);
    // Has to differ from the keys of the other card sets in the catalogue, because it's what tells
    // this set apart from a surgeon's.
    cards.key = "Obstetrician";
    cards.icon = "🤰";
    cards.who = "Obstetricians";
    return cards;
}

}  // namespace

// Builds the catalogue on the first call and returns the same one afterwards. It asks for the step
// table while doing so, which makes the order safe to rely on: the table is complete before the
// first threshold is read. FourthFloorSteps must not call back into this function, as the
// catalogue would still be under construction.
const UpgradesDatabase& FourthFloorUpgrades() {
    using Scope = UpgradeScopeType;
    // The lambda runs once, on the spot, which lets the catalogue be assembled from local arrays
    // and still be const.
    static const UpgradesDatabase catalogue = [] {
        // Each scope's cards come once the pad of its first worker, or of the machine that makes what it prices, is
        // bought.
        const StepTable& steps = FourthFloorSteps();
        // CardsAfter turns a site into the threshold at which a set of cards may appear, so the
        // names must be spelled as in the step table. Where a scope has several workers, the one
        // bought first counts: lab workers' cards come with "ChildrenLabWorker", though six more
        // rooms hire their own later, and the ultrasound's with "UltrasoundDoctor", which is sold
        // before "UltrasoundDoctor2".
        const StaffCards staff[] = {
            StaffCardsOf(Scope::LAB_WORKER, CardsAfter(steps, "ChildrenLabWorker")),
            StaffCardsOf(Scope::CHILD_DOCTOR, CardsAfter(steps, "ChildDoctor")),
            StaffCardsOf(Scope::STORAGE_WORKER, CardsAfter(steps, "ChildrenStorageWorker")),
            StaffCardsOf(Scope::DENTIST_DOCTOR, CardsAfter(steps, "DentistDoctor")),
            Obstetricians(CardsAfter(steps, "Obstetrician")),
            StaffCardsOf(Scope::DOCTOR, CardsAfter(steps, "UltrasoundDoctor")),
            StaffCardsOf(Scope::WAITRESS_WORKER, CardsAfter(steps, "Waitress")),
        };
        // The first medicine's card is there from the start, so that the first picks offer three different cards.
        constexpr int kFromTheStart = 0;
        // One card per product whose price can be raised. Apart from the first pill they wait for
        // the machine and not for the shelf, since the product can be made and asked for from then
        // on: VitaminB's card comes with "VitaminBMachine" at 430, ahead of its shelf at 440. Of
        // the products listed in PlaceMedicineSteps, the thermometer, the four blankets, the juice
        // and the two meals have no card here.
        const PriceCard prices[] = {
            PrescriptionCard(MedicineType::KidPill, "💊", "A children's pill", kFromTheStart),
            PrescriptionCard(MedicineType::KidPill1, "💊", "A children's syrup pill",
                             CardsAfter(steps, "KidPill1Machine")),
            PrescriptionCard(MedicineType::KidPill2, "💊", "A children's chewable",
                             CardsAfter(steps, "KidPill2Machine")),
            PrescriptionCard(MedicineType::ToothPasta, "🪥", "A toothpaste", CardsAfter(steps, "ToothPastaMachine")),
            PrescriptionCard(MedicineType::ToothBrush, "🪥", "A toothbrush", CardsAfter(steps, "ToothBrushMachine")),
            PrescriptionCard(MedicineType::LetterCube, "🧩", "A letter cube", CardsAfter(steps, "LetterCubeMachine")),
            PrescriptionCard(MedicineType::TeddyBear, "🧸", "A teddy bear", CardsAfter(steps, "TeddyBearMachine")),
            PrescriptionCard(MedicineType::VitaminA, "🍊", "Vitamin A", CardsAfter(steps, "VitaminAMachine")),
            PrescriptionCard(MedicineType::VitaminB, "🍋", "Vitamin B", CardsAfter(steps, "VitaminBMachine")),
            PrescriptionCard(MedicineType::VitaminC, "🍓", "Vitamin C", CardsAfter(steps, "VitaminCMachine")),
            PrescriptionCard(MedicineType::MilkBottle, "🍼", "A milk bottle", CardsAfter(steps, "MilkBottleMachine")),
            PrescriptionCard(MedicineType::Diaper, "👶", "A diaper", CardsAfter(steps, "DiaperMachine")),
            PrescriptionCard(MedicineType::CrystalPill, "💎", "A crystal pill", CardsAfter(steps, "CrystalPillMachine")),
            PrescriptionCard(MedicineType::CrystalPill2, "💎", "A second crystal pill",
                             CardsAfter(steps, "CrystalPill2Machine")),
        };
        // Joins both groups into the floor's catalogue. A new worker scope or product takes effect
        // by adding a row to one of the arrays above; nothing here depends on how many rows they
        // have or on their order by threshold.
        return FloorUpgrades(staff, prices);
    }();
    return catalogue;
}

}  // namespace velmora::content
