/*
 * Plays a hired crew member moving stretchers from the ambulance to a diagnosis slot and, after
 * first aid, on to a ward bed. The fixture lays out a small floor through the content builder, and
 * the tests act as the ambulance, the ward and the player by calling the stretcher, the bed
 * manager and the beds directly. Progress is mostly awaited by condition, since walking times are
 * not fixed. Bed reservations are the shared state to watch: a crew member may hold one at a time
 * and has to give it up when asking for another.
 */
#include <gtest/gtest.h>

#include "content/staff/Staff.h"
#include "staff/Emergency.h"
#include "staff/medical/AiPatientReceiverController.h"

namespace velmora {
namespace {

using namespace emergency;
using enum MedicalStretcherType;
using States = AiPatientReceiverController::AiPatientReceiverStates;

/// A purple slot and an orange one, two ward beds, and a stretcher crew member who has been hired.
class StretcherCrewTest : public testing::Test {
protected:
    // By the time this body runs, the member initialisers have built the floor and looked up the
    // crew, so hiring is all that remains. The short run lets the crew settle before a test adds a
    // stretcher.
    StretcherCrewTest() {
        crew.Upgrade();
        Play(0.1);
    }

    // Called from the initialiser of `crew`, which makes the order of the members matter. Wiring
    // is finished after the last piece is placed, and the floor is returned so that the lookup can
    // be chained.
    content::Floor& Built() {
        floor.Place("Registries", "", {0, 0, -14}, 0, Registries());
        floor.Place("PurpleSlot", kDepartment, {-5, 0, 6}, 0, Slot(Purple));
        floor.Place("OrangeSlot", kDepartment, {0, 0, 6}, 0, Slot(Orange));
        floor.Place("Bed1", "Ward", {8, 0, 2}, 0, Bed());
        floor.Place("Bed2", "Ward", {8, 0, 8}, 0, Bed());
        floor.Place("Crew", kDepartment, {-3, 0, -4}, 0, content::StretcherCrew());
        floor.FinishWiring();
        return floor;
    }

    EmptyBed& BedOf(const char* id) { return floor.Get<EmptyBed>(id); }
    /// An orange stretcher off the ambulance, on offer.
    MedicalStretcherController& Arrival() {
        // The stretcher is not on offer until its pick-up position is activated, which is what
        // makes it work for the crew.
        MedicalStretcherController& stretcher = Stretcher(Orange, MedicineType::ElectricShock, {-4, 0, -9});
        stretcher.ActivatePickUpPosition();
        return stretcher;
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += Time::kPhysicsStep) engine.Step(Time::kPhysicsStep);
    }
    bool Until(const std::function<bool()>& done, double seconds = 30) {
        // The condition is tested before each step, so nothing is played if it already holds. The
        // final call decides the result, so a timeout returns false.
        for (double time = 0; time < seconds && !done(); time += Time::kPhysicsStep) engine.Step(Time::kPhysicsStep);
        return done();
    }
    bool Pushing() const { return crew.state() == States::MoveInDiagnozeZone; }

    Engine engine;
    // Must stay above `crew` and `orange`: the first fills the floor while being initialised, and
    // the second looks up a slot placed by that call.
    content::Floor floor{Ground(), 1};
    AiPatientReceiverController& crew = Built().Get<AiPatientReceiverController>("Crew");
    DiagnozeEmptyArea& orange = floor.Get<DiagnozeEmptyArea>("OrangeSlot");
};

TEST_F(StretcherCrewTest, ArrivalsGoToASlotOfTheirKindAndAfterFirstAidToABedWhoseSlotIsFreed) {
    MedicalStretcherController& stretcher = Arrival();
    // Remembered now, because the patient later leaves the stretcher for the bed and has to be
    // recognised there.
    AiPatientController* patient = PatientOn(stretcher);
    ASSERT_TRUE(Until([&] { return !orange.IsVacant(); })) << "parked on the orange slot";
    EXPECT_TRUE(floor.Get<DiagnozeEmptyArea>("PurpleSlot").IsVacant());
    EXPECT_EQ(crew.state(), States::FindPatientEnvironment);
    EXPECT_TRUE(stretcher.m_NavMeshObstacle->enabled()) << "let go";
    EXPECT_TRUE(crew.GetComponent<NavAgent>()->enabled());
    Play(1.5);
    EXPECT_TRUE(floor.Get<DiagnozeArea>("OrangeSlot").gameObject().activeSelf()) << "first aid is asked for";

    // First aid done: the ward promises a bed and offers the stretcher again.
    floor.Get<PatientBedManager>().AddToListMedicalStretcher(stretcher);
    ASSERT_TRUE(Until([&] { return Pushing(); }));
    Play(0.1);
    EXPECT_TRUE(orange.IsVacant()) << "the slot is free once the stretcher leaves it";
    EXPECT_EQ(stretcher.m_NavMeshAgent->acceleration, 1000) << "a pushed stretcher is up to speed at once";
    EXPECT_EQ(stretcher.m_NavMeshAgent->angularSpeed, 1000) << "and turns at once";
    // The bed reserved for this push; it is read while pushing and kept, so that the arrival can
    // be checked against the same bed.
    EmptyBed* bed = crew.bed();
    ASSERT_NE(bed, nullptr);
    ASSERT_TRUE(Until([&] { return bed->m_AiPatientActivitie->occupant() == patient; }));
    EXPECT_EQ(crew.state(), States::FindPatientEnvironment);
    Play(2);
    EXPECT_FALSE(stretcher.gameObject().activeSelf()) << "the empty stretcher goes back to its pool";
}

TEST_F(StretcherCrewTest, AskingForAnotherBedGivesTheReservedOneBackAndWithNoneFreeTheCrewWaits) {
    MedicalStretcherController& stretcher = Arrival();
    ASSERT_TRUE(Until([&] { return !orange.IsVacant(); }));
    // Both beds are occupied before the stretcher is offered again, so the crew starts pushing
    // with no bed it can use.
    for (const char* id : {"Bed1", "Bed2"}) BedOf(id).PlayerUsingBed(true);
    floor.Get<PatientBedManager>().AddToListMedicalStretcher(stretcher);
    ASSERT_TRUE(Until([&] { return Pushing(); }));

    // Both beds are taken by the player in turn: the crew keeps asking, and holds no bed it cannot use.
    Play(1);
    EXPECT_TRUE(Pushing());
    EXPECT_FALSE(BedOf("Bed1").IsAiComing() && BedOf("Bed2").IsAiComing()) << "one reservation at most";
    // Taken after a second of pushing, so the comparison covers a crew that has already come to a
    // stand.
    const Vec3 held = stretcher.transform().position();
    Play(1);
    EXPECT_LT(Distance(stretcher.transform().position(), held), 0.2f) << "it stands holding the stretcher";

    // Freeing the second bed alone shows that the crew is still asking and is not tied to the
    // first one it tried.
    BedOf("Bed2").PlayerUsingBed(false);
    ASSERT_TRUE(Until([&] { return BedOf("Bed2").m_AiPatientActivitie->IsUsed(); }));
    EXPECT_FALSE(BedOf("Bed1").IsAiComing()) << "the bed it did not use is free for others";
}

TEST_F(StretcherCrewTest, TheCrewGivesUpAStretcherThePlayerTakesAndLeavesOneBoundForNowhere) {
    MedicalStretcherController& taken = Arrival();
    // The player steps in while the crew is still walking to the stretcher, before it has been
    // picked up.
    ASSERT_TRUE(Until([&] { return crew.state() == States::GotakePacient; }));
    Transform& player = GameObject::Create("Player");
    taken.ActivateMedicalController(player);
    Play(0.1);
    EXPECT_EQ(crew.state(), States::FindPatientEnvironment);
    // The player lets go of this stretcher before the next one is put out.
    taken.DisableMedicalController();

    MedicalStretcherController& lost = Stretcher(Orange, MedicineType::ElectricShock, {4, 0, -9});
    // The floor has no toilet, so this stretcher has no destination that the crew could push it
    // to.
    lost.ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum::Toilet);
    ASSERT_TRUE(Until([&] { return crew.stretcher() == lost.m_AiPatientReceiverPickup.get(); }));
    Play(10);
    EXPECT_EQ(crew.state(), States::GotakePacient) << "it stays at the stretcher";
    EXPECT_LT(Distance(crew.transform().position(), lost.m_DoctorPosition->transform().position()), 1.0f);
    EXPECT_FALSE(lost.IsPacientPick());
}

}  // namespace
}  // namespace velmora
