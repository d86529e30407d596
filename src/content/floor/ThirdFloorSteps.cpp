#include <string>
#include <vector>

#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/floor/ThirdFloor.h"
#include "content/kit/Palette.h"
#include "content/liveops/RewardBags.h"
#include "content/machines/Machines.h"
#include "content/machines/Supplies.h"
#include "content/progression/KeyRoom.h"
#include "content/progression/MedicineSteps.h"
#include "content/props/Props.h"
#include "content/staff/Staff.h"
#include "content/upgrades/LocalUpgrades.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;
using L = LabelEnum;

/// Against the north wall of a room, facing into it: a machine, and the dispenser of an ingredient.
constexpr float kMachineFromWall = 0.75f;
constexpr float kDispenserFromWall = 0.8f;
constexpr float kShelfFromWall = 1.0f;

/// The key that finishing a level hands out opens the room of the next; its barrier says at which player level.
constexpr int KeyLevel(int floorLevel) {
    return floorLevel + 1;
}

/// One medicine's production against a north wall: its dispensers, then its machine, west to east.
struct Line {
    std::string department;
    float north;
    float west;
    struct Source {
        std::string id;
        MedicineType kind;
        LabelEnum label;
    };
    std::vector<Source> sources;
    std::string machine;
    MedicineType product;
};

void PlaceLine(Floor& floor, const Line& line) {
    constexpr float kDispenserWidth = 1.6f;
    constexpr float kMachineHalf = 1.55f;
    float x = line.west;
    for (const Line::Source& source : line.sources) {
        floor.Place(source.id, line.department, {x, 0, line.north - kDispenserFromWall}, 0,
                    Dispenser(source.kind, source.label));
        x += kDispenserWidth;
    }
    floor.Place(line.machine, line.department, {x + kMachineHalf, 0, line.north - kMachineFromWall}, 0,
                Machine(line.product));
}

const std::vector<Line>& Lines() {
    static const std::vector<Line> lines{
        {"Therapy",
         8,
         -24.8f,
         {{"TherapyFlowers", TherapyIngridiant1, L::UnlockTherapyMedicineIngridiant1Label},
          {"TherapyWater", TherapyIngridiant2, L::UnlockTherapyMedicineIngridiant2Label}},
         "TherapyMachine",
         TherapyMedicine},
        {"Music",
         22,
         -24.8f,
         {{"VinylPellets", VinylIngridiant1, L::UnlockVinylIngridiant1Label},
          {"VinylLabels", VinylIngridiant2, L::UnlockVinylIngridiant2Label}},
         "VinylMachine",
         Vinyl},
        {"Music", 22, -17.6f, {}, "VinylBlueMachine", VinylBlue},
        {"Music", 22, -13.8f, {}, "VinylOrangeMachine", VinylOrange},
        {"Art",
         34,
         -6.8f,
         {{"PaintLogs", PaintSetIngridiant1, L::UnlockPaintSetIngridiant1Label},
          {"PaintTubes", PaintSetIngridiant2, L::UnlockPaintSetIngridiant2Label}},
         "PaintSetMachine",
         PaintSet},
        {"Art",
         34,
         1.2f,
         {{"CanvasSlats", PaintCanvasIngridiant1, L::UnlockPaintCanvasIngridiant1Label},
          {"CanvasCloth", PaintCanvasIngridiant2, L::UnlockPaintCanvasIngridiant2Label}},
         "PaintCanvasMachine",
         PaintCanvas},
        {"Scan",
         8,
         9.2f,
         {{"PaperReams", PrescriptionIngridiant1, L::UnlockPrescriptionIngridiant1Label},
          {"InkPots", PrescriptionIngrdiant2, L::UnlockPrescriptionIngridiant2Label}},
         "PrescriptionMachine",
         Prescription},
        {"Scan",
         8,
         17.2f,
         {{"BlueInk", PrescriptionBlueIngridiant, L::UnlockPrescriptionBlueIngridiantLabel}},
         "PrescriptionBlueMachine",
         PrescriptionBlue},
        {"Sleep",
         22,
         9.2f,
         {{"SleepHerbs", SleepingPillIngridiant1, L::UnlockSleepingPillIngridiant1Label},
          {"SleepMilk", SleepingPillIngridiant2, L::UnlockSleepingPillIngridiant2Label}},
         "SleepingPillMachine",
         SleepingPill},
        {"Sleep",
         22,
         17.2f,
         {{"MintJars", SleepingGreenPillIngridiant, L::UnlockSleepingGreenIngridiantLabel}},
         "SleepingGreenMachine",
         SleepingGreenPill},
        {"Cafe",
         22,
         -6.8f,
         {{"CoffeeBeans", CoffeBeansIngridiant, L::UnlockCoffeIngridiantLabel}},
         "CoffeeMachine",
         CofeCup},
    };
    return lines;
}

/// The third lines of the scan and of sleep, and the coffee shop's fryer, stand against east walls, facing west.
void PlaceEastLines(Floor& floor) {
    constexpr float kEast = 26;
    floor.Place("PurpleInk", "Scan", {kEast - kDispenserFromWall, 0, 4.5f}, kFacingWest,
                Dispenser(PrescriptionPurpleIngridiant, L::UnlockPrescriptionPurpleIngridiantLabel));
    floor.Place("PrescriptionPurpleMachine", "Scan", {kEast - kMachineFromWall, 0, 1}, kFacingWest,
                Machine(PrescriptionPurple));
    floor.Place("HoneyJars", "Sleep", {kEast - kDispenserFromWall, 0, 18.5f}, kFacingWest,
                Dispenser(SleepingYellowPillIngridiant, L::UnlockSleepingYellowPillIngridiantLabel));
    floor.Place("SleepingYellowMachine", "Sleep", {kEast - kMachineFromWall, 0, 15}, kFacingWest,
                Machine(SleepingYellowPill));
    // The fryer stands against the coffee shop's east wall, above the door to sleep; its dough and berries by the
    // art room's door.
    constexpr float kCafeEast = 8;
    floor.Place("DonutDough", "Cafe", {2.6f, 0, 22 - kDispenserFromWall}, 0,
                Dispenser(DonutChocolateIngridiant, L::UnlockDonutChocolateIngridiantLabel));
    floor.Place("DonutBerries", "Cafe", {4.2f, 0, 22 - kDispenserFromWall}, 0,
                Dispenser(DonutStrawberryIngridiant, L::UnlockDonutStrawberryIngridiantLabel));
    floor.Place("DonutMachine", "Cafe", {kCafeEast - kMachineFromWall, 0, 19.3f}, kFacingWest, Machine(DonutChocolate));
}

struct ShelfRow {
    std::string id;
    std::string department;
    MedicineType kind;
    LabelEnum label;
    Vec3 at;
    float yaw;
};

void PlaceShelves(Floor& floor) {
    const ShelfRow rows[] = {
        {"TherapyShelf",
         "Therapy",
         TherapyMedicine,
         L::UnlockTherapyMedicineStackLabel,
         {-16, 0, 8 - kShelfFromWall},
         0},
        {"TherapyShelf2",
         "Therapy",
         TherapyMedicine,
         L::UnlockTherapyMedicineStackLabel,
         {-13.8f, 0, 8 - kShelfFromWall},
         0},
        {"VinylBlueShelf",
         "Music",
         VinylBlue,
         L::UnlockVinylBlueStackLabel,
         {-26 + kShelfFromWall, 0, 16.5f},
         kFacingEast},
        {"VinylOrangeShelf",
         "Music",
         VinylOrange,
         L::UnlockVinylOrangeStackLabel,
         {-26 + kShelfFromWall, 0, 13.8f},
         kFacingEast},
        {"PaintSetShelf", "Art", PaintSet, L::UnlockPaintSetStackLabel, {-8 + kShelfFromWall, 0, 28}, kFacingEast},
        {"PaintCanvasShelf",
         "Art",
         PaintCanvas,
         L::UnlockPaintCanvasStackLabel,
         {8 - kShelfFromWall, 0, 28},
         kFacingWest},
        {"PrescriptionShelf",
         "Scan",
         Prescription,
         L::UnlockPrescriptionStackLabel,
         {11, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"PrescriptionBlueShelf",
         "Scan",
         PrescriptionBlue,
         L::UnlockPrescriptionBlueStackLabel,
         {13.5f, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"PrescriptionPurpleShelf",
         "Scan",
         PrescriptionPurple,
         L::UnlockPrescriptionPurpleStackLabel,
         {16, 0, -6 + kShelfFromWall},
         kFacingNorth},
        {"SleepingPillShelf",
         "Sleep",
         SleepingPill,
         L::UnlockSleepingPillStackLabel,
         {11, 0, 8 + kShelfFromWall},
         kFacingNorth},
        {"SleepingGreenShelf",
         "Sleep",
         SleepingGreenPill,
         L::UnlockSleepingPillGreenStackLabel,
         {13.5f, 0, 8 + kShelfFromWall},
         kFacingNorth},
        {"SleepingYellowShelf",
         "Sleep",
         SleepingYellowPill,
         L::UnlockSleepingPillYellowStackLabel,
         {16, 0, 8 + kShelfFromWall},
         kFacingNorth},
    };
    for (const ShelfRow& row : rows) floor.Place(row.id, row.department, row.at, row.yaw, Shelf(row.kind, row.label));
}

/// Each room's lab worker feeds its machines, and its storage worker stocks its shelves from their trays.
void PlaceStaff(Floor& floor) {
    struct Crew {
        std::string room;
        Vec3 lab;
        Vec3 storage;
    };
    const Crew crews[] = {
        {"Therapy", {-22, 0, 4.5f}, {-15, 0, 4.5f}},
        {"Music", {-21, 0, 18.5f}, {-22, 0, 15.5f}},
        {"Art", {-3, 0, 30}, {3, 0, 30}},
        {"Scan", {12, 0, 4}, {14, 0, -2}},
        {"Sleep", {12, 0, 18.5f}, {14, 0, 12}},
    };
    const Vec3 kAsksAt{0, 0, -1.5f};
    for (const Crew& crew : crews) {
        floor.Place(crew.room + "LabWorker", crew.room, crew.lab, 0, LabWorker(crew.room));
        floor.Place(crew.room + "StorageWorker", crew.room, crew.storage, 0,
                    StorageWorker(crew.room, {crew.room}, kAsksAt));
    }
    // The coffee shop's chef keeps its machine in beans.
    floor.Place("CoffeeChef", "Cafe", {-5, 0, 18.5f}, 0, LabWorker("Cafe"));
}

/// The doors of the rooms that open one after another; each barrier faces the room it is entered from.
void PlaceKeyDoors(Floor& floor) {
    floor.Place("MusicDoor", "Music", {-8, 0, 15}, kFacingEast, KeyDoor(KeyLevel(1)));
    floor.Place("ArtDoor", "Art", {0, 0, 22}, 0, KeyDoor(KeyLevel(2)));
    floor.Place("ScanDoor", "Scan", {8, 0, 1}, kFacingWest, KeyDoor(KeyLevel(3)));
    floor.Place("SleepDoor", "Sleep", {8, 0, 15}, kFacingWest, KeyDoor(KeyLevel(4)));
}

void PlaceMedicineSteps(Floor& floor) {
    const std::pair<MedicineType, std::string> introduced[] = {
        {TherapyMedicine, "TherapyMedicine"},
        {Vinyl, "Vinyl"},
        {VinylBlue, "VinylBlue"},
        {VinylOrange, "VinylOrange"},
        {PaintSet, "PaintSet"},
        {PaintCanvas, "PaintCanvas"},
        {Prescription, "Prescription"},
        {PrescriptionBlue, "PrescriptionBlue"},
        {PrescriptionPurple, "PrescriptionPurple"},
        {SleepingPill, "SleepingPill"},
        {SleepingGreenPill, "SleepingGreenPill"},
        {SleepingYellowPill, "SleepingYellowPill"},
        {CofeCup, "CofeCup"},
        {DonutChocolate, "DonutChocolate"},
        {DonutStrawberry, "DonutStrawberry"},
    };
    for (const auto& [kind, name] : introduced) floor.Place("Introduce" + name, "", {}, 0, Introduce(kind));
}

/// A line of one piece of furniture, each a step of its own: `name` alone, or numbered from 1.
struct FurnishingRun {
    std::string name;
    std::string department;
    const Prop* prop;
    Color color;
    Vec3 from;
    Vec3 step;
    int count;
    float yaw;
};

/// What the rooms and the terrace gain as the floor grows.
void PlaceFurnishings(Floor& floor) {
    using namespace props;
    const FurnishingRun runs[] = {
        {"LobbyPlant", "Lobby", &kPlant, kLavender, {-7.2f, 0, 7.3f}, {1.4f, 0, 0}, 3, 0},
        {"LobbyPalm", "Lobby", &kPalm, kLavender, {3.6f, 0, 7.3f}, {1.4f, 0, 0}, 3, 0},
        {"LobbySofa", "Lobby", &kSofa, kLavender, {-7.4f, 0, -3}, {0, 0, 0}, 1, kFacingEast},
        {"TerracePlanterWest", "Terrace", &kPlanter, kGreen, {-24, 0, -15.4f}, {2.6f, 0, 0}, 8, kFacingNorth},
        {"TerraceBenchWest", "Terrace", &kParkBench, kGreen, {-24, 0, -6.6f}, {2.6f, 0, 0}, 7, 0},
        {"TerracePalmWest", "Terrace", &kPalm, kGreen, {-25.4f, 0, -13}, {0, 0, 1.8f}, 3, kFacingEast},
        {"TerraceTreeWest", "Terrace", &kTree, kGreen, {-22, 0, -11.2f}, {2.6f, 0, 0}, 7, kFacingNorth},
        {"TherapyPlant", "Therapy", &kPlant, kMint, {-25.4f, 0, -5.2f}, {0, 0, 1.4f}, 3, kFacingEast},
        {"MusicPlant", "Music", &kPlant, kSky, {-25.4f, 0, 9}, {0, 0, 1.4f}, 2, kFacingEast},
        {"CafePlant", "Cafe", &kPlant, kPeach, {-7.4f, 0, 9}, {1.4f, 0, 0}, 3, kFacingNorth},
        {"TerracePlanterEast", "Terrace", &kPlanter, kGreen, {3.2f, 0, -15.4f}, {2.6f, 0, 0}, 8, kFacingNorth},
        {"TerraceBenchEast", "Terrace", &kParkBench, kGreen, {3.8f, 0, -6.6f}, {2.6f, 0, 0}, 7, 0},
        {"ArtPlant", "Art", &kPlant, kOrange, {-7.4f, 0, 24.9f}, {0, 0, 5.7f}, 2, kFacingEast},
        {"ArtPalm", "Art", &kPalm, kOrange, {7.4f, 0, 24.9f}, {0, 0, 5.7f}, 2, kFacingWest},
        {"TerraceTreeEast", "Terrace", &kTree, kGreen, {6.4f, 0, -11.2f}, {2.6f, 0, 0}, 7, kFacingNorth},
        {"TerracePalmEast", "Terrace", &kPalm, kGreen, {25.4f, 0, -13}, {0, 0, 1.8f}, 3, kFacingWest},
        {"ScanPlant", "Scan", &kPlant, kBlue, {25.4f, 0, -5.2f}, {0, 0, 1.4f}, 3, kFacingWest},
        {"CafePalm", "Cafe", &kPalm, kPeach, {7.4f, 0, 9}, {-1.4f, 0, 0}, 3, kFacingNorth},
        {"TerraceBedWest", "Terrace", &kFlowerBed, kGreen, {-18.5f, 0, -13.2f}, {3, 0, 0}, 4, kFacingNorth},
        {"TerraceBedEast", "Terrace", &kFlowerBed, kGreen, {9.5f, 0, -13.2f}, {3, 0, 0}, 4, kFacingNorth},
        {"LobbyVending", "Lobby", &kVendingMachine, kLavender, {7.2f, 0, 5}, {0, 0, 0}, 1, kFacingWest},
        {"LobbyTable", "Lobby", &kCoffeeTable, kLavender, {-4.6f, 0, -3}, {0, 0, 0}, 1, kFacingEast},
        {"LobbyTable2", "Lobby", &kCoffeeTable, kLavender, {4.6f, 0, -3}, {0, 0, 0}, 1, kFacingWest},
        {"TherapyCabinet", "Therapy", &kCabinet, kMint, {-11.6f, 0, 7.3f}, {2, 0, 0}, 2, 0},
        {"MusicBookshelf", "Music", &kBookshelf, kSky, {-12.5f, 0, 8.6f}, {1.6f, 0, 0}, 2, kFacingNorth},
        {"ArtCabinetWest", "Art", &kCabinet, kOrange, {-6.3f, 0, 22.6f}, {1.6f, 0, 0}, 2, kFacingNorth},
        {"ArtCabinetEast", "Art", &kCabinet, kOrange, {4.7f, 0, 22.6f}, {1.6f, 0, 0}, 2, kFacingNorth},
        {"ScanCabinet", "Scan", &kMedicineCabinet, kBlue, {19, 0, -5.4f}, {2.5f, 0, 0}, 2, kFacingNorth},
        {"SleepCabinet", "Sleep", &kCabinet, kPurple, {19, 0, 8.6f}, {2.5f, 0, 0}, 2, kFacingNorth},
        {"TerraceLampWest", "Terrace", &kStreetLamp, kGreen, {-22.5f, 0, -13.2f}, {16, 0, 0}, 2, kFacingNorth},
        {"TerraceLampEast", "Terrace", &kStreetLamp, kGreen, {6.5f, 0, -13.2f}, {16, 0, 0}, 2, kFacingNorth},
        {"TerraceFountain", "Terrace", &kFountain, kGreen, {0, 0, -13.5f}, {0, 0, 0}, 1, kFacingNorth},
        {"CafeSofa", "Cafe", &kSofa, kPeach, {-7.4f, 0, 11.8f}, {0, 0, 0}, 1, kFacingEast},
        {"CafeSofa2", "Cafe", &kSofa, kPeach, {7.4f, 0, 11.8f}, {0, 0, 0}, 1, kFacingWest},
    };
    for (const FurnishingRun& run : runs) {
        for (int piece = 0; piece < run.count; ++piece) {
            const std::string id = run.count == 1 ? run.name : run.name + std::to_string(piece + 1);
            floor.Place(id, run.department, run.from + run.step * static_cast<float>(piece), run.yaw,
                        Furnishing(*run.prop, run.color));
        }
    }
}

}  // namespace

void PlaceThirdFloorFixtures(Floor& floor) {
    AddProductionManagers(floor);
    PlaceMedicineSteps(floor);
    PlaceKeyDoors(floor);
    for (const Line& line : Lines()) PlaceLine(floor, line);
    PlaceEastLines(floor);
    PlaceShelves(floor);
    PlaceStaff(floor);
    floor.Place("Trash", "Lobby", {7.2f, 0, 3.5f}, kFacingWest, Trash());
    PlaceFurnishings(floor);
    // Cash bags where the player walks most: across the lobby, into the coffee shop, on the terrace.
    floor.Place("RewardBag1", "", {-2, 0, -1}, 0, RewardBag());
    floor.Place("RewardBag2", "", {0, 0, 18}, 0, RewardBag());
    floor.Place("RewardBag3", "", {-9, 0, -9}, 0, RewardBag());

    // One worker-upgrade station for each level, for the workers its pads hire.
    static const UpgradeStationRow kStations[] = {
        {.id = "LocalUpgradeStation1",
         .department = "Lobby",
         .at = {-4.5f, 0, 2.5f},
         .level = 1,
         .workers = {"TherapyLabWorker", "TherapyStorageWorker"}},
        {.id = "LocalUpgradeStation2",
         .department = "Lobby",
         .at = {4.5f, 0, 2.5f},
         .level = 2,
         .workers = {"MusicLabWorker", "MusicStorageWorker"}},
        {.id = "LocalUpgradeStation3",
         .department = "Art",
         .at = {0, 0, 26.5f},
         .level = 3,
         .workers = {"ArtLabWorker", "ArtStorageWorker"}},
        {.id = "LocalUpgradeStation4",
         .department = "Cafe",
         .at = {4.5f, 0, 15},
         .level = 4,
         .workers = {"ScanLabWorker", "ScanStorageWorker"}},
        {.id = "LocalUpgradeStation5",
         .department = "Cafe",
         .at = {-4.5f, 0, 15},
         .level = 5,
         .workers = {"SleepLabWorker", "SleepStorageWorker", "CoffeeChef"}},
    };
    PlaceLocalUpgradeStations(floor, kStations);
}

const StepTable& ThirdFloorSteps() {
    // Prices rise along the table; the pads' ids, and so the tunable price list, follow its order.
    static const StepTable table{
        // Therapy, in the lobby and out on the west of the terrace.
        {
            .steps =
                {
                    {.site = "TherapyFlowers", .kind = StepKind::Crate},
                    {.site = "TherapyWater", .kind = StepKind::Dirt},
                    {.site = "LobbyPlant1", .kind = StepKind::Crate},
                    {.site = "LobbyPlant2", .kind = StepKind::Dirt},
                    {.site = "LobbyPlant3", .kind = StepKind::Crate},
                    {.site = "TherapyMachine", .price = 500},
                    {.site = "IntroduceTherapyMedicine", .kind = StepKind::Fixture},
                    {.site = "TherapyShelf", .price = 500},
                    {.site = "LobbyPalm1", .price = 525},
                    {.site = "TherapyLabWorker", .price = 525},
                    {.site = "LobbyPalm2", .kind = StepKind::Dirt},
                    {.site = "LobbySofa", .price = 550},
                    {.site = "RewardBag1", .kind = StepKind::Fixture},
                    {.site = "TherapyStorageWorker", .price = 550},
                    {.site = "LobbyPalm3", .price = 575},
                    {.site = "TherapyShelf2", .price = 575},
                    {.site = "TerracePlanterWest1", .price = 600},
                    {.site = "TerracePlanterWest2", .price = 625},
                    {.site = "TerracePlanterWest3", .kind = StepKind::Crate},
                    {.site = "TerracePlanterWest4", .price = 625},
                    {.site = "TerracePlanterWest5", .price = 650},
                    {.site = "TerracePlanterWest6", .price = 650},
                    {.site = "TerracePlanterWest7", .kind = StepKind::Crate},
                    {.site = "TerracePlanterWest8", .price = 675},
                    {.site = "TerraceBenchWest1", .price = 700},
                    {.site = "TerraceBenchWest2", .price = 700},
                    {.site = "TerraceBenchWest3", .price = 725},
                    {.site = "TerraceBenchWest4", .price = 750},
                    {.site = "TerraceBenchWest5", .price = 750},
                    {.site = "TerraceBenchWest6", .price = 775},
                    {.site = "TerraceBenchWest7", .price = 800},
                    {.site = "TerracePalmWest1", .price = 800},
                    {.site = "TerracePalmWest2", .kind = StepKind::Crate},
                    {.site = "TerracePalmWest3", .price = 825},
                    {.site = "LobbyTable", .price = 850},
                    {.site = "LobbyVending", .price = 875},
                    {.site = "LobbyTable2", .price = 875},
                    {.site = "TherapyCabinet1", .price = 900},
                    {.site = "TherapyCabinet2", .price = 925},
                },
            .opens = "MusicDoor",
        },
        // Music.
        {
            .steps =
                {
                    {.site = "VinylPellets", .kind = StepKind::Crate, .after = {"MusicDoor"}},
                    {.site = "VinylLabels", .kind = StepKind::Dirt},
                    {.site = "VinylMachine", .price = 950},
                    {.site = "IntroduceVinyl", .kind = StepKind::Fixture},
                    {.site = "VinylBlueMachine", .price = 975},
                    {.site = "IntroduceVinylBlue", .kind = StepKind::Fixture},
                    {.site = "VinylBlueShelf", .price = 1000},
                    {.site = "MusicLabWorker", .price = 1025},
                    {.site = "VinylOrangeMachine", .price = 1050},
                    {.site = "IntroduceVinylOrange", .kind = StepKind::Fixture},
                    {.site = "VinylOrangeShelf", .price = 1075},
                    {.site = "MusicStorageWorker", .price = 1100},
                    {.site = "MusicPlant1", .kind = StepKind::Crate},
                    {.site = "MusicPlant2", .price = 1125},
                    {.site = "TherapyPlant1", .price = 1150},
                    {.site = "TherapyPlant2", .kind = StepKind::Dirt},
                    {.site = "TherapyPlant3", .price = 1175},
                    {.site = "CafePlant1", .kind = StepKind::Dirt},
                    {.site = "CafePlant2", .price = 1200},
                    {.site = "CafePlant3", .price = 1225},
                    {.site = "TerraceTreeWest1", .price = 1250},
                    {.site = "TerraceTreeWest2", .kind = StepKind::Crate},
                    {.site = "TerraceTreeWest3", .price = 1275},
                    {.site = "TerraceTreeWest4", .price = 1300},
                    {.site = "TerraceTreeWest5", .price = 1350},
                    {.site = "TerraceTreeWest6", .kind = StepKind::Crate},
                    {.site = "TerraceTreeWest7", .price = 1375},
                    {.site = "MusicBookshelf1", .price = 1400},
                    {.site = "MusicBookshelf2", .price = 1425},
                    {.site = "TerraceLampWest1", .kind = StepKind::Crate},
                    {.site = "TerraceLampWest2", .price = 1475},
                },
            .opens = "ArtDoor",
        },
        // Art, and the east of the terrace.
        {
            .steps =
                {
                    {.site = "PaintLogs", .kind = StepKind::Crate, .after = {"ArtDoor"}},
                    {.site = "PaintTubes", .kind = StepKind::Dirt},
                    {.site = "PaintSetMachine", .price = 1500},
                    {.site = "IntroducePaintSet", .kind = StepKind::Fixture},
                    {.site = "PaintSetShelf", .price = 1525},
                    {.site = "ArtLabWorker", .price = 1575},
                    {.site = "CanvasSlats", .kind = StepKind::Crate},
                    {.site = "CanvasCloth", .kind = StepKind::Dirt},
                    {.site = "PaintCanvasMachine", .price = 1600},
                    {.site = "IntroducePaintCanvas", .kind = StepKind::Fixture},
                    {.site = "PaintCanvasShelf", .price = 1650},
                    {.site = "ArtStorageWorker", .price = 1675},
                    {.site = "RewardBag2", .kind = StepKind::Fixture},
                    {.site = "ArtPlant1", .kind = StepKind::Crate},
                    {.site = "ArtPlant2", .price = 1725},
                    {.site = "ArtPalm1", .price = 1750},
                    {.site = "ArtPalm2", .kind = StepKind::Dirt},
                    {.site = "TerracePlanterEast1", .price = 1800},
                    {.site = "TerracePlanterEast2", .kind = StepKind::Crate},
                    {.site = "TerracePlanterEast3", .price = 1850},
                    {.site = "TerracePlanterEast4", .price = 1875},
                    {.site = "TerracePlanterEast5", .price = 1925},
                    {.site = "TerracePlanterEast6", .kind = StepKind::Crate},
                    {.site = "TerracePlanterEast7", .price = 1975},
                    {.site = "TerracePlanterEast8", .price = 2025},
                    {.site = "TerraceBenchEast1", .price = 2075},
                    {.site = "TerraceBenchEast2", .kind = StepKind::Dirt},
                    {.site = "TerraceBenchEast3", .price = 2125},
                    {.site = "TerraceBenchEast4", .price = 2175},
                    {.site = "TerraceBenchEast5", .kind = StepKind::Dirt},
                    {.site = "TerraceBenchEast6", .price = 2225},
                    {.site = "TerraceBenchEast7", .price = 2275},
                    {.site = "ArtCabinetWest1", .kind = StepKind::Dirt},
                    {.site = "ArtCabinetWest2", .price = 2325},
                    {.site = "ArtCabinetEast1", .price = 2375},
                    {.site = "ArtCabinetEast2", .price = 2425},
                },
            .opens = "ScanDoor",
        },
        // The brain scan.
        {
            .steps =
                {
                    {.site = "PaperReams", .kind = StepKind::Crate, .after = {"ScanDoor"}},
                    {.site = "InkPots", .kind = StepKind::Dirt},
                    {.site = "PrescriptionMachine", .price = 2475},
                    {.site = "IntroducePrescription", .kind = StepKind::Fixture},
                    {.site = "PrescriptionShelf", .price = 2550},
                    {.site = "ScanLabWorker", .price = 2600},
                    {.site = "BlueInk", .kind = StepKind::Crate},
                    {.site = "PrescriptionBlueMachine", .price = 2650},
                    {.site = "IntroducePrescriptionBlue", .kind = StepKind::Fixture},
                    {.site = "PrescriptionBlueShelf", .price = 2725},
                    {.site = "PurpleInk", .kind = StepKind::Dirt},
                    {.site = "PrescriptionPurpleMachine", .price = 2775},
                    {.site = "IntroducePrescriptionPurple", .kind = StepKind::Fixture},
                    {.site = "PrescriptionPurpleShelf", .price = 2850},
                    {.site = "ScanStorageWorker", .price = 2925},
                    {.site = "ScanPlant1", .kind = StepKind::Crate},
                    {.site = "ScanPlant2", .price = 2975},
                    {.site = "ScanPlant3", .kind = StepKind::Crate},
                    {.site = "TerraceTreeEast1", .price = 3050},
                    {.site = "TerraceTreeEast2", .kind = StepKind::Dirt},
                    {.site = "TerraceTreeEast3", .price = 3125},
                    {.site = "TerraceTreeEast4", .price = 3200},
                    {.site = "TerraceTreeEast5", .price = 3275},
                    {.site = "TerraceTreeEast6", .kind = StepKind::Dirt},
                    {.site = "TerraceTreeEast7", .price = 3350},
                    {.site = "TerracePalmEast1", .price = 3425},
                    {.site = "TerracePalmEast2", .kind = StepKind::Crate},
                    {.site = "TerracePalmEast3", .price = 3500},
                    {.site = "ScanCabinet1", .price = 3575},
                    {.site = "ScanCabinet2", .price = 3650},
                    {.site = "TerraceFountain", .kind = StepKind::Dirt},
                    {.site = "TerraceLampEast1", .price = 3750},
                    {.site = "TerraceLampEast2", .price = 3825},
                },
            .opens = "SleepDoor",
        },
        // Sleep, and the coffee shop.
        {
            .steps =
                {
                    {.site = "SleepHerbs", .kind = StepKind::Crate, .after = {"SleepDoor"}},
                    {.site = "SleepMilk", .kind = StepKind::Dirt},
                    {.site = "SleepingPillMachine", .price = 3925},
                    {.site = "IntroduceSleepingPill", .kind = StepKind::Fixture},
                    {.site = "SleepingPillShelf", .price = 4025},
                    {.site = "SleepLabWorker", .price = 4100},
                    {.site = "MintJars", .kind = StepKind::Crate},
                    {.site = "SleepingGreenMachine", .price = 4200},
                    {.site = "IntroduceSleepingGreenPill", .kind = StepKind::Fixture},
                    {.site = "SleepingGreenShelf", .price = 4300},
                    {.site = "HoneyJars", .kind = StepKind::Dirt},
                    {.site = "SleepingYellowMachine", .price = 4400},
                    {.site = "IntroduceSleepingYellowPill", .kind = StepKind::Fixture},
                    {.site = "SleepingYellowShelf", .price = 4500},
                    {.site = "SleepStorageWorker", .price = 4600},
                    {.site = "CoffeeBeans", .kind = StepKind::Crate, .after = {"SleepDoor"}},
                    {.site = "CoffeeMachine", .price = 4700},
                    {.site = "IntroduceCofeCup", .kind = StepKind::Fixture},
                    {.site = "CoffeeChef", .price = 4825},
                    {.site = "DonutDough", .kind = StepKind::Crate},
                    {.site = "DonutBerries", .kind = StepKind::Dirt},
                    {.site = "DonutMachine", .price = 4925},
                    {.site = "IntroduceDonutChocolate", .kind = StepKind::Fixture},
                    {.site = "IntroduceDonutStrawberry", .kind = StepKind::Fixture},
                    {.site = "RewardBag3", .kind = StepKind::Fixture},
                    {.site = "CafePalm1", .price = 5050},
                    {.site = "CafePalm2", .kind = StepKind::Dirt},
                    {.site = "CafePalm3", .price = 5175},
                    {.site = "TerraceBedWest1", .kind = StepKind::Crate},
                    {.site = "TerraceBedWest2", .price = 5275},
                    {.site = "TerraceBedWest3", .kind = StepKind::Crate},
                    {.site = "TerraceBedWest4", .price = 5400},
                    {.site = "TerraceBedEast1", .price = 5525},
                    {.site = "TerraceBedEast2", .kind = StepKind::Dirt},
                    {.site = "TerraceBedEast3", .price = 5650},
                    {.site = "TerraceBedEast4", .kind = StepKind::Dirt},
                    {.site = "SleepCabinet1", .price = 5800},
                    {.site = "SleepCabinet2", .price = 5925},
                    {.site = "CafeSofa", .price = 6050},
                    {.site = "CafeSofa2", .price = 6200},
                },
        },
    };
    return table;
}

}  // namespace velmora::content
