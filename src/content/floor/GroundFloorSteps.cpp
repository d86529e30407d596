/*
 * Lays out the ground floor and tells in what order it is unlocked, at what price and with which
 * upgrade cards. The parts are tied together by plain string ids: PlaceGroundFloorFixtures
 * registers sites with Floor::Place, GroundFloorSteps names those sites again as steps in levels,
 * and GroundFloorUpgrades looks steps up by the same names to decide when a card appears. The
 * compiler checks none of these names, so a renamed site has to be renamed in the step table, the
 * worker lists of the upgrade stations and the catalogue too. Placing a site sets only where it
 * stands and what it becomes; the order of play comes from the step table. The table and the
 * catalogue are each built once, on first use, and handed out by reference, the catalogue's
 * construction reading the table.
 */
#include "content/floor/GroundFloorSteps.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/emergency/Emergency.h"
#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/guidance/Intro.h"
#include "content/guidance/Lessons.h"
#include "content/kit/Kit.h"
#include "content/liveops/RewardBags.h"
#include "content/machines/Machines.h"
#include "content/machines/Supplies.h"
#include "content/models/Machines.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "content/progression/KeyRoom.h"
#include "content/progression/MedicineSteps.h"
#include "content/props/Props.h"
#include "content/staff/Staff.h"
#include "content/stations/Amenities.h"
#include "content/stations/StationParts.h"
#include "content/stations/Stations.h"
#include "content/upgrades/Catalogue.h"
#include "content/upgrades/LocalUpgrades.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The sites of each medicine's steps: the two lists it joins, and the first patient who needs it. The pill, which
/// the game opens with, needs no introduction.
void PlaceMedicineSteps(Floor& floor) {
    // The string is not a display name but a fragment of site ids: the loop below joins it with a
    // prefix or suffix, and the joined result must match a row of the step table letter for
    // letter.
    const std::pair<MedicineType, std::string> medicines[] = {
        {MedicineType::Pill, "Pill"},
        {MedicineType::Syrup, "Syrup"},
        {MedicineType::Bandage, "Bandage"},
        {MedicineType::Syringe, "Syringe"},
    };
    // Syrup, for example, yields the sites PrescribeSyrup, SyrupDisease and IntroduceSyrup. The
    // pill yields only the first two, so these four medicines make 2 + 3 × 3 = 11 sites.
    for (const auto& [kind, name] : medicines) {
        // Being on the prescription list and being on the disease list are separate sites, so the
        // step table can put other steps between them: BandageShelf, for one, is listed between
        // PrescribeBandage and BandageDisease.
        floor.Place("Prescribe" + name, "", {}, 0, AddToList(kind, MedicineList::Prescriptions));
        floor.Place(name + "Disease", "", {}, 0, AddToList(kind, MedicineList::SimpleDiseases));
        // The first level of the step table accordingly has PrescribePill and PillDisease but no
        // IntroducePill. A row with that id would name a site that is not placed here.
        if (kind != MedicineType::Pill) floor.Place("Introduce" + name, "", {}, 0, Introduce(kind));
    }
    // The laboratory's refined medicines are prescribed once their machine stands, and the first is met at once.
    const std::pair<MedicineType, std::string> upgraded[] = {
        {MedicineType::Upgraded_Pill, "UpgradedPill"},
        {MedicineType::Upgraded_Syrup, "UpgradedSyrup"},
        {MedicineType::Upgraded_Bandage, "UpgradedBandage"},
        {MedicineType::Upgraded_Syringe, "UpgradedSyringe"},
    };
    // Two sites each, eight in all: a refined medicine joins the prescriptions but gets no Disease
    // site. The step table also turns the order round for these, listing Prescribe before
    // Introduce, where syrup, bandage and syringe are introduced first.
    for (const auto& [kind, name] : upgraded) {
        floor.Place("Prescribe" + name, "", {}, 0, AddToList(kind, MedicineList::Prescriptions));
        floor.Place("Introduce" + name, "", {}, 0, Introduce(kind));
    }
}

// One piece of furniture as data, so that a new piece needs a row here and, to be found or bought,
// a row in the step table under the same id. The row describes the place and the look; price and
// order are kept out of it.
struct FurnishingRow {
    std::string id;
    std::string department;
    // Borrowed, not owned: it points at one of the shared prop definitions, and several rows may
    // point at the same one, as the four plants do with kPlant. The placing loop dereferences it
    // without a test, so it must not be null.
    const Prop* prop;
    Color color;
    Vec3 at;
    // Rows that leave it out stand at yaw 0, as the two pallets, the storage sofa, its table and
    // the vending machine do.
    float yaw = 0;
};

/// What the rooms gain as the floor grows: each piece is a step, found in a crate or bought.
void PlaceFurnishings(Floor& floor) {
    using namespace props;
    // The colour follows the room: the pieces of one department share one colour, orange in the
    // storage and lavender in the laboratory, so a piece moved to another room needs its colour
    // changed with its department. The order of the rows says nothing about when a piece appears:
    // LabPlant2 stands after LabPlant here, yet comes before it in the step table.
    const FurnishingRow rows[] = {
        {"ReceptionAquarium", "Reception", &kAquarium, kTeal, {-7.6f, 0, 3}, kFacingEast},
        {"ReceptionSofa", "Reception", &kSofa, kTeal, {7.6f, 0, -2.2f}, kFacingWest},
        {"OfficeSofa", "Office", &kSofa, kBlue, {-23.6f, 0, -1}, kFacingEast},
        {"OfficePlant", "Office", &kPlant, kBlue, {-8.6f, 0, 3.4f}, kFacingWest},
        {"EmergencyPlant", "Emergency", &kPlant, kEmergency, {8.5f, 0, -5.4f}, kFacingNorth},

        {"JanitorCupboard", "Janitor", &kCabinet, kYellow, {19.5f, 0, 12.4f}, kFacingNorth},
        {"LabBench", "Laboratory", &kLabBench, kLavender, {-4, 0, 20.45f}, kFacingNorth},
        {"LabCabinet", "Laboratory", &kMedicineCabinet, kLavender, {7.6f, 0, 24}, kFacingWest},
        {"LabPlant", "Laboratory", &kPlant, kLavender, {7.6f, 0, 22.2f}, kFacingWest},
        {"LabPlant2", "Laboratory", &kPlant, kLavender, {-7.6f, 0, 21.4f}, kFacingEast},
        {"StoreRack1", "Storage", &kRack, kOrange, {10.5f, 0, 20.45f}, kFacingNorth},
        {"StoreRack2", "Storage", &kRack, kOrange, {14, 0, 20.45f}, kFacingNorth},
        {"StoreWasher", "Storage", &kWasher, kOrange, {16.5f, 0, 20.45f}, kFacingNorth},
        {"StoreCupboard1", "Storage", &kCabinet, kOrange, {23.6f, 0, 21.2f}, kFacingWest},
        {"StoreCupboard2", "Storage", &kCabinet, kOrange, {23.6f, 0, 23}, kFacingWest},
        {"StoreRack3", "Storage", &kRack, kOrange, {23.6f, 0, 26.6f}, kFacingWest},
        {"StorePallet1", "Storage", &kPallet, kOrange, {18.2f, 0, 29.3f}},
        {"StorePallet2", "Storage", &kPallet, kOrange, {20.4f, 0, 29.3f}},
        {"StoreLockers", "Storage", &kLockers, kOrange, {8.4f, 0, 28.5f}, kFacingEast},
        {"StoreSofa", "Storage", &kSofa, kOrange, {16, 0, 27}},
        {"StoreTable", "Storage", &kCoffeeTable, kOrange, {16, 0, 23.9f}},
        {"StoreVending", "Storage", &kVendingMachine, kOrange, {11.2f, 0, 29.3f}},
        {"OfficeBookshelf", "Office", &kBookshelf, kBlue, {-23.6f, 0, 2.5f}, kFacingEast},
        {"ForecourtBench1", "", &kParkBench, kTeal, {-4.3f, 0, -11}, kFacingEast},
        {"ForecourtBench2", "", &kParkBench, kTeal, {4.3f, 0, -11}, kFacingWest},
        {"ForecourtPlanter1", "", &kPlanter, kTeal, {-4.3f, 0, -13.4f}, kFacingEast},
        {"ForecourtPlanter2", "", &kPlanter, kTeal, {4.3f, 0, -13.4f}, kFacingWest},
    };
    // Furnishing is given the prop itself rather than the pointer, together with the row's colour,
    // so two rows with the same prop can still look different: the office's plant is blue and the
    // laboratory's are lavender.
    for (const FurnishingRow& row : rows)
        floor.Place(row.id, row.department, row.at, row.yaw, Furnishing(*row.prop, row.color));
}

/// One medicine's production: two dispensers, one behind the other, facing the intake side of their machine.
struct ProductionLine {
    // One ingredient's dispenser: the site id that the step table uses, the ingredient it gives
    // out, and the label passed along with it. The id and the ingredient are independent strings
    // and values, so PillBoxes has to be paired with Pill_BagIgridiant by hand; the pick-up
    // lessons refer to the ingredient, not to the id.
    struct Source {
        std::string id;
        MedicineType kind;
        LabelEnum label;
    };

    // The site id of the machine, which the step table, the price cards and the machine cards all
    // use again.
    std::string machine;
    MedicineType product;
    /// Where the nearer dispenser stands.
    Vec3 at;
    // Order matters: the first entry stands at the line's own position and the second one spacing
    // further along z. The size is fixed at two, and the machine's offset in PlaceLine is chosen
    // for two dispensers, so a third ingredient would need that offset looked at again.
    std::array<Source, 2> sources;
};

/// In two columns, with an aisle across the middle that leads to the laboratory.
const std::array<ProductionLine, 4>& PharmacyLines() {
    using enum MedicineType;
    using L = LabelEnum;
    // The columns stand at x -21 and -13.6, and within each the lines start at z 19 and 25.5. The
    // dispensers of a front line take z 19 and 22, so the aisle is the gap from 22 to 25.5, in
    // which the laboratory's door, at z 24, and the lab workers, at z 23.5, also lie. Moving a
    // line or widening the dispenser spacing narrows that aisle. The doubled braces are needed
    // because std::array wraps a plain array, and its elements here start with braces of their
    // own.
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
    // The array is static, so the reference stays valid for the rest of the program and the lines
    // are built only on the first call.
    return lines;
}

// Turns one line into three sites: its two dispensers, then the machine. For the pill line at
// {-21, 0, 19}, PillBottles stands at z 19, PillBoxes at z 22 and PillMachine at {-17.2, 0, 21},
// to the east of both and between them in z.
void PlaceLine(Floor& floor, const ProductionLine& line) {
    constexpr float kDispenserSpacing = 3;
    // Measured from the first dispenser, not from the last one or from the middle of the pair.
    // With dispensers 3 apart, a z offset of 2 puts the machine one unit short of the second.
    constexpr Vec3 kMachineFromFirst{3.8f, 0, 2};
    // A copy that walks along z, so that line.at still holds the first dispenser's place when the
    // machine is put down after the loop.
    Vec3 at = line.at;
    for (const ProductionLine::Source& source : line.sources) {
        floor.Place(source.id, "Pharmacy", at, kFacingEast, Dispenser(source.kind, source.label));
        // Advanced after placing, so the first dispenser stands exactly at the line's position.
        // When the loop ends, this has already moved past the second dispenser, to z 25 for the
        // pill line, and is no longer of use for the machine.
        at.z += kDispenserSpacing;
    }
    floor.Place(line.machine, "Pharmacy", line.at + kMachineFromFirst, 0, Machine(line.product));
}

/// Emergency: the ambulances stop in the bay outside the sliding door; the first-aid bays stand along the east
/// wall, facing into the room, and their medicine cabinets against the north wall, either side of its door.
void PlaceEmergency(Floor& floor) {
    using enum MedicineType;
    floor.Place("EmergencyManagers", "", {16, 0, -9}, 0, EmergencyManagers("Emergency"));
    // The ambulances cross from east to west: in from x 40, a stop at x 17.5, out to x -40. The
    // unloading point repeats the site's own position, so the two must be changed together. Both
    // paths have their far ends at z -19, which is also the intro's z of -6 less its lane distance
    // of 13, so moving the road means changing both places.
    floor.Place("AmbulanceBay", "Emergency", {17.5f, 0, -10.2f}, 0,
                AmbulanceFleet({.arrival = {{40, 0, -19}, {30, 0, -18.6f}, {24, 0, -12.5f}},
                                .unloadAt = {17.5f, 0, -10.2f},
                                .departure = {{11, 0, -12.5f}, {4, 0, -18.6f}, {-40, 0, -19}},
                                .orangeNeeds = {Andrenaline, SpecBandage},
                                .purpleNeeds = {ElectricShock, SpecialSyrup}}));
    // Both colours accept the same four medicines and differ only in order. Each list starts with
    // the first need of its own colour, and its second need comes third: adrenaline and the
    // special bandage for orange, the shock and the special syrup for purple. A medicine added to
    // the fleet's needs has to appear in the matching list here as well.
    const std::vector<MedicineType> orange{Andrenaline, ElectricShock, SpecBandage, SpecialSyrup};
    const std::vector<MedicineType> purple{ElectricShock, Andrenaline, SpecialSyrup, SpecBandage};
    // This bay and FirstAidPurple belong to the fourth level, their second copies to the fifth.
    // The emergency lesson refers to this one by its id.
    floor.Place("FirstAidOrange", "Emergency", {21.2f, 0, 1}, kFacingWest,
                FirstAidArea(MedicalStretcherType::Orange, orange));
    floor.Place("FirstAidPurple", "Emergency", {21.2f, 0, 6.6f}, kFacingWest,
                FirstAidArea(MedicalStretcherType::Purple, purple));
    floor.Place("FirstAidOrange2", "Emergency", {21.2f, 0, -4.3f}, kFacingWest,
                FirstAidArea(MedicalStretcherType::Orange, orange));
    // The odd one out: it stands across the room at x 11, level with FirstAidPurple at z 6.6, and
    // so faces east, towards it, while the other three face west from x 21.2.
    floor.Place("FirstAidPurple2", "Emergency", {11, 0, 6.6f}, kFacingEast,
                FirstAidArea(MedicalStretcherType::Purple, purple));
    floor.Place("AdrenalineCabinet", "Emergency", {11.9f, 0, 10.6f}, 0,
                FirstAidDispenser(Andrenaline, LabelEnum::UnlockAdreanalineLabel));
    floor.Place("ShockCabinet", "Emergency", {19.7f, 0, 10.6f}, 0,
                FirstAidDispenser(ElectricShock, LabelEnum::UnlockEnergySchock));
    // A medicine joins the emergencies through a site of its own, apart from its cabinet. The step
    // table lists each of these directly after the cabinet that gives the medicine out, as
    // AdrenalineEmergency after AdrenalineCabinet; keep that order, or patients could need
    // something that no cabinet offers yet.
    floor.Place("AdrenalineEmergency", "", {}, 0, AddToList(Andrenaline, MedicineList::Emergencies));
    floor.Place("ShockEmergency", "", {}, 0, AddToList(ElectricShock, MedicineList::Emergencies));
    floor.Place("AdrenalineCabinet2", "Emergency", {9.6f, 0, 10.6f}, 0,
                FirstAidDispenser(Andrenaline, LabelEnum::UnlockAdreanalineLabel));
    floor.Place("BandageCabinet", "Emergency", {21.6f, 0, 10.6f}, 0,
                FirstAidDispenser(SpecBandage, LabelEnum::UnlockBandageLabel));
    floor.Place("SyrupCabinet", "Emergency", {23.4f, 0, 10.6f}, 0,
                FirstAidDispenser(SpecialSyrup, LabelEnum::UnlockSyrupLabel));
    floor.Place("SpecBandageEmergency", "", {}, 0, AddToList(SpecBandage, MedicineList::Emergencies));
    floor.Place("SpecialSyrupEmergency", "", {}, 0, AddToList(SpecialSyrup, MedicineList::Emergencies));
    // The bay and the medicine have to fit each other: adrenaline is one of the orange needs and
    // comes first in the orange bays' list. The step waits for both FirstAidOrange and
    // AmbulanceBay, since the lesson needs a bay and someone brought to it.
    floor.Place("EmergencyLesson", "", {}, 0, EmergencyLesson("FirstAidOrange", Andrenaline));
    // The stretcher crew waits by the door for the ambulances; the emergency doctor between the bays and the cabinets.
    floor.Place("StretcherCrew", "Emergency", {11, 0, -3}, kFacingEast, StretcherCrew());
    floor.Place("EmergencyDoctor", "Emergency", {16, 0, 4}, kFacingEast, EmergencyDoctor("Emergency"));
    floor.Place("StretcherCrew2", "Emergency", {13.5f, 0, -3}, kFacingEast, StretcherCrew());
    floor.Place("EmergencyDoctor2", "Emergency", {16, 0, 7.5f}, kFacingEast, EmergencyDoctor("Emergency"));
}

}  // namespace

/// The very first play: the taxi ride to the locked entrance, then a lesson for each thing the player first does.
void PlaceTutorial(Floor& floor) {
    // The lane is the road's middle; the player gets out on the forecourt.
    floor.Place("Intro", "", {0, 0, -6}, 0, Intro({.laneDistance = 13, .dropOffDistance = 5}));
    // The calls from here on stand in the order of play, but it is the step table that enforces
    // it. There this lesson comes well before the others, between PillBoxes and PillBottles, while
    // the pick-up lessons wait for both it and the pill machine.
    floor.Place("OfficeLesson", "", {}, 0, OfficeLesson());
    // The lessons follow one pill through the pharmacy: pick up an ingredient and feed it to the
    // machine, do the same with the other ingredient, then pick up the product. Both ingredients
    // must be those of the pill line, or the lesson asks for something that the opening machine
    // does not take.
    floor.Place("PickUpBags", "", {}, 0, PickUpLesson(MedicineType::Pill_BagIgridiant));
    floor.Place("FeedBags", "", {}, 0, FeedLesson(MedicineType::Pill_BagIgridiant));
    floor.Place("PickUpBottles", "", {}, 0, PickUpLesson(MedicineType::Pill_BottleIgridiant));
    floor.Place("FeedBottles", "", {}, 0, FeedLesson(MedicineType::Pill_BottleIgridiant));
    floor.Place("PickUpPills", "", {}, 0, PickUpLesson(MedicineType::Pill));
    // This lesson and the next name the same chair by its site id. It is the first chair, the only
    // one the table lists before the lessons; TreatmentChair2 is listed after them.
    floor.Place("HandOverLesson", "", {}, 0, HandOverLesson("TreatmentChair"));
    floor.Place("CashLesson", "", {}, 0, CashLesson("TreatmentChair"));
}

// Registers the whole floor in one pass, room by room. It calls PlaceTutorial and the helpers
// above itself, so a caller that also calls PlaceTutorial would place the lessons a second time.
// Nothing here tests whether an id is already taken, so ids must be kept unique by hand, which is
// what the number suffixes such as Nurse2 do.
void PlaceGroundFloorFixtures(Floor& floor) {
    // Goes on the floor's root object rather than through Place, so it has no site id and no step
    // can refer to it. It is added ahead of the first site.
    AddMoneyPool(floor.root());

    floor.Place("PatientRegistries", "", {0, 0, -9}, 0, PatientRegistries());
    floor.Place("PatientPool", "", {0, 0, -9}, 0, PatientPool());
    floor.Place("HospitalExit", "", {0, 0, -10}, 0, HospitalExit());
    PlaceMedicineSteps(floor);
    PlaceTutorial(floor);

    // The argument is another department than the desk's own: the desk stands in the office but is
    // given Treatment, the name under which the chairs and shelves below are placed. The office's
    // doctor, in contrast, is given Office.
    floor.Place("DoctorDesk", "Office", {-18, 0, 0}, 0, DoctorOffice("Treatment"));
    // The three rows share z -3.5 and stand at x -11.5, -15 and -21.5. The wider gap between the
    // last two leaves x -18 free, which is the line of the doctor's desk.
    floor.Place("WaitingChairs", "Office", {-11.5f, 0, -3.5f}, 0, WaitingChairs());
    floor.Place("WaitingChairs2", "Office", {-15, 0, -3.5f}, 0, WaitingChairs());
    floor.Place("WaitingChairs3", "Office", {-21.5f, 0, -3.5f}, 0, WaitingChairs());
    // Behind the desk, facing its patient.
    floor.Place("OfficeDoctor", "Office", {-18, 0, 1.1f}, 180, OfficeDoctor("Office"));

    // Treatment: the chairs in a row, with the medicine shelves along the back wall either side of the pharmacy's
    // door, and an aisle between them from the office's door.
    floor.Place("TreatmentChair", "Treatment", {-14, 0, 7.5f}, 0, TreatmentChair());
    floor.Place("TreatmentChair2", "Treatment", {-17.5f, 0, 7.5f}, 0, TreatmentChair());
    floor.Place("TreatmentChair3", "Treatment", {-21.5f, 0, 7.5f}, 0, TreatmentChair());
    // The four shelves share z 14, two on each side of the opening. The inner ones stand at x
    // -19.6 and -13.2, which leaves 6.4 between them, and the storage worker waits at x -16.4,
    // exactly in the middle. A shelf moved inwards would close in on both the worker and the way
    // to the pharmacy.
    floor.Place("PillShelf", "Treatment", {-19.6f, 0, 14}, 0, Shelf(MedicineType::Pill, LabelEnum::UnlockStackPill));
    floor.Place("SyrupShelf", "Treatment", {-22, 0, 14}, 0, Shelf(MedicineType::Syrup, LabelEnum::UnlockStackSyrup));
    floor.Place("BandageShelf", "Treatment", {-13.2f, 0, 14}, 0,
                Shelf(MedicineType::Bandage, LabelEnum::UnlockStackBandage));
    floor.Place("SyringeShelf", "Treatment", {-10.8f, 0, 14}, 0,
                Shelf(MedicineType::Syringe, LabelEnum::UnlockStackSyringe));

    AddProductionManagers(floor);
    // Four lines of three sites each, twelve in all. The order of the lines has no bearing on when
    // they open: the pill line belongs to the first level, the syrup line to the second, and the
    // bandage and syringe lines to the third.
    for (const ProductionLine& line : PharmacyLines()) PlaceLine(floor, line);
    floor.Place("Trash", "Pharmacy", {-8.8f, 0, 17.2f}, kFacingWest, Trash());

    // She waits between the treatment chairs and the ward, and carries to both and to the office's couch.
    floor.Place("Nurse", "Treatment", {-10.5f, 0, 10.5f}, kFacingWest,
                Nurse({"Treatment", "Ward", "Office"}, "Laboratory"));
    // A nurse for gems waits in the ward once the first is hired; another, for cash, beside her before the
    // laboratory's door.
    floor.Place("Nurse2", "Ward", {-2.3f, 0, 17.4f}, 0, Nurse({"Treatment", "Ward", "Office"}, "Laboratory"));
    // The same nurse as the others, with a label of her own, wrapped so that she is hired for 50
    // gems. She has no row in the step table; the last argument ties her to the first nurse by
    // site id, so renaming that site means changing it here too.
    floor.Place(
        "GemNurse", "Ward", {0, 0, 17.4f}, 0,
        GemHire(Nurse({"Treatment", "Ward", "Office"}, "Laboratory", LabelEnum::UnlockNurseGemLabel), 50, "Nurse"));
    // The storage worker waits below the pharmacy's door, between the shelves that it stocks, and asks in the
    // pharmacy's aisle for what no machine offers; the lab worker stands in that aisle, among the lines it feeds.
    floor.Place("StorageWorker", "Treatment", {-16.4f, 0, 13.2f}, 0,
                StorageWorker("Pharmacy", {"Treatment"}, {-2.6f, 0, 10.3f}));
    // Both lab workers stand at z 23.5, in the aisle between the dispensers at z 22 and those at z
    // 25.5, on the side of the second column.
    floor.Place("LabWorker", "Pharmacy", {-15, 0, 23.5f}, kFacingEast, LabWorker("Pharmacy"));
    floor.Place("LabWorker2", "Pharmacy", {-11.5f, 0, 23.5f}, kFacingEast, LabWorker("Pharmacy"));
    // The second storage worker keeps the ward's own shelves.
    floor.Place("StorageWorker2", "Ward", {2.3f, 0, 17.4f}, 0, StorageWorker("Pharmacy", {"Ward"}, {-21.3f, 0, 6.1f}));

    // The first level of the step table names this id in its opens field, and WardBed1, the first
    // step of the second level, waits for it. LabDoor plays the same part after the third level.
    floor.Place("WardDoor", "Ward", {0, 0, 8}, 0, KeyDoor(2, 4));
    // The row stands at z 15 with 3.5 between neighbours on either side and a wider gap of 4.2 in
    // the middle, from x -2.3 to 1.9. The numbers in the ids are not the order of purchase: the
    // table sells 1, 2 and 5 in the second level, 3 and 4 in the third and 6 in the fourth.
    floor.Place("WardBed1", "Ward", {-2.3f, 0, 15}, 0, WardBed());
    floor.Place("WardBed2", "Ward", {1.9f, 0, 15}, 0, WardBed());
    floor.Place("WardBed3", "Ward", {-5.8f, 0, 15}, 0, WardBed());
    floor.Place("WardBed4", "Ward", {5.4f, 0, 15}, 0, WardBed());
    // Two more by the side walls, clear of the row's stretcher stops, and shelves of its own along the back wall.
    floor.Place("WardBed5", "Ward", {-6.9f, 0, 9.7f}, kFacingEast, WardBed());
    floor.Place("WardBed6", "Ward", {6.9f, 0, 9.7f}, kFacingWest, WardBed());
    // These shelves mirror each other about x 0, and the inner pair at -3.9 and 3.9 leaves room
    // for the two nurses and the storage worker who wait at z 17.4. They open one to a level, from
    // the second to the fifth, each later than the treatment room's shelf for the same medicine.
    floor.Place("PillShelf2", "Ward", {-6.4f, 0, 18.8f}, 0, Shelf(MedicineType::Pill, LabelEnum::UnlockStackPill));
    floor.Place("SyrupShelf2", "Ward", {-3.9f, 0, 18.8f}, 0, Shelf(MedicineType::Syrup, LabelEnum::UnlockStackSyrup));
    floor.Place("BandageShelf2", "Ward", {3.9f, 0, 18.8f}, 0,
                Shelf(MedicineType::Bandage, LabelEnum::UnlockStackBandage));
    floor.Place("SyringeShelf2", "Ward", {6.4f, 0, 18.8f}, 0,
                Shelf(MedicineType::Syringe, LabelEnum::UnlockStackSyringe));

    // The laboratory is entered from the pharmacy, whose medicines it refines; its machines stand along the far wall.
    floor.Place("LabDoor", "Laboratory", {-8, 0, 24}, kFacingWest, KeyDoor(4));
    floor.Place("PillUpgrade", "Laboratory", {-5.6f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Pill));
    floor.Place("SyrupUpgrade", "Laboratory", {-1.9f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Syrup));
    floor.Place("BandageUpgrade", "Laboratory", {1.9f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Bandage));
    floor.Place("SyringeUpgrade", "Laboratory", {5.6f, 0, 28.6f}, 0, Machine(MedicineType::Upgraded_Syringe));

    PlaceEmergency(floor);

    // One worker-upgrade station for each level, for the workers that level's pads hire: in the separate mode a level
    // is done only when its station is, so a station lists no worker of a later level. The first two levels hire
    // nobody, and the receptionist and the pharmacy's workers take no upgrades.
    static const UpgradeStationRow kStations[] = {
        {.id = "LocalUpgradeStation1", .department = "Reception", .at = {-5, 0, -3}, .level = 1},
        {.id = "LocalUpgradeStation2", .department = "Reception", .at = {5, 0, -3}, .level = 2},
        {.id = "LocalUpgradeStation3",
         .department = "Toilets",
         .at = {11.5f, 0, 14.5f},
         .level = 3,
         .workers = {"OfficeDoctor", "Nurse", "StorageWorker", "LabWorker"}},
        {.id = "LocalUpgradeStation4",
         .department = "Storage",
         .at = {13, 0, 25},
         .level = 4,
         .workers = {"EmergencyDoctor", "StretcherCrew", "Cleaner"}},
        {.id = "LocalUpgradeStation5",
         .department = "Storage",
         .at = {19, 0, 25},
         .level = 5,
         .workers = {"Nurse2", "StorageWorker2", "LabWorker2", "EmergencyDoctor2", "StretcherCrew2"}},
    };
    // The stations come from this list, not from rows of the step table. A worker's id must stand
    // under the level in which the table hires that worker: moving Cleaner from the fourth level
    // to the fifth, for instance, means moving it from LocalUpgradeStation4 to
    // LocalUpgradeStation5. The rows are static, so they outlive this call.
    PlaceLocalUpgradeStations(floor, kStations);
    // Reception: the desk faces the entrance, its visitors rest on chairs either side of the way to the ward.
    floor.Place("ReceptionDesk", "Reception", {0, 0, 2.5f}, 0, ReceptionDesk());
    floor.Place("Receptionist", "Reception", {0, 0, 3.65f}, 0, Receptionist());
    // The pairs mirror each other at x -4.6 and 4.6 and at x -3.2 and 3.2, which leaves the middle
    // open. As with the beds, the suffix is not the order of unlocking: the first and the third
    // come in the third level, the second in the fourth and the fourth in the fifth.
    floor.Place("ReceptionChairs", "Reception", {-4.6f, 0, 5.6f}, 0, ReceptionChairs());
    floor.Place("ReceptionChairs2", "Reception", {4.6f, 0, 5.6f}, 0, ReceptionChairs());
    floor.Place("ReceptionChairs3", "Reception", {-3.2f, 0, -0.2f}, 0, ReceptionChairs());
    floor.Place("ReceptionChairs4", "Reception", {3.2f, 0, -0.2f}, 0, ReceptionChairs());

    // The pharmacy's counter, between the treatment chairs and the shelves: its worker fetches from the machines.
    using enum MedicineType;
    // Only the four basic medicines are handed to the counter; the refined ones are not in its
    // list. Both workers find the counter by its site id, and the table lists it ahead of them.
    floor.Place("PharmacyDesk", "Treatment", {-19.4f, 0, 11}, 0, PharmacyDesk({Pill, Syrup, Bandage, Syringe}));
    floor.Place("PharmacyWorker", "Treatment", {-23.3f, 0, 11}, 0, PharmacyWorker("PharmacyDesk"));
    floor.Place("PharmacyWorker2", "Treatment", {-12.3f, 0, 11}, 0, PharmacyWorker("PharmacyDesk"));

    // The toilets along the back wall, their paper by the door; the cleaner keeps to his room next door.
    floor.Place("Toilet1", "Toilets", {9.4f, 0, 19.2f}, 0, Toilet());
    floor.Place("Toilet2", "Toilets", {11, 0, 19.2f}, 0, Toilet());
    floor.Place("Toilet3", "Toilets", {12.6f, 0, 19.2f}, 0, Toilet());
    floor.Place("Toilet4", "Toilets", {14.2f, 0, 19.2f}, 0, Toilet());
    // The same kind of dispenser as the pharmacy's, with paper in place of an ingredient. The
    // cleaner below refers to it by site id and works in Toilets although he is placed in Janitor.
    // The table brings the paper in the third level and the cleaner in the fourth, so his supply
    // is there before he is.
    floor.Place("ToiletPaper", "Toilets", {9, 0, 13}, kFacingNorth,
                Dispenser(Toilet_Paper, LabelEnum::UnlockToiletPaperLabel));
    floor.Place("Cleaner", "Janitor", {22, 0, 16.6f}, kFacingWest, Cleaner("Toilets", "ToiletPaper"));
    PlaceFurnishings(floor);
    // Cash bags on the ways the player walks most: across the reception, past the office, into emergency.
    floor.Place("RewardBag1", "", {-5.5f, 0, -1.5f}, 0, RewardBag());
    // The three bags are steps as well, one each in the second, third and fourth levels, so they
    // do not all lie out from the start.
    floor.Place("RewardBag2", "", {-12, 0, 1.5f}, 0, RewardBag());
    floor.Place("RewardBag3", "", {13, 0, 1.5f}, 0, RewardBag());
}

// Five levels in order of play; the first and the third also name the door they open. A row
// carries either a price or a kind, never both. The names in an after list stand earlier in the
// table or are a door opened by an earlier level, which keeps the steps free of cycles; hold to
// that when adding rows. Prices may repeat but never fall, from 30 for PillShelf to 1100 for
// OfficeBookshelf. A priced row put in the middle shifts the ids of the pads after it, and with
// them the entries of the price list.
const StepTable& GroundFloorSteps() {
    // Prices rise along the table; the pads' ids, and so the tunable price list, follow its order.
    static const StepTable table{
        {
            .steps =
                {
                    {.site = "PrescribePill", .kind = StepKind::Fixture},
                    {.site = "PillDisease", .kind = StepKind::Fixture},
                    {.site = "DoctorDesk", .kind = StepKind::Crate},
                    {.site = "WaitingChairs", .kind = StepKind::Dirt},
                    {.site = "TreatmentChair", .kind = StepKind::Crate},
                    {.site = "PillBoxes", .kind = StepKind::Dirt},
                    {.site = "OfficeLesson", .kind = StepKind::Fixture},
                    {.site = "PillBottles", .kind = StepKind::Crate},
                    {.site = "PillMachine", .kind = StepKind::Dirt},
                    {.site = "PillShelf", .price = 30, .after = {"PillMachine"}},
                    {.site = "PickUpBags", .kind = StepKind::Fixture, .after = {"OfficeLesson", "PillMachine"}},
                    {.site = "FeedBags", .kind = StepKind::Fixture},
                    {.site = "PickUpBottles", .kind = StepKind::Fixture},
                    {.site = "FeedBottles", .kind = StepKind::Fixture},
                    {.site = "PickUpPills", .kind = StepKind::Fixture},
                    {.site = "HandOverLesson", .kind = StepKind::Fixture},
                    {.site = "CashLesson", .kind = StepKind::Fixture},
                    {.site = "TreatmentChair2", .price = 40, .after = {"PillShelf"}},
                },
            .opens = "WardDoor",
        },
        // The ward, and the syrup.
        {
            .steps =
                {
                    {.site = "WardBed1", .price = 45, .after = {"WardDoor"}},
                    {.site = "SyrupPinkBottles", .kind = StepKind::Crate},
                    {.site = "SyrupPurpleBottles", .kind = StepKind::Dirt},
                    {.site = "SyrupMachine", .price = 55},
                    {.site = "IntroduceSyrup", .kind = StepKind::Fixture},
                    {.site = "PrescribeSyrup", .kind = StepKind::Fixture},
                    {.site = "SyrupDisease", .kind = StepKind::Fixture},
                    {.site = "SyrupShelf", .price = 75},
                    {.site = "WardBed2", .price = 100},
                    {.site = "WaitingChairs2", .kind = StepKind::Dirt},
                    {.site = "TreatmentChair3", .price = 100},
                    {.site = "OfficeSofa", .kind = StepKind::Crate},
                    {.site = "WardBed5", .price = 100},
                    {.site = "RewardBag1", .kind = StepKind::Fixture},
                    {.site = "PillShelf2", .price = 100},
                },
        },
        // More beds and chairs, the bandage, the syringe and the toilets; the laboratory's key comes with the last.
        {
            .steps =
                {
                    {.site = "WardBed3", .price = 100},
                    {.site = "OfficeDoctor", .price = 100},
                    {.site = "ReceptionChairs", .kind = StepKind::Dirt},
                    {.site = "ReceptionDesk", .price = 100},
                    {.site = "BandageSpools", .kind = StepKind::Crate},
                    {.site = "BandageThreads", .kind = StepKind::Dirt},
                    {.site = "BandageMachine", .price = 100},
                    {.site = "IntroduceBandage", .kind = StepKind::Fixture},
                    {.site = "PrescribeBandage", .kind = StepKind::Fixture},
                    {.site = "BandageShelf", .price = 100},
                    {.site = "BandageDisease", .kind = StepKind::Fixture},
                    {.site = "WardBed4", .price = 100},
                    {.site = "Nurse", .price = 100},
                    {.site = "SyringeCrystals", .kind = StepKind::Crate},
                    {.site = "SyringeSerum", .kind = StepKind::Dirt},
                    {.site = "SyringeMachine", .price = 100},
                    {.site = "IntroduceSyringe", .kind = StepKind::Fixture},
                    {.site = "PrescribeSyringe", .kind = StepKind::Fixture},
                    {.site = "SyringeDisease", .kind = StepKind::Fixture},
                    {.site = "Trash", .kind = StepKind::Crate},
                    {.site = "StorageWorker", .price = 100},
                    {.site = "SyringeShelf", .price = 100},
                    {.site = "LabWorker", .price = 110},
                    {.site = "Toilet1", .price = 110, .after = {"WardBed3"}},
                    {.site = "ToiletPaper", .kind = StepKind::Crate},
                    {.site = "Toilet2", .price = 110},
                    {.site = "Toilet3", .price = 110},
                    {.site = "ReceptionChairs3", .kind = StepKind::Dirt, .after = {"ReceptionDesk"}},
                    {.site = "WaitingChairs3", .kind = StepKind::Crate},
                    {.site = "RewardBag2", .kind = StepKind::Fixture},
                    {.site = "SyrupShelf2", .price = 110},
                },
            .opens = "LabDoor",
        },
        // The laboratory's refined medicines, the emergency department and the staff who run the front.
        {
            .steps =
                {
                    {.site = "PillUpgrade", .price = 120, .after = {"LabDoor"}},
                    {.site = "PrescribeUpgradedPill", .kind = StepKind::Fixture},
                    {.site = "IntroduceUpgradedPill", .kind = StepKind::Fixture},
                    {.site = "SyrupUpgrade", .price = 120},
                    {.site = "PrescribeUpgradedSyrup", .kind = StepKind::Fixture},
                    {.site = "IntroduceUpgradedSyrup", .kind = StepKind::Fixture},
                    {.site = "AdrenalineCabinet", .kind = StepKind::Crate, .after = {"LabDoor"}},
                    {.site = "AdrenalineEmergency", .kind = StepKind::Fixture},
                    {.site = "FirstAidOrange", .price = 140},
                    {.site = "AmbulanceBay", .price = 140},
                    {.site = "EmergencyLesson", .kind = StepKind::Fixture, .after = {"FirstAidOrange", "AmbulanceBay"}},
                    {.site = "ShockCabinet", .price = 150, .after = {"EmergencyLesson"}},
                    {.site = "ShockEmergency", .kind = StepKind::Fixture},
                    {.site = "FirstAidPurple", .price = 150},
                    {.site = "EmergencyDoctor", .price = 160},
                    {.site = "StretcherCrew", .price = 160},
                    {.site = "ReceptionChairs2", .price = 170, .after = {"LabDoor"}},
                    {.site = "Receptionist", .price = 170},
                    {.site = "Cleaner", .price = 180, .after = {"LabDoor"}},
                    {.site = "PharmacyDesk", .price = 180, .after = {"LabDoor"}},
                    {.site = "PharmacyWorker", .price = 190},
                    {.site = "BandageUpgrade", .price = 200, .after = {"SyrupUpgrade"}},
                    {.site = "PrescribeUpgradedBandage", .kind = StepKind::Fixture},
                    {.site = "IntroduceUpgradedBandage", .kind = StepKind::Fixture},
                    {.site = "WardBed6", .price = 225, .after = {"LabDoor"}},
                    {.site = "RewardBag3", .kind = StepKind::Fixture, .after = {"EmergencyLesson"}},
                    {.site = "Toilet4", .price = 225, .after = {"LabDoor"}},
                    {.site = "BandageShelf2", .price = 250, .after = {"LabDoor"}},
                },
        },
        // The last of the first aid, a second worker of each kind, and the furnishings of every room.
        {
            .steps =
                {
                    {.site = "SyringeUpgrade", .price = 250},
                    {.site = "PrescribeUpgradedSyringe", .kind = StepKind::Fixture},
                    {.site = "IntroduceUpgradedSyringe", .kind = StepKind::Fixture},
                    {.site = "BandageCabinet", .kind = StepKind::Crate, .after = {"LabDoor"}},
                    {.site = "SpecBandageEmergency", .kind = StepKind::Fixture},
                    {.site = "FirstAidOrange2", .price = 300},
                    {.site = "SyrupCabinet", .price = 325},
                    {.site = "SpecialSyrupEmergency", .kind = StepKind::Fixture},
                    {.site = "FirstAidPurple2", .price = 350},
                    {.site = "Nurse2", .price = 350, .after = {"LabDoor"}},
                    {.site = "StorageWorker2", .price = 375},
                    {.site = "SyringeShelf2", .price = 375},
                    {.site = "LabWorker2", .price = 400, .after = {"LabDoor"}},
                    {.site = "EmergencyDoctor2", .price = 400, .after = {"FirstAidPurple2"}},
                    {.site = "StretcherCrew2", .price = 425},
                    {.site = "PharmacyWorker2", .price = 450, .after = {"LabDoor"}},
                    {.site = "AdrenalineCabinet2", .price = 450, .after = {"LabDoor"}},
                    {.site = "ReceptionChairs4", .kind = StepKind::Dirt, .after = {"LabDoor"}},
                    {.site = "LabPlant2", .kind = StepKind::Crate, .after = {"LabDoor"}},
                    {.site = "JanitorCupboard", .price = 500, .after = {"LabDoor"}},
                    {.site = "ReceptionSofa", .price = 550, .after = {"LabDoor"}},
                    {.site = "LabBench", .kind = StepKind::Crate, .after = {"LabDoor"}},
                    {.site = "LabCabinet", .price = 600},
                    {.site = "LabPlant", .price = 600},
                    {.site = "StoreRack1", .kind = StepKind::Crate, .after = {"LabDoor"}},
                    {.site = "StoreRack2", .price = 650},
                    {.site = "StoreWasher", .kind = StepKind::Dirt},
                    {.site = "StoreCupboard1", .price = 700},
                    {.site = "StoreCupboard2", .kind = StepKind::Crate},
                    {.site = "StoreRack3", .price = 750},
                    {.site = "StorePallet1", .kind = StepKind::Dirt},
                    {.site = "StorePallet2", .price = 800},
                    {.site = "StoreLockers", .price = 850},
                    {.site = "StoreSofa", .price = 850},
                    {.site = "StoreTable", .price = 900},
                    {.site = "ForecourtBench1", .kind = StepKind::Crate, .after = {"LabDoor"}},
                    {.site = "ForecourtBench2", .price = 950},
                    {.site = "ForecourtPlanter1", .price = 1000},
                    {.site = "ForecourtPlanter2", .price = 1050},
                    {.site = "StoreVending", .price = 1050, .after = {"LabDoor"}},
                    {.site = "OfficeBookshelf", .price = 1100, .after = {"LabDoor"}},
                },
        },
    };
    // Static, so the reference stays valid and later calls return the same table. Nothing in its
    // construction may call GroundFloorUpgrades: that catalogue reads this table while it is being
    // built, and entering a static again during its own initialisation is undefined behaviour.
    return table;
}

// Gathers three lists of cards, for staff, for prices and for machines, and joins them into one
// catalogue. Each card takes its moment of appearing from a site in the step table, so moving that
// site to another place in the table moves its cards along with it, with no change here.
const UpgradesDatabase& GroundFloorUpgrades() {
    using Scope = UpgradeScopeType;
    // The lambda is called on the spot, so the lists are built once, on the first call, and are
    // gone when it returns. The database it hands back must therefore not hold on to the arrays
    // themselves.
    static const UpgradesDatabase catalogue = [] {
        // Each scope's cards come once the pad of its first worker or machine is bought.
        const auto from = [](std::string_view site) { return CardsAfter(GroundFloorSteps(), site); };
        // One entry for each kind of worker, not for each person: the cards for nurses hang on
        // Nurse, and Nurse2 brings none of her own. The site must be the first of its kind in the
        // table, or the cards would come after a worker they apply to. The receptionist and the
        // pharmacy's workers are left out here, as they are from the stations.
        const StaffCards staff[] = {
            StaffCardsOf(Scope::DOCTOR, from("OfficeDoctor")),
            StaffCardsOf(Scope::NURSE, from("Nurse")),
            StaffCardsOf(Scope::STORAGE_WORKER, from("StorageWorker")),
            StaffCardsOf(Scope::LAB_WORKER, from("LabWorker")),
            StaffCardsOf(Scope::EMERGENCY_DOCTOR, from("EmergencyDoctor")),
            StaffCardsOf(Scope::EMERGENCY_WORKER, from("StretcherCrew")),
            StaffCardsOf(Scope::CLEANER, from("Cleaner")),
        };
        using enum MedicineType;
        // The price cards fall into two scopes. First aid pays the one amount kFirstAidPay
        // whichever medicine is used, while each prescribed medicine starts from its own price.
        constexpr Scope kFirstAid = Scope::EMERGENCY_MEDICINE;
        constexpr Scope kPrescribed = Scope::MEDICINE;
        // Builds the card of a prescribed medicine, so its base price is read from
        // stations::PriceOf and cannot drift from what that function says. The last argument is
        // the site id of the machine that makes the medicine, not a name to display. The capture
        // by reference is sound because this lambda is used only inside the enclosing one.
        const auto price = [&from](MedicineType kind, const char* key, const char* icon, const char* name,
                                   const char* machine) {
            // Brace initialisation refuses a narrowing conversion, so the change to float is
            // spelled out.
            return PriceCard{kPrescribed,  kind, key, icon, name, static_cast<float>(stations::PriceOf(kind)),
                             from(machine)};
        };
        // The keys have to stay distinct across both scopes, since a bandage and a syrup occur in
        // each: FirstAidBandage is the emergency one, Bandage the prescribed one and GoldBandage
        // the refined one. Adrenaline's card hangs on the first orange bay, which the table lists
        // after the adrenaline cabinet; the other three first-aid cards hang on their own
        // cabinets.
        const PriceCard prices[] = {
            {kFirstAid, Andrenaline, "FirstAidAdrenaline", "💉", "Adrenaline", kFirstAidPay, from("FirstAidOrange")},
            {kFirstAid, ElectricShock, "FirstAidShock", "⚡", "Electric shock", kFirstAidPay, from("ShockCabinet")},
            {kFirstAid, SpecBandage, "FirstAidBandage", "🩹", "Emergency bandage", kFirstAidPay,
             from("BandageCabinet")},
            {kFirstAid, SpecialSyrup, "FirstAidSyrup", "🧴", "Emergency syrup", kFirstAidPay, from("SyrupCabinet")},
            price(Pill, "Pill", "💊", "A pill", "PillMachine"),
            price(Syrup, "Syrup", "🧴", "A syrup", "SyrupMachine"),
            price(Bandage, "Bandage", "🩹", "A bandage", "BandageMachine"),
            price(Syringe, "Syringe", "💉", "A syringe", "SyringeMachine"),
            price(Upgraded_Pill, "GoldPill", "💊", "A gold pill", "PillUpgrade"),
            price(Upgraded_Syrup, "GoldSyrup", "🧴", "A gold syrup", "SyrupUpgrade"),
            price(Upgraded_Bandage, "GoldBandage", "🩹", "A gold bandage", "BandageUpgrade"),
            price(Upgraded_Syringe, "GoldSyringe", "💉", "A gold syringe", "SyringeUpgrade"),
        };
        // Each machine has a scope to itself, unlike the medicines, which share one and are told
        // apart by kind. The second field repeats the machine's site id, the same text that is
        // passed to the lookup at the end of the row, so the two should be changed together.
        const MachineCard machines[] = {
            {Scope::PILL_MACHINE, "PillMachine", "💊", "The pill machine", from("PillMachine")},
            {Scope::SYRUP_MACHINE, "SyrupMachine", "🧴", "The syrup machine", from("SyrupMachine")},
            {Scope::BANDAGE_MACHINE, "BandageMachine", "🩹", "The bandage machine", from("BandageMachine")},
            {Scope::SYRINGE_MACHINE, "SyringeMachine", "💉", "The syringe machine", from("SyringeMachine")},
            {Scope::PILL_UPGRADE_MACHINE, "PillUpgrade", "💊", "The gold pill press", from("PillUpgrade")},
            {Scope::SYRUP_UPGRADE_MACHINE, "SyrupUpgrade", "🧴", "The gold syrup mixer", from("SyrupUpgrade")},
            {Scope::BANDAGE_UPGRADE_MACHINE, "BandageUpgrade", "🩹", "The gold bandage roller",
             from("BandageUpgrade")},
            {Scope::SYRINGE_UPGRADE_MACHINE, "SyringeUpgrade", "💉", "The gold syringe filler", from("SyringeUpgrade")},
        };
        // Seven kinds of staff, twelve prices and eight machines go in. A new machine needs an
        // entry in both of the last two lists, one for what its medicine earns and one for the
        // machine itself.
        return FloorUpgrades(staff, prices, machines);
    }();
    return catalogue;
}

}  // namespace velmora::content
