/*
 * Lays out the third floor: where each fixture stands, in what order the player gets it, and when
 * its upgrade cards appear. PlaceThirdFloorFixtures runs the helpers above it, and these pass ids,
 * rooms, positions and settings to floor.Place. Plain string ids hold the parts together: the id
 * of a placed fixture comes back as a .site in the step table, in the worker lists of the upgrade
 * stations and in the card thresholds, so a renamed fixture has to be renamed in each. The step
 * table and the card catalogue are built on first use and then shared, and the catalogue reads the
 * table. Positions run east along x and north along z, and a yaw of 0 faces south.
 */
#include <string>
#include <vector>

#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/floor/Lines.h"
#include "content/floor/ThirdFloor.h"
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

/// Against the north wall of a room, facing into it: a machine, and the dispenser of an ingredient.
constexpr float kMachineFromWall = 0.75f;

// One row for each run of equipment along a north wall: the room, the z of that wall, the x where
// the run begins, its dispensers, its machine and what the machine makes. The first run in a room
// starts 1.2 in from the west wall, as 9.2 does from the wall at 8 in the scan and sleep rooms,
// and a second run starts 8 further east, at 17.2. The blue and orange vinyl machines have no
// dispensers of their own, so their lists are empty, and they stand closer together, at -17.6 and
// -13.8.
const std::vector<Line>& Lines() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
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
    // The outer east wall, shared by the scan and sleep rooms. Their north walls already hold two
    // runs each, so the third goes here, placed piece by piece because a Line row describes a run
    // along a north wall.
    constexpr float kEast = 26;
    // In both rooms the dispenser stands 3.5 north of its machine: z 4.5 against 1 here, and 18.5
    // against 15 in the sleep room. On an east wall it is x that carries the distance from the
    // wall, and z that runs along it.
    floor.Place("PurpleInk", "Scan", {kEast - kDispenserFromWall, 0, 4.5f}, kFacingWest,
                Dispenser(PrescriptionPurpleIngridiant, L::UnlockPrescriptionPurpleIngridiantLabel));
    // The machine's centre comes to x = 26 - 0.75 = 25.25. At z 1 it is well north of the scan
    // room's plants, which stand along the same wall from z -5.2.
    floor.Place("PrescriptionPurpleMachine", "Scan", {kEast - kMachineFromWall, 0, 1}, kFacingWest,
                Machine(PrescriptionPurple));
    floor.Place("HoneyJars", "Sleep", {kEast - kDispenserFromWall, 0, 18.5f}, kFacingWest,
                Dispenser(SleepingYellowPillIngridiant, L::UnlockSleepingYellowPillIngridiantLabel));
    floor.Place("SleepingYellowMachine", "Sleep", {kEast - kMachineFromWall, 0, 15}, kFacingWest,
                Machine(SleepingYellowPill));
    // The fryer stands against the coffee shop's east wall, above the door to sleep; its dough and berries by the
    // art room's door.
    constexpr float kCafeEast = 8;
    // These two are on the north wall, so here the wall distance is taken from z = 22 and the yaw
    // is 0. The art door opens at x 0 in the same wall: the coffee run begins west of it at -6.8,
    // and the donut ingredients stay east of it at 2.6 and 4.2.
    floor.Place("DonutDough", "Cafe", {2.6f, 0, 22 - kDispenserFromWall}, 0,
                Dispenser(DonutChocolateIngridiant, L::UnlockDonutChocolateIngridiantLabel));
    floor.Place("DonutBerries", "Cafe", {4.2f, 0, 22 - kDispenserFromWall}, 0,
                Dispenser(DonutStrawberryIngridiant, L::UnlockDonutStrawberryIngridiantLabel));
    // One machine stands behind both donuts: it is set up with the chocolate kind, and the step
    // table lists both donut prescriptions, and the catalogue both donut cards, as following
    // DonutMachine. Its x is 8 - 0.75 = 7.25.
    floor.Place("DonutMachine", "Cafe", {kCafeEast - kMachineFromWall, 0, 19.3f}, kFacingWest, Machine(DonutChocolate));
}

// One shelf as plain data, so that PlaceShelves can treat them alike whichever wall they stand
// against.
struct ShelfRow {
    // Used unchanged as the fixture's id, and so has to match the .site of the shelf's pad in
    // ThirdFloorSteps.
    std::string id;
    std::string department;
    MedicineType kind;
    // Belongs to the product rather than to the single shelf: the two therapy shelves carry the
    // same one.
    LabelEnum label;
    // Already includes the distance from the wall, on whichever axis points away from it: z for
    // shelves on north and south walls, x for those on east and west walls.
    Vec3 at;
    // Has to agree with the wall chosen in the position, since nothing here derives one from the
    // other: 0 on a north wall, kFacingNorth on a south wall, kFacingEast on a west wall and
    // kFacingWest on an east wall.
    float yaw;
};

void PlaceShelves(Floor& floor) {
    // The numbers next to kShelfFromWall are the room walls. Therapy and scan lie between z -6 and
    // 8, music, the coffee shop and sleep between 8 and 22, and art north of 22. The walls at x -8
    // and 8 part the middle rooms from the side rooms, which reach out to -26 and 26. Plain vinyl,
    // coffee and donuts have no shelf in this list. The scan and sleep rooms use the same three
    // places along their south walls, x 11, 13.5 and 16.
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
    // A new shelf needs a row above and also a step of the same id in ThirdFloorSteps, which is
    // where its price and its turn are kept.
    for (const ShelfRow& row : rows) floor.Place(row.id, row.department, row.at, row.yaw, Shelf(row.kind, row.label));
}

/// Each room's lab worker feeds its machines, and its storage worker stocks its shelves from their trays.
void PlaceStaff(Floor& floor) {
    // The rooms that have both kinds of worker. The coffee shop is left out because it has a chef
    // and no storage worker, so its one worker is placed separately below.
    struct Crew {
        std::string room;
        // Where the lab worker is placed, in floor coordinates like every other fixture and not
        // relative to the room. In the art room the pair stand side by side, at x -1 and 1 on z
        // 30.6.
        Vec3 lab;
        Vec3 storage;
    };
    // Each waits out of the aisles in front of its shelves and machines.
    const Crew crews[] = {
        {"Therapy", {-25, 0, 3.5f}, {-10.5f, 0, 6}}, {"Music", {-21, 0, 18.5f}, {-22, 0, 15.5f}},
        {"Art", {-1, 0, 30.6f}, {1, 0, 30.6f}},      {"Scan", {12, 0, 4}, {14, 0, -2}},
        {"Sleep", {12, 0, 18.5f}, {14, 0, 12}},
    };
    // An offset rather than a spot on the floor: the same value goes to the storage workers of
    // five different rooms, and it points 1.5 to the south.
    const Vec3 kAsksAt{0, 0, -1.5f};
    for (const Crew& crew : crews) {
        // The id is put together from the room's name, so "Therapy" gives "TherapyLabWorker". The
        // step table, the upgrade stations and the card thresholds spell that result out in full,
        // which means that renaming a room here silently changes ids they rely on, and a search
        // for the full id won't find this line.
        floor.Place(crew.room + "LabWorker", crew.room, crew.lab, 0, LabWorker(crew.room));
        // The room is passed twice: once on its own and once as a list with a single entry, which
        // keeps this worker to its own room. The nurse, by contrast, is given a list of five.
        floor.Place(crew.room + "StorageWorker", crew.room, crew.storage, 0,
                    StorageWorker(crew.room, {crew.room}, kAsksAt));
    }
    // The nurse hands the rooms' patients what they were prescribed, from the shelves, so that the player is free
    // to serve the beds and chairs; no machine of this floor refines what she carries.
    floor.Place("Nurse", "Lobby", {-6.8f, 0, 4.2f}, 0,
                Nurse({"TherapyChairs", "Music", "Art", "ScanWard", "SleepBeds"}, "Lobby"));
    // The coffee shop's chef keeps its machine in beans.
    floor.Place("CoffeeChef", "Cafe", {-5, 0, 18.5f}, 0, LabWorker("Cafe", Role::Chef, L::UnlockCoffeChefWorkerLabel));
}

/// The doors of the rooms that open one after another; each barrier faces the room it is entered from.
void PlaceKeyDoors(Floor& floor) {
    // The key levels rise in the order in which the stages of the step table name the doors in
    // .opens: music 1, art 2, scan 3, sleep 4. Changing the order of the rooms means changing both
    // places. This door is in the wall at x -8, between the coffee shop and the music room.
    floor.Place("MusicDoor", "Music", {-8, 0, 15}, kFacingEast, KeyDoor(KeyLevel(1)));
    floor.Place("ArtDoor", "Art", {0, 0, 22}, 0, KeyDoor(KeyLevel(2)));
    // The only one of the four entered from the lobby: z 1 lies between the lobby's walls at -6
    // and 8, while the music and sleep doors at z 15, and the art door at z 22, are reached
    // through the coffee shop.
    floor.Place("ScanDoor", "Scan", {8, 0, 1}, kFacingWest, KeyDoor(KeyLevel(3)));
    floor.Place("SleepDoor", "Sleep", {8, 0, 15}, kFacingWest, KeyDoor(KeyLevel(4)));
}

/// The steps after which the rooms may ask for each product: each comes once its machine, and the room that needs
/// it, stand.
void PlaceMedicineSteps(Floor& floor) {
    // Pairs each product with the name its step is known by. The step table writes these as
    // "Prescribe" and the name, such as PrescribeCofeCup, so the strings keep the exact spelling
    // of the enumerators, odd ones included.
    const std::pair<MedicineType, std::string> prescribed[] = {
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
    // This only creates the steps. When each one takes its turn is decided by its row in
    // ThirdFloorSteps, where they appear as Fixture steps without a price.
    PlacePrescriptionSteps(floor, prescribed);
}

/// What the rooms and the terrace gain as the floor grows.
void PlaceFurnishings(Floor& floor) {
    using namespace props;
    // Each row is a run of one model: the first position, the stride to the next, how many, and
    // the yaw. TerraceTreeWest starts at x -22 and takes seven trees 2.6 apart, so the last is at
    // -22 + 6 × 2.6 = -6.4; TerraceTreeEast mirrors it from 6.4 to 22, leaving the middle clear
    // for the fountain. The step table numbers the members from 1, as in TerraceTreeWest1 to
    // TerraceTreeWest7, while a run of one keeps its bare id. A changed count therefore needs
    // steps added or removed there. CafeSofa2 is a run of its own, not the second member of
    // CafeSofa.
    const FurnishingRun runs[] = {
        {"LobbyPlant", "Lobby", &kPlant, kLavender, {-7.2f, 0, 7.3f}, {1.4f, 0, 0}, 3, 0},
        {"LobbyPalm", "Lobby", &kPalm, kLavender, {3.6f, 0, 7.3f}, {1.4f, 0, 0}, 3, 0},
        {"LobbySofa", "Lobby", &kSofa, kLavender, {-7.4f, 0, -3}, {0, 0, 0}, 1, kFacingEast},
        {"TerracePlanterWest", "Terrace", &kPlanter, kGreen, {-24, 0, -15.4f}, {2.6f, 0, 0}, 8, kFacingNorth},
        {"TerraceBenchWest", "Terrace", &kParkBench, kGreen, {-24, 0, -6.6f}, {2.6f, 0, 0}, 5, 0},
        {"TerracePalmWest", "Terrace", &kPalm, kGreen, {-25.4f, 0, -13}, {0, 0, 1.8f}, 3, kFacingEast},
        {"TerraceTreeWest", "Terrace", &kTree, kGreen, {-22, 0, -11.2f}, {2.6f, 0, 0}, 7, kFacingNorth},
        {"TherapyPlant", "Therapy", &kPlant, kMint, {-25.4f, 0, -5.2f}, {0, 0, 1.4f}, 3, kFacingEast},
        {"MusicPlant", "Music", &kPlant, kSky, {-25.4f, 0, 9}, {0, 0, 1.4f}, 2, kFacingEast},
        {"TerracePlanterEast", "Terrace", &kPlanter, kGreen, {3.2f, 0, -15.4f}, {2.6f, 0, 0}, 8, kFacingNorth},
        {"TerraceBenchEast", "Terrace", &kParkBench, kGreen, {3.8f, 0, -6.6f}, {2.6f, 0, 0}, 4, 0},
        {"ArtPlant", "Art", &kPlant, kOrange, {-7.4f, 0, 24.9f}, {0, 0, 5.7f}, 2, kFacingEast},
        {"ArtPalm", "Art", &kPalm, kOrange, {7.4f, 0, 24.9f}, {0, 0, 5.7f}, 2, kFacingWest},
        {"TerraceTreeEast", "Terrace", &kTree, kGreen, {6.4f, 0, -11.2f}, {2.6f, 0, 0}, 7, kFacingNorth},
        {"TerracePalmEast", "Terrace", &kPalm, kGreen, {25.4f, 0, -13}, {0, 0, 1.8f}, 3, kFacingWest},
        {"ScanPlant", "Scan", &kPlant, kBlue, {25.4f, 0, -5.2f}, {0, 0, 1.4f}, 3, kFacingWest},
        {"TerraceBedWest", "Terrace", &kFlowerBed, kGreen, {-18.5f, 0, -13.2f}, {3, 0, 0}, 4, kFacingNorth},
        {"TerraceBedEast", "Terrace", &kFlowerBed, kGreen, {9.5f, 0, -13.2f}, {3, 0, 0}, 4, kFacingNorth},
        {"LobbyTable", "Lobby", &kCoffeeTable, kLavender, {-4.6f, 0, -3}, {0, 0, 0}, 1, kFacingEast},
        {"TerraceFountain", "Terrace", &kFountain, kGreen, {0, 0, -13.5f}, {0, 0, 0}, 1, kFacingNorth},
        {"CafeSofa", "Cafe", &kSofa, kPeach, {-7.4f, 0, 11.8f}, {0, 0, 0}, 1, kFacingEast},
        {"CafeSofa2", "Cafe", &kSofa, kPeach, {7.4f, 0, 11.8f}, {0, 0, 0}, 1, kFacingWest},
    };
    // The strides also keep gaps for other fixtures: the art room's plants stand at z 24.9 and
    // 30.6, on either side of the paint shelf at 28 on the same wall.
    PlaceFurnishingRuns(floor, runs);
}

/// The rooms' patients come up in the elevator, wait in each room's queue and are served at its beds and chairs;
/// the therapy, scan and sleep rooms send theirs on to the chairs or beds where they are given what was prescribed.
void PlaceRooms(Floor& floor) {
    // The registries, the pool and the exit are placed once for the whole floor, ahead of the
    // queues, beds and chairs of the single rooms.
    floor.Place("PatientRegistries", "", {0, 0, -9}, 0, PatientRegistries());
    floor.Place("PatientPool", "", {0, 0, -9}, 0, PatientPool());
    floor.Place("HospitalExit", "", {2.4f, 0, -10.2f}, 0, HospitalExit());

    // Therapy: the beds in the middle, the chairs where the tea is drunk along the front, the queue by the door.
    floor.Place("TherapyQueue", "Therapy", {-10, 0, -4.3f}, 0, BedRoomQueue(BedRoomKind::Therapy));
    // The last argument is the department that patients go on to from this bed. The chairs below
    // are placed under that same name, "TherapyChairs", rather than under "Therapy", and this
    // match is what links the two. The nurse's list uses the name as well, so she serves the
    // chairs and not the beds.
    floor.Place("TherapyBed1", "Therapy", {-20, 0, 1.5f}, 0, RoomBed(BedRoomKind::Therapy, "TherapyChairs"));
    floor.Place("TherapyBed2", "Therapy", {-15, 0, 1.5f}, 0, RoomBed(BedRoomKind::Therapy, "TherapyChairs"));
    floor.Place("TherapyChair1", "TherapyChairs", {-21, 0, -3.5f}, 0, TreatmentChair());
    floor.Place("TherapyChair2", "TherapyChairs", {-17.4f, 0, -3.5f}, 0, TreatmentChair());
    floor.Place("TherapyChair3", "TherapyChairs", {-13.8f, 0, -3.5f}, 0, TreatmentChair());
    // A doctor is tied to one station by its id, and its position is worked out by hand from that
    // station. Beside a bed or couch it is 1.25 east and 0.35 south: TherapyBed1 at (-20, 1.5)
    // gives (-18.75, 1.15). The scan and sleep doctors keep the same offset, so moving a station
    // means moving its doctor too.
    floor.Place("TherapyDoctor", "Therapy", {-18.75f, 0, 1.15f}, kFacingEast,
                StationDoctor("TherapyBed1", Role::Therapist, L::UnlockTherapyDoctorLabel));

    // Music and art: a queue of armchairs by the door, and the therapy chairs with their record players and easels.
    floor.Place("MusicQueue", "Music", {-12, 0, 13}, 0, TherapyQueue(TherapyKind::Music));
    // Music and art patients have no second department to go on to, so these chairs take only a
    // kind. That is why the nurse's list holds "Music" and "Art" themselves, where for the other
    // rooms it names the chairs or beds of the second stage.
    floor.Place("MusicChair1", "Music", {-19.8f, 0, 12.6f}, 0, TherapyChair(TherapyKind::Music));
    floor.Place("MusicChair2", "Music", {-16.3f, 0, 12.6f}, 0, TherapyChair(TherapyKind::Music));
    floor.Place("MusicChair3", "Music", {-16.3f, 0, 16.3f}, 0, TherapyChair(TherapyKind::Music));
    // Doctors at therapy chairs stand on the other side from those at beds, 1.15 west and 0.45
    // south of the chair: (-19.8, 12.6) gives (-20.95, 12.15).
    floor.Place("MusicDoctor", "Music", {-20.95f, 0, 12.15f}, kFacingWest,
                StationDoctor("MusicChair1", Role::MusicTherapist, L::UnlockMusicTherapyDoctorLabel));
    floor.Place("ArtQueue", "Art", {0, 0, 24.3f}, 0, TherapyQueue(TherapyKind::Art));
    floor.Place("ArtChair1", "Art", {-3.6f, 0, 28.2f}, 0, TherapyChair(TherapyKind::Art));
    floor.Place("ArtChair2", "Art", {3.6f, 0, 28.2f}, 0, TherapyChair(TherapyKind::Art));
    // Tied to the second chair, not the first as in the music room: its place follows from
    // ArtChair2 at (3.6, 28.2) by the same offset, 1.15 west and 0.45 south.
    floor.Place("ArtDoctor", "Art", {2.45f, 0, 27.75f}, kFacingWest,
                StationDoctor("ArtChair2", Role::ArtTherapist, L::UnlockTherapyArtDoctorLabel));

    // The brain scan, and the ward where its patients are given their prescriptions.
    floor.Place("ScanQueue", "Scan", {10.5f, 0, -1}, 0, BedRoomQueue(BedRoomKind::BrainScan));
    // A single scanner feeds the three beds of "ScanWard". The step table frees ScanWardBed1
    // before it sells this bed, so that the first scanned patient has somewhere to go on to.
    floor.Place("ScanBed", "Scan", {14.3f, 0, 1.5f}, 0, RoomBed(BedRoomKind::BrainScan, "ScanWard"));
    floor.Place("ScanWardBed1", "ScanWard", {17.85f, 0, -1.2f}, 0, WardBed());
    floor.Place("ScanWardBed2", "ScanWard", {21.3f, 0, -1.2f}, 0, WardBed());
    floor.Place("ScanWardBed3", "ScanWard", {21.3f, 0, 3.4f}, 0, WardBed());
    // Worked out from ScanBed as for the therapy bed: 14.3 + 1.25 = 15.55 and 1.5 - 0.35 = 1.15.
    floor.Place("ScanDoctor", "Scan", {15.55f, 0, 1.15f}, kFacingEast,
                StationDoctor("ScanBed", Role::Neurologist, L::UnlockBrainScannerDoctorLabel));

    // Sleep: the couch where the patient is examined, and the beds where the pills are taken.
    floor.Place("SleepQueue", "Sleep", {10.5f, 0, 16}, 0, BedRoomQueue(BedRoomKind::Sleep));
    // Like the scanner, one couch serves three beds, joined by the department name "SleepBeds".
    // The beds have to keep that name for patients to be sent on to them.
    floor.Place("SleepCouch", "Sleep", {14.5f, 0, 15.5f}, 0, RoomBed(BedRoomKind::Sleep, "SleepBeds"));
    floor.Place("SleepBed1", "SleepBeds", {19.8f, 0, 12.3f}, 0, SleepBed());
    floor.Place("SleepBed2", "SleepBeds", {19.8f, 0, 16.2f}, 0, SleepBed());
    floor.Place("SleepBed3", "SleepBeds", {23.5f, 0, 10.5f}, 0, SleepBed());
    // The same bedside offset again, this time from the couch at (14.5, 15.5).
    floor.Place("SleepDoctor", "Sleep", {15.75f, 0, 15.15f}, kFacingEast,
                StationDoctor("SleepCouch", Role::SleepDoctor, L::UnlockSleepingTherapyDoctorLabel));

    // The coffee shop's tables either side of the way in, and the waitress by the counters.
    floor.Place("CoffeeTable1", "Cafe", {-3.5f, 0, 12.2f}, 0, CoffeeTable());
    floor.Place("CoffeeTable2", "Cafe", {3.3f, 0, 12.2f}, 0, CoffeeTable());
    floor.Place("CoffeeTable3", "Cafe", {-3.5f, 0, 16.3f}, 0, CoffeeTable());
    floor.Place("CoffeeTable4", "Cafe", {3.3f, 0, 16.3f}, 0, CoffeeTable());
    // She covers the coffee shop, which is missing from the nurse's list, so the two do not share
    // any tables or beds.
    floor.Place("Waitress", "Cafe", {0.5f, 0, 19.2f}, 0, Waitress("Cafe", "Cafe"));
}

}  // namespace

// Fills the floor in one pass. The production managers and the money pool go in first, before any
// machine, station or worker, then come the prescription steps and doors, the equipment, the staff
// and the rooms. Placing something here does not by itself decide when the player gets it: that is
// the work of the step table, which refers back to these ids.
void PlaceThirdFloorFixtures(Floor& floor) {
    AddProductionManagers(floor);
    AddMoneyPool(floor.root());
    PlaceMedicineSteps(floor);
    PlaceKeyDoors(floor);
    // Covers the equipment on north walls only; the runs on east walls and the donut ingredients
    // come from PlaceEastLines.
    for (const Line& line : Lines()) PlaceLine(floor, line);
    PlaceEastLines(floor);
    PlaceShelves(floor);
    PlaceStaff(floor);
    PlaceRooms(floor);
    // Has no row in the step table, unlike the shelves, machines and furnishings, so it has
    // neither a price nor a turn there.
    floor.Place("Trash", "Lobby", {7.2f, 0, 3.5f}, kFacingWest, Trash());
    PlaceFurnishings(floor);
    // Cash bags where the player walks most: across the lobby, into the coffee shop, on the terrace.
    floor.Place("RewardBag1", "", {-2, 0, -1}, 0, RewardBag());
    // The bags are steps of the table as well, as Fixture rows without a price, and come far
    // apart: the first during the therapy stage, the second during art and the third near the end,
    // after the donuts. This one stands in the aisle between the tables at x -3.5 and 3.3.
    floor.Place("RewardBag2", "", {0, 0, 18}, 0, RewardBag());
    floor.Place("RewardBag3", "", {-9, 0, -9}, 0, RewardBag());

    // One worker-upgrade station for each level, for the workers its pads hire.
    static const UpgradeStationRow kStations[] = {
        {.id = "LocalUpgradeStation1",
         .department = "Lobby",
         .at = {-4.5f, 0, 4.4f},
         .level = 1,
         .workers = {"TherapyLabWorker", "TherapyStorageWorker", "Nurse"}},
        {.id = "LocalUpgradeStation2",
         .department = "Lobby",
         .at = {4.5f, 0, 4.4f},
         .level = 2,
         .workers = {"MusicLabWorker", "MusicStorageWorker"}},
        {.id = "LocalUpgradeStation3",
         .department = "Lobby",
         .at = {0, 0, 4.8f},
         .level = 3,
         .workers = {"ArtLabWorker", "ArtStorageWorker"}},
        {.id = "LocalUpgradeStation4",
         .department = "Cafe",
         .at = {5.5f, 0, 9.8f},
         .level = 4,
         .workers = {"ScanLabWorker", "ScanStorageWorker"}},
        {.id = "LocalUpgradeStation5",
         .department = "Cafe",
         .at = {-5.5f, 0, 9.8f},
         .level = 5,
         .workers = {"SleepLabWorker", "SleepStorageWorker", "CoffeeChef"}},
    };
    // Each .workers entry is a full fixture id, including those PlaceStaff builds from a room's
    // name. Level n lists workers hired in the table's nth stage, so a worker whose step moves to
    // another stage belongs in another row here. The chef is listed with the sleep room's workers
    // because the coffee shop is bought in the fifth stage.
    PlaceLocalUpgradeStations(floor, kStations);
}

// Each stage but the last names in .opens the door it leads to, and the next stage's first step
// waits for that door in .after, so the two strings change together. A row has either a price or a
// kind: crates, dirt and fixtures cost nothing. The last stage opens no door and has two strands,
// since SleepHerbs and CoffeeBeans both wait for SleepDoor. SleepCouch and CoffeeTable1 likewise
// name a step further up than the row above them, SleepingPillShelf and CoffeeMachine. A new row
// needs a fixture placed under the same id.
const StepTable& ThirdFloorSteps() {
    // Prices rise along the table; the pads' ids, and so the tunable price list, follow its order.
    static const StepTable table{
        // Therapy, in the lobby and out on the west of the terrace: the first patients are served with what stands
        // free, and pay for the rest.
        {
            .steps =
                {
                    {.site = "TherapyFlowers", .kind = StepKind::Crate},
                    {.site = "TherapyWater", .kind = StepKind::Dirt},
                    {.site = "TherapyMachine", .kind = StepKind::Dirt},
                    {.site = "TherapyBed1", .kind = StepKind::Crate},
                    {.site = "TherapyChair1", .kind = StepKind::Crate},
                    {.site = "TherapyChair2", .price = 500},
                    {.site = "PrescribeTherapyMedicine", .kind = StepKind::Fixture},
                    {.site = "TherapyShelf", .price = 500},
                    {.site = "LobbyPlant1", .price = 525},
                    {.site = "LobbyPlant3", .kind = StepKind::Crate},
                    {.site = "LobbyPlant2", .price = 525},
                    {.site = "LobbyPalm1", .price = 550},
                    {.site = "TherapyLabWorker", .price = 550},
                    {.site = "LobbyPalm2", .kind = StepKind::Dirt},
                    {.site = "LobbySofa", .price = 575},
                    {.site = "RewardBag1", .kind = StepKind::Fixture},
                    {.site = "TherapyStorageWorker", .price = 575},
                    {.site = "LobbyPalm3", .price = 600},
                    {.site = "TherapyShelf2", .price = 625},
                    {.site = "TherapyBed2", .price = 625},
                    {.site = "TherapyChair3", .kind = StepKind::Dirt},
                    {.site = "TherapyDoctor", .price = 650},
                    {.site = "TerracePlanterWest1", .price = 650},
                    {.site = "TerracePlanterWest2", .price = 675},
                    {.site = "TerracePlanterWest3", .kind = StepKind::Crate},
                    {.site = "TerracePlanterWest4", .price = 700},
                    {.site = "TerracePlanterWest5", .price = 700},
                    {.site = "TerracePlanterWest6", .price = 725},
                    {.site = "TerracePlanterWest7", .kind = StepKind::Crate},
                    {.site = "TerracePlanterWest8", .price = 750},
                    {.site = "TerraceBenchWest1", .price = 750},
                    {.site = "TerraceBenchWest2", .price = 775},
                    {.site = "TerraceBenchWest3", .price = 800},
                    {.site = "TerraceBenchWest4", .price = 800},
                    {.site = "TerraceBenchWest5", .price = 825},
                    {.site = "TerracePalmWest1", .price = 850},
                    {.site = "TerracePalmWest2", .kind = StepKind::Crate},
                    {.site = "TerracePalmWest3", .price = 875},
                    {.site = "LobbyTable", .price = 875},
                    {.site = "Nurse", .price = 900},
                },
            .opens = "MusicDoor",
        },
        // Music.
        {
            .steps =
                {
                    {.site = "VinylPellets", .kind = StepKind::Crate, .after = {"MusicDoor"}},
                    {.site = "VinylLabels", .kind = StepKind::Dirt},
                    {.site = "VinylMachine", .price = 925},
                    {.site = "PrescribeVinyl", .kind = StepKind::Fixture},
                    {.site = "VinylBlueMachine", .price = 950},
                    {.site = "VinylBlueShelf", .price = 975},
                    {.site = "MusicChair1", .price = 1000},
                    {.site = "PrescribeVinylBlue", .kind = StepKind::Fixture},
                    {.site = "MusicLabWorker", .price = 1025},
                    {.site = "VinylOrangeMachine", .price = 1050},
                    {.site = "PrescribeVinylOrange", .kind = StepKind::Fixture},
                    {.site = "VinylOrangeShelf", .price = 1075},
                    {.site = "MusicStorageWorker", .price = 1100},
                    {.site = "MusicChair2", .price = 1125},
                    {.site = "MusicDoctor", .price = 1150},
                    {.site = "MusicChair3", .price = 1175},
                    {.site = "MusicPlant1", .kind = StepKind::Crate},
                    {.site = "MusicPlant2", .price = 1200},
                    {.site = "TherapyPlant1", .price = 1225},
                    {.site = "TherapyPlant2", .kind = StepKind::Dirt},
                    {.site = "TherapyPlant3", .price = 1250},
                    {.site = "TerraceTreeWest1", .price = 1275},
                    {.site = "TerraceTreeWest2", .kind = StepKind::Crate},
                    {.site = "TerraceTreeWest3", .price = 1300},
                    {.site = "TerraceTreeWest4", .price = 1350},
                    {.site = "TerraceTreeWest5", .price = 1375},
                    {.site = "TerraceTreeWest6", .kind = StepKind::Crate},
                    {.site = "TerraceTreeWest7", .price = 1400},
                },
            .opens = "ArtDoor",
        },
        // Art, and the east of the terrace.
        {
            .steps =
                {
                    {.site = "PaintLogs", .kind = StepKind::Crate, .after = {"ArtDoor"}},
                    {.site = "PaintTubes", .kind = StepKind::Dirt},
                    {.site = "PaintSetMachine", .price = 1425},
                    {.site = "PaintSetShelf", .price = 1475},
                    {.site = "ArtLabWorker", .price = 1500},
                    {.site = "CanvasSlats", .kind = StepKind::Crate},
                    {.site = "CanvasCloth", .kind = StepKind::Dirt},
                    {.site = "PaintCanvasMachine", .price = 1525},
                    {.site = "PrescribePaintCanvas", .kind = StepKind::Fixture},
                    {.site = "PaintCanvasShelf", .price = 1575},
                    {.site = "ArtChair1", .price = 1600},
                    {.site = "PrescribePaintSet", .kind = StepKind::Fixture},
                    {.site = "ArtStorageWorker", .price = 1650},
                    {.site = "RewardBag2", .kind = StepKind::Fixture},
                    {.site = "ArtDoctor", .price = 1675},
                    {.site = "ArtChair2", .price = 1725},
                    {.site = "ArtPlant1", .kind = StepKind::Crate},
                    {.site = "ArtPlant2", .price = 1750},
                    {.site = "ArtPalm1", .price = 1800},
                    {.site = "ArtPalm2", .kind = StepKind::Dirt},
                    {.site = "TerracePlanterEast1", .price = 1850},
                    {.site = "TerracePlanterEast2", .kind = StepKind::Crate},
                    {.site = "TerracePlanterEast3", .price = 1875},
                    {.site = "TerracePlanterEast4", .price = 1925},
                    {.site = "TerracePlanterEast5", .price = 1975},
                    {.site = "TerracePlanterEast6", .kind = StepKind::Crate},
                    {.site = "TerracePlanterEast7", .price = 2025},
                    {.site = "TerracePlanterEast8", .price = 2075},
                    {.site = "TerraceBenchEast1", .price = 2125},
                    {.site = "TerraceBenchEast2", .kind = StepKind::Dirt},
                    {.site = "TerraceBenchEast3", .price = 2175},
                    {.site = "TerraceBenchEast4", .price = 2225},
                },
            .opens = "ScanDoor",
        },
        // The brain scan.
        {
            .steps =
                {
                    {.site = "PaperReams", .kind = StepKind::Crate, .after = {"ScanDoor"}},
                    {.site = "InkPots", .kind = StepKind::Dirt},
                    {.site = "PrescriptionMachine", .price = 2275},
                    {.site = "PrescribePrescription", .kind = StepKind::Fixture},
                    {.site = "PrescriptionShelf", .price = 2325},
                    {.site = "ScanLabWorker", .price = 2375},
                    {.site = "BlueInk", .kind = StepKind::Crate},
                    {.site = "PrescriptionBlueMachine", .price = 2425},
                    {.site = "PrescribePrescriptionBlue", .kind = StepKind::Fixture},
                    {.site = "PrescriptionBlueShelf", .price = 2475},
                    {.site = "PurpleInk", .kind = StepKind::Dirt},
                    {.site = "PrescriptionPurpleMachine", .price = 2550},
                    {.site = "PrescribePrescriptionPurple", .kind = StepKind::Fixture},
                    {.site = "PrescriptionPurpleShelf", .price = 2600},
                    {.site = "ScanStorageWorker", .price = 2650},
                    {.site = "ScanWardBed1", .kind = StepKind::Dirt},
                    {.site = "ScanBed", .price = 2725},
                    {.site = "ScanWardBed2", .price = 2775},
                    {.site = "ScanDoctor", .price = 2850},
                    {.site = "ScanPlant1", .kind = StepKind::Crate},
                    {.site = "ScanPlant2", .price = 2925},
                    {.site = "ScanPlant3", .kind = StepKind::Crate},
                    {.site = "TerraceTreeEast1", .price = 2975},
                    {.site = "TerraceTreeEast2", .kind = StepKind::Dirt},
                    {.site = "TerraceTreeEast3", .price = 3050},
                    {.site = "TerraceTreeEast4", .price = 3125},
                    {.site = "TerraceTreeEast5", .price = 3200},
                    {.site = "TerraceTreeEast6", .kind = StepKind::Dirt},
                    {.site = "TerraceTreeEast7", .price = 3275},
                    {.site = "TerracePalmEast1", .price = 3350},
                    {.site = "TerracePalmEast2", .kind = StepKind::Crate},
                    {.site = "TerracePalmEast3", .price = 3425},
                    {.site = "TerraceFountain", .kind = StepKind::Dirt},
                    {.site = "ScanWardBed3", .price = 3500},
                },
            .opens = "SleepDoor",
        },
        // Sleep, and the coffee shop.
        {
            .steps =
                {
                    {.site = "SleepHerbs", .kind = StepKind::Crate, .after = {"SleepDoor"}},
                    {.site = "SleepMilk", .kind = StepKind::Dirt},
                    {.site = "SleepingPillMachine", .price = 3575},
                    {.site = "PrescribeSleepingPill", .kind = StepKind::Fixture},
                    {.site = "SleepingPillShelf", .price = 3650},
                    {.site = "SleepLabWorker", .price = 3750},
                    {.site = "MintJars", .kind = StepKind::Crate},
                    {.site = "SleepingGreenMachine", .price = 3825},
                    {.site = "PrescribeSleepingGreenPill", .kind = StepKind::Fixture},
                    {.site = "SleepingGreenShelf", .price = 3925},
                    {.site = "HoneyJars", .kind = StepKind::Dirt},
                    {.site = "SleepingYellowMachine", .price = 4025},
                    {.site = "PrescribeSleepingYellowPill", .kind = StepKind::Fixture},
                    {.site = "SleepingYellowShelf", .price = 4100},
                    {.site = "SleepStorageWorker", .price = 4200},
                    {.site = "SleepCouch", .price = 4300, .after = {"SleepingPillShelf"}},
                    {.site = "SleepBed1", .kind = StepKind::Crate},
                    {.site = "SleepBed2", .price = 4400},
                    {.site = "SleepDoctor", .price = 4500},
                    {.site = "SleepBed3", .price = 4600},
                    {.site = "CoffeeBeans", .kind = StepKind::Crate, .after = {"SleepDoor"}},
                    {.site = "CoffeeMachine", .price = 4700},
                    {.site = "PrescribeCofeCup", .kind = StepKind::Fixture},
                    {.site = "CoffeeChef", .price = 4825},
                    {.site = "DonutDough", .kind = StepKind::Crate},
                    {.site = "DonutBerries", .kind = StepKind::Dirt},
                    {.site = "DonutMachine", .price = 4925},
                    {.site = "PrescribeDonutChocolate", .kind = StepKind::Fixture},
                    {.site = "PrescribeDonutStrawberry", .kind = StepKind::Fixture},
                    {.site = "RewardBag3", .kind = StepKind::Fixture},
                    {.site = "CoffeeTable1", .kind = StepKind::Dirt, .after = {"CoffeeMachine"}},
                    {.site = "CoffeeTable2", .price = 5050},
                    {.site = "Waitress", .price = 5175},
                    {.site = "CoffeeTable3", .price = 5275},
                    {.site = "CoffeeTable4", .price = 5400},
                    {.site = "TerraceBedWest1", .kind = StepKind::Crate},
                    {.site = "TerraceBedWest2", .price = 5525},
                    {.site = "TerraceBedWest3", .kind = StepKind::Crate},
                    {.site = "TerraceBedWest4", .price = 5650},
                    {.site = "TerraceBedEast1", .price = 5800},
                    {.site = "TerraceBedEast2", .kind = StepKind::Dirt},
                    {.site = "TerraceBedEast3", .price = 5925},
                    {.site = "TerraceBedEast4", .kind = StepKind::Dirt},
                    {.site = "CafeSofa", .price = 6050},
                    {.site = "CafeSofa2", .price = 6200},
                },
        },
    };
    // The same object is handed out on each call, and ThirdFloorUpgrades measures its card
    // thresholds against it, so both always work from one order of steps.
    return table;
}

// Joins two groups of cards: those for kinds of staff, and those that raise what a product brings
// in. Each carries a threshold saying how far the player has to be before it can be offered, taken
// from the step table wherever it depends on a pad.
const UpgradesDatabase& ThirdFloorUpgrades() {
    using Scope = UpgradeScopeType;
    // The lambda is called on the spot, so the lookups in the step table run only on the first
    // call. Calling ThirdFloorSteps from inside it also makes sure that the table exists before
    // the catalogue is built from it.
    static const UpgradesDatabase catalogue = [] {
        // Each scope's cards come once the pad of its first worker, or of the machine that makes what it prices, is
        // bought.
        const StepTable& steps = ThirdFloorSteps();
        // One entry for each scope, not for each worker: the therapy room's lab worker brings in
        // the lab cards for all rooms, because it is the first of its kind in the table. If
        // another room's worker were moved ahead of it, the id here would have to change.
        // Thresholds are looked up by id rather than written as numbers, so they follow the table
        // when rows are moved. The chef, who is made as a lab worker with another role, has no
        // entry of its own.
        const StaffCards staff[] = {
            StaffCardsOf(Scope::LAB_WORKER, CardsAfter(steps, "TherapyLabWorker")),
            StaffCardsOf(Scope::STORAGE_WORKER, CardsAfter(steps, "TherapyStorageWorker")),
            StaffCardsOf(Scope::DOCTOR, CardsAfter(steps, "TherapyDoctor")),
            StaffCardsOf(Scope::NURSE, CardsAfter(steps, "Nurse")),
            StaffCardsOf(Scope::WAITRESS_WORKER, CardsAfter(steps, "Waitress")),
        };
        // The first medicine's card is there from the start, so that the first picks offer three different cards.
        constexpr int kFromTheStart = 0;
        // The machine's id is written out for each card because it can't be derived from the
        // product: SleepingGreenPill is made by SleepingGreenMachine, and CofeCup by
        // CoffeeMachine. Both donuts name DonutMachine, so their cards come together. Plain vinyl
        // is prescribed on this floor but has no card in this list.
        const PriceCard prices[] = {
            PrescriptionCard(MedicineType::TherapyMedicine, "💊", "A therapy dose", kFromTheStart),
            PrescriptionCard(MedicineType::VinylBlue, "💿", "A blue record", CardsAfter(steps, "VinylBlueMachine")),
            PrescriptionCard(MedicineType::VinylOrange, "💿", "An orange record",
                             CardsAfter(steps, "VinylOrangeMachine")),
            PrescriptionCard(MedicineType::PaintSet, "🎨", "A paint set", CardsAfter(steps, "PaintSetMachine")),
            PrescriptionCard(MedicineType::PaintCanvas, "🖼️", "A canvas", CardsAfter(steps, "PaintCanvasMachine")),
            PrescriptionCard(MedicineType::Prescription, "📜", "A prescription",
                             CardsAfter(steps, "PrescriptionMachine")),
            PrescriptionCard(MedicineType::PrescriptionBlue, "📜", "A blue prescription",
                             CardsAfter(steps, "PrescriptionBlueMachine")),
            PrescriptionCard(MedicineType::PrescriptionPurple, "📜", "A purple prescription",
                             CardsAfter(steps, "PrescriptionPurpleMachine")),
            PrescriptionCard(MedicineType::SleepingPill, "💤", "A sleeping pill",
                             CardsAfter(steps, "SleepingPillMachine")),
            PrescriptionCard(MedicineType::SleepingGreenPill, "💤", "A green sleeping pill",
                             CardsAfter(steps, "SleepingGreenMachine")),
            PrescriptionCard(MedicineType::SleepingYellowPill, "💤", "A yellow sleeping pill",
                             CardsAfter(steps, "SleepingYellowMachine")),
            PrescriptionCard(MedicineType::CofeCup, "☕", "A coffee", CardsAfter(steps, "CoffeeMachine")),
            PrescriptionCard(MedicineType::DonutChocolate, "🍩", "A chocolate donut", CardsAfter(steps, "DonutMachine")),
            PrescriptionCard(MedicineType::DonutStrawberry, "🍩", "A strawberry donut",
                             CardsAfter(steps, "DonutMachine")),
        };
        // Both arrays are local to the lambda and end with it; what lives on is the database
        // returned here, held in the static.
        return FloorUpgrades(staff, prices);
    }();
    // Shared by all callers and const, so a player's picks are not recorded in it.
    return catalogue;
}

}  // namespace velmora::content
