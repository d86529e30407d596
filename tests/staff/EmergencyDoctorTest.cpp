/*
 * Runs emergency doctors on a small floor and checks which stations they claim, what they carry
 * and what stays in the dispensers. The fixture places everything and finishes the wiring once; a
 * test then upgrades the doctors it wants, parks patients and steps the engine at the physics
 * rate. Results are read from station flags, doctor states and stock counts. Since a dispenser
 * starts with three items, each trip shows as one item less.
 */
#include <gtest/gtest.h>

#include "content/staff/Staff.h"
#include "staff/Emergency.h"
#include "staff/medical/AIEmergencyDoctorController.h"

namespace velmora {
namespace {

using namespace emergency;
using enum MedicineType;
using States = AIEmergencyDoctorController::AiPatientReceiverStates;

/// Three orange slots in a row, a dispenser of shocks and one of adrenaline, a bin, and two emergency doctors.
class EmergencyDoctorTest : public testing::Test {
protected:
    EmergencyDoctorTest() {
        for (int slot = 0; slot < 3; ++slot) {
            // The slots stand at x = -6, 0 and 6, all at z = 6, across the floor from the
            // dispensers at z = -6.
            floor.Place(SlotId(slot), kDepartment, {-6 + 6.0f * static_cast<float>(slot), 0, 6}, 0,
                        Slot(MedicalStretcherType::Orange));
        }
        floor.Place("Shocks", kDepartment, {-4, 0, -6}, 0, Dispenser(ElectricShock, 3));
        floor.Place("Adrenaline", kDepartment, {4, 0, -6}, 0, Dispenser(Andrenaline, 3));
        floor.Place("Bin", kDepartment, {10, 0, -2}, 0, Bin());
        floor.Place("Registries", "", {0, 0, -12}, 0, Registries());
        floor.Place("Doctor", kDepartment, {-2, 0, 0}, 0, content::EmergencyDoctor(kDepartment));
        floor.Place("Doctor2", kDepartment, {2, 0, 0}, 0, content::EmergencyDoctor(kDepartment));
        // Called after the last Place, so that the wiring sees all slots, dispensers and doctors
        // together.
        floor.FinishWiring();
    }

    static std::string SlotId(int slot) { return "Slot" + std::to_string(slot); }
    AIEmergencyDoctorController& Doctor(const char* id) { return floor.Get<AIEmergencyDoctorController>(id); }
    DiagnozeArea& Station(int slot) { return floor.Get<DiagnozeArea>(SlotId(slot)); }
    /// A patient who needs `need` is parked on the slot, and asks for it.
    void Park(int slot, MedicineType need) {
        // Every stretcher is created at the origin; only its spot is handed to the slot.
        MedicalStretcherController& stretcher = Stretcher(MedicalStretcherType::Orange, need, {0, 0, 0});
        floor.Get<DiagnozeEmptyArea>(SlotId(slot))
            .ActivateDiagnozeZone(stretcher.m_AiPatientReceiverPickup->ReturnAiPatientActivitie());
    }
    int Stock(const char* id) { return static_cast<int>(floor.Get<ward::Dispenser>(id).items.size()); }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += Time::kPhysicsStep) engine.Step(Time::kPhysicsStep);
    }
    /// Plays until the doctor is on its way with the medicine, and says whether it was in time.
    bool UntilDelivering(AIEmergencyDoctorController& doctor) {
        // The state is tested before each step, so play stops at the first step that reaches it,
        // or after 20 simulated seconds.
        for (double time = 0; time < 20 && doctor.state() != States::GiveMedicineToPatient;
             time += Time::kPhysicsStep) {
            engine.Step(Time::kPhysicsStep);
        }
        return doctor.state() == States::GiveMedicineToPatient;
    }

    // Members are built in this order and destroyed in reverse. The engine must come first,
    // because Ground() creates game objects while the floor is being initialised.
    Engine engine;
    content::Floor floor{Ground(), 1};
};

TEST_F(EmergencyDoctorTest, TwoDoctorsClaimTwoStationsAndEachBringsItsOwnMedicineInOneTrip) {
    Doctor("Doctor").Upgrade();
    Doctor("Doctor2").Upgrade();
    Park(0, ElectricShock);
    Park(2, Andrenaline);
    // Long enough for both claims; the deliveries are checked only after the longer run below.
    Play(1.5);
    EXPECT_TRUE(Station(0).IsAiDoctorTaked());
    EXPECT_TRUE(Station(2).IsAiDoctorTaked());
    EXPECT_NE(Doctor("Doctor").area(), Doctor("Doctor2").area());

    Play(20);
    EXPECT_TRUE(Station(0).IsMedicineUsed());
    EXPECT_TRUE(Station(2).IsMedicineUsed());
    // Three stocked less one taken leaves two in each dispenser, so neither doctor made a spare
    // trip.
    EXPECT_EQ(Stock("Shocks"), 2);
    EXPECT_EQ(Stock("Adrenaline"), 2);
    for (const char* id : {"Doctor", "Doctor2"}) {
        EXPECT_TRUE(Doctor(id).m_MedicineHolder->empty()) << id;
        EXPECT_EQ(Doctor(id).state(), States::FindPatientInDiagnozeZone) << id;
    }
}

TEST_F(EmergencyDoctorTest, AStationWhoseMedicineNoDispenserMakesStaysClaimedAndTheNextIsServed) {
    Doctor("Doctor").Upgrade();
    // The fixture has dispensers for shocks and adrenaline only, so nobody can fetch this
    // patient's medicine. The doctor must still go on to the second slot.
    Park(0, SpecBandage);
    Park(1, ElectricShock);
    Play(20);
    EXPECT_TRUE(Station(0).IsAiDoctorTaked());
    EXPECT_FALSE(Station(0).IsMedicineUsed());
    EXPECT_TRUE(Station(1).IsMedicineUsed());
    EXPECT_EQ(Stock("Shocks"), 2);
}

TEST_F(EmergencyDoctorTest, ServedBeforeItArrivesTheDoctorTakesTheMedicineOnOrBinsIt) {
    struct Case {
        bool anotherWaits;
        const char* what;
    };
    // Both cases run on the same floor, so the end of the loop has to restore the slots and the
    // stock.
    for (const Case& c : {Case{false, "into the bin"}, Case{true, "to the other patient"}}) {
        AIEmergencyDoctorController& doctor = Doctor("Doctor");
        doctor.Upgrade();
        Park(0, ElectricShock);
        if (c.anotherWaits) Park(1, ElectricShock);
        ASSERT_TRUE(UntilDelivering(doctor)) << c.what;
        ASSERT_EQ(doctor.area(), &Station(0));
        // The player gets there first.
        Station(0).TreatPatient(ward::Item(ElectricShock, {0, 1, 6}));
        Play(20);
        EXPECT_EQ(Station(1).IsMedicineUsed(), c.anotherWaits) << c.what;
        // The player's shock is made directly and never touches the dispenser. Only the doctor's
        // own item is missing, 3 - 1 = 2, even when a second patient was served.
        EXPECT_EQ(Stock("Shocks"), 2) << "no second trip " << c.what;
        EXPECT_TRUE(doctor.m_MedicineHolder->empty()) << c.what;
        EXPECT_EQ(doctor.state(), States::FindPatientInDiagnozeZone) << c.what;
        for (int slot : {0, 1}) floor.Get<DiagnozeEmptyArea>(SlotId(slot)).ActivateEmptyDiagnozeZone();
        // Puts back the one shock that was taken, so the next case starts from three again.
        floor.Get<ward::Dispenser>("Shocks").items.push_back(ward::Item(ElectricShock, {-4, 0, -6}));
        Play(1);
    }
}

}  // namespace
}  // namespace velmora
