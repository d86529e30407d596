#include "content/floor/GroundFloorSteps.h"

#include <array>
#include <string>
#include <utility>

#include "content/emergency/Emergency.h"
#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/guidance/Intro.h"
#include "content/guidance/Lessons.h"
#include "content/kit/Kit.h"
#include "content/machines/Machines.h"
#include "content/machines/Supplies.h"
#include "content/models/Machines.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "content/progression/KeyRoom.h"
#include "content/progression/MedicineSteps.h"
#include "content/staff/Staff.h"
#include "content/stations/Amenities.h"
#include "content/stations/Stations.h"
#include "content/upgrades/LocalUpgrades.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The sites of each medicine's steps: the two lists it joins, and the first patient who needs it. The pill, which
/// the game opens with, needs no introduction.
void PlaceMedicineSteps(Floor& floor) {
    const std::pair<MedicineType, std::string> medicines[] = {
        {MedicineType::Pill, "Pill"},
        {MedicineType::Syrup, "Syrup"},
        {MedicineType::Bandage, "Bandage"},
        {MedicineType::Syringe, "Syringe"},
    };
    for (const auto& [kind, name] : medicines) {
        floor.Place("Prescribe" + name, "", {}, 0, AddToList(kind, MedicineList::Prescriptions));
        floor.Place(name + "Disease", "", {}, 0, AddToList(kind, MedicineList::SimpleDiseases));
        if (kind != MedicineType::Pill) floor.Place("Introduce" + name, "", {}, 0, Introduce(kind));
    }
}

/// A fixture's turn that puts its front, and so its pads, towards +X or -X.
constexpr float kFacingEast = -90;
constexpr float kFacingWest = 90;

/// One medicine's production: two dispensers, one behind the other, facing the intake side of their machine.
struct ProductionLine {
    struct Source {
        std::string id;
        MedicineType kind;
        LabelEnum label;
    };

    std::string machine;
    MedicineType product;
    /// Where the nearer dispenser stands.
    Vec3 at;
    std::array<Source, 2> sources;
};

/// In two columns, with an aisle across the middle that leads to the laboratory.
const std::array<ProductionLine, 4>& PharmacyLines() {
    using enum MedicineType;
    using L = LabelEnum;
    static const std::array<ProductionLine, 4> lines{{
        {"PillMachine",
         Pill,
         {-21, 0, 19},
         {{{"PillBottles", Pill_BottleIgridiant, L::UnlockPillMachineIngridientBottleLabel},
           {"PillBoxes", Pill_BagIgridiant, L::UnlockPillMachineIngridientBoxLabel}}}},
        {"SyrupMachine",
         Syrup,
         {-21, 0, 25.5f},
         {{{"SyrupPinkBottles", SimpleSyrup_Pink_Bottle_Igridiant, L::UnlockSyrupIngridient1Label},
           {"SyrupPurpleBottles", SimpleSyrup_Purple_Bottle_Igridiant, L::UnlockSyrupIngridient2Label}}}},
        {"BandageMachine",
         Bandage,
         {-13.6f, 0, 19},
         {{{"BandageSpools", Bandage_Thread_Ingridient1, L::UnlockBandageMachineIngridient1Label},
           {"BandageThreads", Bandage_Thread_Ingridient2, L::UnlockBandageMachineIngridient2Label}}}},
        {"SyringeMachine",
         Syringe,
         {-13.6f, 0, 25.5f},
         {{{"SyringeCrystals", Syringe_Ingridient_1, L::UnlockSyringeMachineIngridientPinkBottle},
           {"SyringeSerum", Syringe_Ingridient_2, L::UnlockSyringeMachineIngridientPurpleBottle}}}},
    }};
    return lines;
}

void PlaceLine(Floor& floor, const ProductionLine& line) {
    constexpr float kDispenserSpacing = 3;
    constexpr Vec3 kMachineFromFirst{3.8f, 0, 2};
    Vec3 at = line.at;
    for (const ProductionLine::Source& source : line.sources) {
        floor.Place(source.id, "Pharmacy", at, kFacingEast, Dispenser(source.kind, source.label));
        at.z += kDispenserSpacing;
    }
    floor.Place(line.machine, "Pharmacy", line.at + kMachineFromFirst, 0, Machine(line.product));
}

/// Emergency: the ambulances stop in the bay outside the sliding door; the first-aid bays stand along the east
/// wall, facing into the room, and their medicine cabinets against the north wall.
void PlaceEmergency(Floor& floor) {
    using enum MedicineType;
    floor.Place("EmergencyManagers", "", {16, 0, -9}, 0, EmergencyManagers());
    floor.Place("AmbulanceBay", "Emergency", {17.5f, 0, -10.2f}, 0,
                AmbulanceFleet({.arrival = {{40, 0, -19}, {30, 0, -18.6f}, {24, 0, -12.5f}},
                                .unloadAt = {17.5f, 0, -10.2f},
                                .departure = {{11, 0, -12.5f}, {4, 0, -18.6f}, {-40, 0, -19}},
                                .orangeNeeds = {Andrenaline},
                                .purpleNeeds = {ElectricShock}}));
    floor.Place("FirstAidOrange", "Emergency", {21.2f, 0, 1}, kFacingWest,
                FirstAidArea(MedicalStretcherType::Orange, {Andrenaline, ElectricShock}));
    floor.Place("FirstAidPurple", "Emergency", {21.2f, 0, 6.6f}, kFacingWest,
                FirstAidArea(MedicalStretcherType::Purple, {ElectricShock, Andrenaline}));
    floor.Place("AdrenalineCabinet", "Emergency", {12, 0, 10.6f}, 0,
                FirstAidDispenser(Andrenaline, LabelEnum::UnlockAdreanalineLabel));
    floor.Place("ShockCabinet", "Emergency", {14.6f, 0, 10.6f}, 0,
                FirstAidDispenser(ElectricShock, LabelEnum::UnlockEnergySchock));
    floor.Place("AdrenalineEmergency", "", {}, 0, AddToList(Andrenaline, MedicineList::Emergencies));
    floor.Place("ShockEmergency", "", {}, 0, AddToList(ElectricShock, MedicineList::Emergencies));
    floor.Place("EmergencyLesson", "", {}, 0, EmergencyLesson("FirstAidOrange", Andrenaline));
    // The stretcher crew waits by the door for the ambulances; the emergency doctor between the bays and the cabinets.
    floor.Place("StretcherCrew", "Emergency", {11, 0, -3}, kFacingEast, StretcherCrew());
    floor.Place("EmergencyDoctor", "Emergency", {16, 0, 4}, kFacingEast, EmergencyDoctor("Emergency"));
}

}  // namespace

/// The very first play: the taxi ride to the locked entrance, then a lesson for each thing the player first does.
void PlaceTutorial(Floor& floor) {
    // The lane is the road's middle; the player gets out on the forecourt.
    floor.Place("Intro", "", {0, 0, -6}, 0, Intro({.laneDistance = 13, .dropOffDistance = 5}));
    floor.Place("OfficeLesson", "", {}, 0, OfficeLesson());
    floor.Place("PickUpBags", "", {}, 0, PickUpLesson(MedicineType::Pill_BagIgridiant));
    floor.Place("FeedBags", "", {}, 0, FeedLesson(MedicineType::Pill_BagIgridiant));
    floor.Place("PickUpBottles", "", {}, 0, PickUpLesson(MedicineType::Pill_BottleIgridiant));
    floor.Place("FeedBottles", "", {}, 0, FeedLesson(MedicineType::Pill_BottleIgridiant));
    floor.Place("PickUpPills", "", {}, 0, PickUpLesson(MedicineType::Pill));
    floor.Place("HandOverLesson", "", {}, 0, HandOverLesson("TreatmentChair"));
    floor.Place("CashLesson", "", {}, 0, CashLesson("TreatmentChair"));
}

void PlaceGroundFloorFixtures(Floor& floor) {
    AddMoneyPool(floor.root());

    floor.Place("PatientRegistries", "", {0, 0, -9}, 0, PatientRegistries());
    floor.Place("PatientPool", "", {0, 0, -9}, 0, PatientPool());
    floor.Place("HospitalExit", "", {0, 0, -10}, 0, HospitalExit());
    PlaceMedicineSteps(floor);
    PlaceTutorial(floor);

    floor.Place("DoctorDesk", "Office", {-18, 0, 0}, 0, DoctorOffice("Treatment"));
    floor.Place("WaitingChairs", "Office", {-11.5f, 0, -3.5f}, 0, WaitingChairs());
    // Behind the desk, facing its patient.
    floor.Place("OfficeDoctor", "Office", {-18, 0, 1.1f}, 180, OfficeDoctor("Office"));

    // Treatment: the chairs in a row, with the medicine shelves along the back wall either side of the pharmacy's
    // door, and an aisle between them from the office's door.
    floor.Place("TreatmentChair", "Treatment", {-14, 0, 7.5f}, 0, TreatmentChair());
    floor.Place("TreatmentChair2", "Treatment", {-17.5f, 0, 7.5f}, 0, TreatmentChair());
    floor.Place("TreatmentChair3", "Treatment", {-21.5f, 0, 7.5f}, 0, TreatmentChair());
    floor.Place("PillShelf", "Treatment", {-19.6f, 0, 14}, 0, Shelf(MedicineType::Pill, LabelEnum::UnlockStackPill));
    floor.Place("SyrupShelf", "Treatment", {-22, 0, 14}, 0, Shelf(MedicineType::Syrup, LabelEnum::UnlockStackSyrup));
    floor.Place("BandageShelf", "Treatment", {-13.2f, 0, 14}, 0,
                Shelf(MedicineType::Bandage, LabelEnum::UnlockStackBandage));
    floor.Place("SyringeShelf", "Treatment", {-10.8f, 0, 14}, 0,
                Shelf(MedicineType::Syringe, LabelEnum::UnlockStackSyringe));

    AddProductionManagers(floor);
    for (const ProductionLine& line : PharmacyLines()) PlaceLine(floor, line);
    floor.Place("Trash", "Pharmacy", {-8.8f, 0, 17.2f}, kFacingWest, Trash());

    // She waits between the treatment chairs and the ward, and carries to both.
    floor.Place("Nurse", "Treatment", {-10.5f, 0, 10.5f}, kFacingWest, Nurse({"Treatment", "Ward"}, "Laboratory"));
    // A second nurse, for gems, waits in the ward once the first is hired.
    floor.Place("GemNurse", "Ward", {-4.5f, 0, 11.6f}, 0,
                GemHire(Nurse({"Treatment", "Ward"}, "Laboratory", LabelEnum::UnlockNurseGemLabel), 50, "Nurse"));
    // The storage worker waits below the pharmacy's door, between the shelves that it stocks, and asks in the
    // pharmacy's aisle for what no machine offers; the lab worker stands in that aisle, among the lines it feeds.
    floor.Place("StorageWorker", "Treatment", {-16.4f, 0, 13.2f}, 0,
                StorageWorker("Pharmacy", {"Treatment"}, {-2.6f, 0, 10.3f}));
    floor.Place("LabWorker", "Pharmacy", {-15, 0, 23.5f}, kFacingEast, LabWorker("Pharmacy"));

    floor.Place("WardDoor", "Ward", {0, 0, 8}, 0, KeyDoor(2, 4));
    floor.Place("WardBed1", "Ward", {-2.3f, 0, 15}, 0, WardBed());
    floor.Place("WardBed2", "Ward", {1.9f, 0, 15}, 0, WardBed());
    floor.Place("WardBed3", "Ward", {-5.8f, 0, 15}, 0, WardBed());
    floor.Place("WardBed4", "Ward", {5.4f, 0, 15}, 0, WardBed());

    // The laboratory is entered from the pharmacy, whose medicines it refines; its machines stand along the far wall.
    floor.Place("LabDoor", "Laboratory", {-8, 0, 24}, kFacingWest, KeyDoor(4));
    floor.Place("PillUpgrade", "Laboratory", {-5.6f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Pill));
    floor.Place("SyrupUpgrade", "Laboratory", {-1.9f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Syrup));
    floor.Place("BandageUpgrade", "Laboratory", {1.9f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Bandage));
    floor.Place("SyringeUpgrade", "Laboratory", {5.6f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Syringe));

    PlaceEmergency(floor);

    // One worker-upgrade station for each level, each for the workers that level's pads hire: the third level hires
    // the office's doctor and the nurse, and no other level hires anyone yet.
    static const UpgradeStationRow kStations[] = {
        {.id = "LocalUpgradeStation1", .department = "Reception", .at = {-5, 0, -3}, .level = 1},
        {.id = "LocalUpgradeStation2", .department = "Reception", .at = {5, 0, -3}, .level = 2},
        {.id = "LocalUpgradeStation3",
         .department = "Toilets",
         .at = {11.5f, 0, 14.5f},
         .level = 3,
         .workers = {"OfficeDoctor", "Nurse"}},
        {.id = "LocalUpgradeStation4", .department = "Storage", .at = {13, 0, 25}, .level = 4},
        {.id = "LocalUpgradeStation5", .department = "Storage", .at = {19, 0, 25}, .level = 5},
    };
    PlaceLocalUpgradeStations(floor, kStations);
    // Reception: the desk faces the entrance, its visitors rest on chairs either side of the way to the ward.
    floor.Place("ReceptionDesk", "Reception", {0, 0, 2.5f}, 0, ReceptionDesk());
    floor.Place("Receptionist", "Reception", {0, 0, 3.65f}, 0, Receptionist());
    floor.Place("ReceptionChairs", "Reception", {-4.6f, 0, 5.6f}, 0, ReceptionChairs());
    floor.Place("ReceptionChairs2", "Reception", {4.6f, 0, 5.6f}, 0, ReceptionChairs());

    // The pharmacy's counter, between the treatment chairs and the shelves: its worker fetches from the machines.
    using enum MedicineType;
    floor.Place("PharmacyDesk", "Treatment", {-19.4f, 0, 11}, 0, PharmacyDesk({Pill, Syrup, Bandage, Syringe}));
    floor.Place("PharmacyWorker", "Treatment", {-23.3f, 0, 11}, 0, PharmacyWorker("PharmacyDesk"));

    // The toilets along the back wall, their paper beside them; the cleaner keeps to his room next door.
    floor.Place("Toilet1", "Toilets", {9.4f, 0, 19.2f}, 0, Toilet());
    floor.Place("Toilet2", "Toilets", {11, 0, 19.2f}, 0, Toilet());
    floor.Place("Toilet3", "Toilets", {12.6f, 0, 19.2f}, 0, Toilet());
    floor.Place("ToiletPaper", "Toilets", {14.6f, 0, 18.9f}, 0,
                Dispenser(Toilet_Paper, LabelEnum::UnlockToiletPaperLabel));
    floor.Place("Cleaner", "Janitor", {22, 0, 16.6f}, kFacingWest, Cleaner("Toilets", "ToiletPaper"));
}

const StepTable& GroundFloorSteps() {
    static const StepTable table{
        {
            .steps =
                {
                    {.site = "PrescribePill", .kind = StepKind::Fixture},
                    {.site = "PillDisease", .kind = StepKind::Fixture},
                    // The game starts without cash, so the office, the first treatment chair and the pill line are
                    // found for free; the fourth find brings the first patient, whose treatment pays the first pad.
                    {.site = "DoctorDesk", .kind = StepKind::Crate},
                    {.site = "WaitingChairs", .kind = StepKind::Dirt},
                    {.site = "TreatmentChair", .kind = StepKind::Crate},
                    {.site = "PillBoxes", .kind = StepKind::Dirt},
                    {.site = "OfficeLesson", .kind = StepKind::Fixture},
                    {.site = "PillBottles", .kind = StepKind::Crate},
                    {.site = "PillMachine", .kind = StepKind::Dirt},
                    {.site = "PickUpBags", .kind = StepKind::Fixture, .after = {"OfficeLesson", "PillMachine"}},
                    {.site = "FeedBags", .kind = StepKind::Fixture},
                    {.site = "PickUpBottles", .kind = StepKind::Fixture},
                    {.site = "FeedBottles", .kind = StepKind::Fixture},
                    {.site = "PickUpPills", .kind = StepKind::Fixture},
                    {.site = "HandOverLesson", .kind = StepKind::Fixture},
                    {.site = "CashLesson", .kind = StepKind::Fixture},
                    {.site = "PillShelf", .price = 25, .after = {"PillMachine"}},
                    {.site = "TreatmentChair2", .price = 30},
                },
            .opens = "WardDoor",
        },
        // The ward, and the syrup.
        {
            .steps =
                {
                    {.site = "WardBed1", .price = 30, .after = {"WardDoor"}},
                    {.site = "WardBed2", .price = 35},
                    {.site = "SyrupPinkBottles", .kind = StepKind::Crate},
                    {.site = "SyrupPurpleBottles", .kind = StepKind::Dirt},
                    {.site = "SyrupMachine", .price = 40},
                    {.site = "IntroduceSyrup", .kind = StepKind::Fixture},
                    {.site = "PrescribeSyrup", .kind = StepKind::Fixture},
                    {.site = "SyrupDisease", .kind = StepKind::Fixture},
                    {.site = "SyrupShelf", .price = 45},
                    {.site = "TreatmentChair3", .price = 50},
                },
        },
        // More beds and chairs, the bandage and the syringe; the laboratory's key comes with the last.
        {
            .steps =
                {
                    {.site = "WardBed3", .price = 55},
                    // From here on the desk serves itself.
                    {.site = "OfficeDoctor", .price = 60},
                    {.site = "ReceptionChairs", .kind = StepKind::Dirt},
                    {.site = "ReceptionDesk", .price = 60},
                    {.site = "BandageSpools", .kind = StepKind::Crate},
                    {.site = "BandageThreads", .kind = StepKind::Dirt},
                    {.site = "BandageMachine", .price = 80},
                    {.site = "IntroduceBandage", .kind = StepKind::Fixture},
                    {.site = "PrescribeBandage", .kind = StepKind::Fixture},
                    {.site = "BandageShelf", .price = 100},
                    {.site = "BandageDisease", .kind = StepKind::Fixture},
                    {.site = "WardBed4", .price = 110},
                    {.site = "Nurse", .price = 120},
                    {.site = "SyringeCrystals", .kind = StepKind::Crate},
                    {.site = "SyringeSerum", .kind = StepKind::Dirt},
                    {.site = "SyringeMachine", .price = 130},
                    {.site = "IntroduceSyringe", .kind = StepKind::Fixture},
                    {.site = "PrescribeSyringe", .kind = StepKind::Fixture},
                    {.site = "SyringeDisease", .kind = StepKind::Fixture},
                    {.site = "Trash", .kind = StepKind::Crate},
                    {.site = "StorageWorker", .price = 140},
                    {.site = "SyringeShelf", .price = 150},
                    {.site = "LabWorker", .price = 160},
                    {.site = "Toilet1", .price = 60, .after = {"WardBed3"}},
                    {.site = "ToiletPaper", .kind = StepKind::Crate},
                    {.site = "Toilet2", .price = 75},
                    {.site = "Toilet3", .price = 90},
                },
            .opens = "LabDoor",
        },
        // The laboratory's upgrades, each of a medicine that the pharmacy makes.
        {
            .steps =
                {
                    {.site = "PillUpgrade", .price = 180, .after = {"LabDoor"}},
                    {.site = "SyrupUpgrade", .price = 200},
                    {.site = "BandageUpgrade", .price = 220},
                    {.site = "SyringeUpgrade", .price = 240},
                    // Emergency: the orange bay and its medicine, the ambulances, then the lesson of their first
                    // patient; the purple bay comes last.
                    {.site = "AdrenalineCabinet", .kind = StepKind::Crate, .after = {"LabDoor"}},
                    {.site = "AdrenalineEmergency", .kind = StepKind::Fixture},
                    {.site = "FirstAidOrange", .price = 90},
                    {.site = "AmbulanceBay", .price = 70},
                    {.site = "EmergencyLesson", .kind = StepKind::Fixture, .after = {"FirstAidOrange", "AmbulanceBay"}},
                    {.site = "ShockCabinet", .price = 160, .after = {"EmergencyLesson"}},
                    {.site = "ShockEmergency", .kind = StepKind::Fixture},
                    {.site = "FirstAidPurple", .price = 250},
                    {.site = "EmergencyDoctor", .price = 200},
                    {.site = "StretcherCrew", .price = 220},
                    {.site = "ReceptionChairs2", .price = 120, .after = {"LabDoor"}},
                    {.site = "Receptionist", .price = 150},
                    {.site = "Cleaner", .price = 160, .after = {"LabDoor"}},
                    {.site = "PharmacyDesk", .price = 170, .after = {"LabDoor"}},
                    {.site = "PharmacyWorker", .price = 200},
                },
        },
    };
    return table;
}

}  // namespace velmora::content
