/*
 * Plays two desk jobs frame by frame: a receptionist who serves waiting visitors, and a pharmacy
 * worker who carries medicine from its sources to the piles at the desk. Both fixtures share one
 * base that owns the engine and builds the floor, so these exist before the desk, sources and
 * piles are created. The tests then let time pass and read the outcome from the seat, the desk,
 * the piles and the worker's state.
 */
#include <gtest/gtest.h>

#include "patients/agent/AiPatientActivitiesManager.h"
#include "patients/stations/ReceptionDeskManager.h"
#include "production/pickup/TableMedicineHolder.h"
#include "staff/Ward.h"
#include "staff/desk/AIPharmacyWorkerController.h"
#include "staff/desk/Receptionist.h"

namespace velmora {
namespace {

using namespace ward;
using enum MedicineType;

class DeskWorkersTest : public testing::Test {
protected:
    DeskWorkersTest() { hospital::BuildFloor(); }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
};

/// A reception desk with a line of two and one chair to send its visitors to.
class ReceptionistTest : public DeskWorkersTest {
protected:
    ReceptionistTest() {
        // The rooms, the patient pool and the seat are made before the desk that sends visitors to
        // them.
        GameObject::Create("Rooms").AddComponent<AiPatientActivitiesManager>();
        hospital::BuildPatientPool();
        AiPatientActivitie& spot = hospital::Spot(ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair, {6, 0, 0});
        spot.m_EnvironmentType = EnvironmentType::AdditionalActivities;
        seat = spot;
        Instantiate("Desk", [this](GameObject& object) {
            object.SetPosition({0, 0, -4});
            // The test looks for this collider to be switched off once a receptionist is hired.
            object.AddComponent<BoxCollider>(Vec3{1, 2, 1});
            auto& reception = object.AddComponent<ReceptionDeskManager>();
            reception.m_LabelPosition = object.AddChild("Label point", {0, 2, 0});
            // A short interval, so that a visitor is at the front well within the four seconds the
            // test waits.
            reception.m_ClientSpawnTime = 0.2f;
            for (const float z : {1.5f, 3.0f})
                reception.m_WaitingPositions.emplace_back(object.AddChild("Place", {0, 0, z}));
            desk = reception;
        });
        GameObject& object = GameObject::Create("Receptionist");
        // She stays switched off until she is hired; Upgrade() turns her on.
        object.SetActive(false);
        receptionist = object.AddComponent<Receptionist>();
        receptionist->m_ClientServiceWaitTime = kServiceSeconds;
    }

    // Both the receptionist and the test's waiting times use this value, so the two cannot drift
    // apart.
    static constexpr float kServiceSeconds = 1.5f;
    Ref<AiPatientActivitie> seat;
    Ref<ReceptionDeskManager> desk;
    Ref<Receptionist> receptionist;
};

TEST_F(ReceptionistTest, AHiredReceptionistServesAtHerOwnPaceAndTheCounterNoLongerAnswersThePlayer) {
    Play(4);
    ASSERT_TRUE(desk->CanServe()) << "a visitor waits at the front";
    EXPECT_FALSE(desk->IsFirstClientPaid());

    receptionist->Upgrade();
    EXPECT_TRUE(receptionist->gameObject().activeSelf());
    EXPECT_FALSE(desk->GetComponent<Collider>()->enabled());
    EXPECT_EQ(receptionist->m_LevelWorker, 1);

    // The service has to end within a narrow window: 1.3 seconds after hiring the seat must still
    // be free, and at 1.7 seconds it must be taken, on either side of the 1.5 second service.
    Play(kServiceSeconds - 0.2);
    EXPECT_FALSE(seat->IsUsed()) << "a service takes her whole service time";
    Play(0.4);
    EXPECT_TRUE(seat->IsUsed());
    EXPECT_TRUE(desk->IsFirstClientPaid());

    receptionist->Upgrade();
    EXPECT_EQ(receptionist->m_LevelWorker, 2) << "hiring her again only counts";
    EXPECT_TRUE(receptionist->m_IsPurcharedWorker);
}

/// Two sources, one of pills and one of syrup, and the desk's pile for each, three places high.
class PharmacyWorkerTest : public DeskWorkersTest {
protected:
    static TableMedicineHolder& Pile(MedicineType kind, const Vec3& at, int places) {
        GameObject& object = GameObject::Create("Pile");
        object.SetPosition(at);
        auto& pile = object.AddComponent<TableMedicineHolder>();
        pile.m_MedicineType = kind;
        pile.m_MaxmimumMedicinePlace = places;
        pile.m_MovePosition = object.AddChild("Worker", {0, 0, 1});
        return pile;
    }
    AIPharmacyWorkerController& Hire() {
        auto& worker = Hand<AIPharmacyWorkerController>("Worker", {0, 0, 0});
        // Each entry ties a source to the pile it fills. The pairs are set before the worker is
        // switched on.
        worker.m_MedicinePickUpHold = {{.m_MedicinePickUpPosition = pillSource, .m_TableMedicineHolder = pills},
                                       {.m_MedicinePickUpPosition = syrupSource, .m_TableMedicineHolder = syrup}};
        worker.gameObject().SetActive(true);
        return worker;
    }

    // The base class constructor has run by now, so the engine and floor are there for these
    // objects. The stocks test both limits: five pills for three places, so the pile is the limit,
    // and one syrup for three places, so the source is.
    MedicinePickUpPosition& pillSource = SpecialPoint(Pill, {-5, 0, -5}, 5);
    MedicinePickUpPosition& syrupSource = SpecialPoint(Syrup, {5, 0, -5}, 1);
    TableMedicineHolder& pills = Pile(Pill, {-1, 0, 5}, 3);
    TableMedicineHolder& syrup = Pile(Syrup, {1, 0, 5}, 3);
};

TEST_F(PharmacyWorkerTest, ThePilesAreFilledFromTheirSourcesUpToTheirPlacesAndTheWorkerGoesOnWorking) {
    AIPharmacyWorkerController& worker = Hire();
    Play(1);
    EXPECT_EQ(worker.state(), AIPharmacyWorkerController::PharmacyStates::GoToTakeMedicine);

    Play(30);
    EXPECT_EQ(pills.count(), 3) << "no more than the pile holds";
    EXPECT_EQ(syrup.count(), 1) << "all that its source had";
    EXPECT_TRUE(worker.m_MedicineHolder->empty()) << "nothing is kept back";
    // The syrup pile is still two short, but its source is empty, so the worker must go back to
    // checking and not wait there.
    EXPECT_EQ(worker.state(), AIPharmacyWorkerController::PharmacyStates::CheckIsNeedMedicine);

    // The player takes from a pile: the worker tops it up again.
    pills.ReturnMedicine();
    pills.ReturnMedicine();
    // The five pills cover both fillings: three for the first, and the two left in the source
    // replace the ones just taken.
    Play(20);
    EXPECT_EQ(pills.count(), 3);
    EXPECT_TRUE(worker.m_MedicineHolder->empty());
}

}  // namespace
}  // namespace velmora
