/*
 * Follows patients through the rooms of a third floor: from the therapy couch to the music chair,
 * from the sleep couch to a bed, and from the brain scanner to a ward bed. The fixture places
 * queues, beds and chairs in named groups, and each room's bed is given the name of a group its
 * patients can go on to. A test narrows the diseases or blocks a bed, waits until a patient is
 * ready and then acts for the player through Serve and HandOver. Payments are compared with the
 * prescription's price or with what the pile held before.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/PlayerStandIn.h"
#include "content/floor/Floor.h"
#include "content/items/Items.h"
#include "content/labels/Labels.h"
#include "content/money/Cash.h"
#include "content/rooms/Rooms.h"
#include "content/stations/Stations.h"
#include "core/GameManager.h"
#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PatientPools.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/scan/ScanRooms.h"
#include "patients/therapy/SleepingPatientTreatment.h"
#include "patients/therapy/TherapyBeds.h"
#include "patients/therapy/TherapyChairs.h"
#include "patients/therapy/TherapyQueue.h"
#include "patients/treatment/PacientTreatment.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/MedicineHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"
#include "production/player/PlayerHints.h"

namespace velmora::content {
namespace {

using enum MedicineType;

/// The therapy and sleep rooms with a treatment chair and a sleep bed, the music and art rooms, as a floor places
/// them; and a stand-in for the player with the player's service and hand-over triggers.
class TherapyRoomsTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // The player starts here and is sent back here by Serve, so that it does not go on serving the
    // station it has just finished with.
    static constexpr Vec3 kAside{14, 0, -10};

    TherapyRoomsTest() {
        Instantiate("Third floor", [this](GameObject& root) {
            root.AddChild("Ground").AddComponent<NavFloor>(Vec2{50, 50});
            AddMoneyPool(root);
            AddLabels(root);
            GameObject& elevator = root.AddChild("Elevator", {0, 0, 14});
            auto& points = elevator.AddComponent<ElevatorOutInPositions>();
            points.m_InMovePosition = elevator.AddChild("In");
            points.m_OutMovePosition = elevator.AddChild("Out", {2, 0, 0});
            Floor floor(root, 3);
            floor.Place("Registries", "", {0, 0, 18}, 0, PatientRegistries());
            floor.Place("Patients", "", {3, 0, 18}, 0, PatientPool());
            floor.Place("Exit", "", {0, 0, -18}, 0, HospitalExit());
            floor.Place("TherapyQueue", "Therapy", {-12, 0, 4}, 0, BedRoomQueue(BedRoomKind::Therapy));
            // "TherapyChairs" is the group of the treatment chair placed next. A patient who needs
            // a vinyl goes to the music chair instead, as the first test shows.
            therapyBed = &floor.Get<TherapyDiagnoze>(
                floor.Place("TherapyBed", "Therapy", {-12, 0, -2}, 0, RoomBed(BedRoomKind::Therapy, "TherapyChairs"))
                    .id);
            floor.Place("TherapyChair", "TherapyChairs", {-12, 0, -8}, 0, TreatmentChair());
            floor.Place("SleepQueue", "Sleep", {12, 0, 4}, 0, BedRoomQueue(BedRoomKind::Sleep));
            // "SleepBeds" holds a single bed, so the sleep test knows where its patient must end
            // up.
            sleepBed = &floor.Get<SleepingTherapy>(
                floor.Place("SleepCouch", "Sleep", {12, 0, -2}, 0, RoomBed(BedRoomKind::Sleep, "SleepBeds")).id);
            sleeper = &floor.Get<SleepingPatientTreatment>(
                floor.Place("SleepBed", "SleepBeds", {12, 0, -9}, 0, SleepBed()).id);
            floor.Place("MusicQueue", "Music", {-3, 0, 7}, 0, TherapyQueue(TherapyKind::Music));
            music = &floor.Get<MusicTherapy>(
                floor.Place("MusicChair", "Music", {-4, 0, 1}, 0, TherapyChair(TherapyKind::Music)).id);
            floor.Place("ArtQueue", "Art", {4, 0, 7}, 0, TherapyQueue(TherapyKind::Art));
            floor.Place("ArtChair", "Art", {4, 0, 1}, 0, TherapyChair(TherapyKind::Art));
            floor.Place("Cafe", "Cafe", {0, 0, -8}, 0, CoffeeTable());
            floor.Place("ScanQueue", "Scan", {-20, 0, 4}, 0, BedRoomQueue(BedRoomKind::BrainScan));
            // "ScanWard" holds a single bed too, so filling that one is enough to leave a scanned
            // patient with nowhere to go.
            scanner = &floor.Get<BrainScanTherapy>(
                floor.Place("ScanBed", "Scan", {-20, 0, -2}, 0, RoomBed(BedRoomKind::BrainScan, "ScanWard")).id);
            wardBed = &floor.Get<PacientTreatment>(floor.Place("WardBed", "ScanWard", {-20, 0, -9}, 0, WardBed()).id);
            // This has to follow the last Place, because beds name groups whose members are placed
            // after them, such as "ScanWard".
            floor.FinishWiring();
        });
        player = AddPlayerStandIn(kAside);
        stack = player->GetComponentInChildren<MedicineHolder>();
        // HandOver loads a whole prescription in one go, so the stack is given room for six items.
        stack->m_MaxMedicineHold = 6;
        GameObject::Create("Game state").AddComponent<GameManager>();
        MedicineManager& medicines = *MedicineManager::Instance();
        // These are the medicines the tests prescribe from; a test then narrows its room to a
        // single one.
        for (const MedicineType kind : {VinylBlue, VinylOrange, SleepingPill}) medicines.AddTolist(kind);
    }

    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each step, so nothing is played if it already holds. A
        // condition that is never true makes this a plain pause.
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }
    void StandOn(const Component& pad) { player->SetPosition(pad.transform().position()); }
    /// Serves the patient who is ready at the station from its pad, until it has moved on to `next`.
    void Serve(ServiceStation& station, const std::function<bool()>& next) {
        StandOn(*station.m_RugPlane);
        // A failed assertion leaves only this helper, so the calling test carries on, with the
        // player still standing on the rug.
        ASSERT_TRUE(PlayUntil(next, 15)) << "the station never sends its patient on";
        player->SetPosition(kAside);
    }
    /// Hands the patient at the spot everything it was prescribed; answers what it was to pay.
    int HandOver(TreatmentSpot& spot) {
        // The spot must have an occupant when this is called. The price is read before the
        // hand-over begins, while the prescription is still complete.
        int price = spot.m_AiPatientActivitie->occupant()->m_PacientRecept->ReturnCost();
        // Each line names a medicine and an amount: a line for two and a line for one put three
        // items on the stack.
        for (const MedicineRequirement& line : spot.ReturnPacientRecept()->m_Medicine) {
            for (int item = 0; item < line.m_MedicineNeeded; ++item) {
                stack->AddMedicine(*Instantiate("Item", [&](GameObject& root) {
                                        BuildItem(root, line.m_MedicineType);
                                    }).GetComponent<Medicine>());
            }
        }
        // The player steps onto the rug last, so the hand-over starts with everything already
        // carried.
        StandOn(*spot.m_RugPlane);
        return price;
    }

    // Declared first, so the engine is there before the constructor's body runs and outlives the
    // references below.
    Engine engine;
    TherapyDiagnoze* therapyBed = nullptr;
    SleepingTherapy* sleepBed = nullptr;
    SleepingPatientTreatment* sleeper = nullptr;
    MusicTherapy* music = nullptr;
    BrainScanTherapy* scanner = nullptr;
    PacientTreatment* wardBed = nullptr;
    Ref<GameObject> player;
    Ref<MedicineHolder> stack;
};

TEST_F(TherapyRoomsTest, APatientWhoNeedsAVinylGoesFromTheTherapyCouchToTheMusicChairAndPaysThere) {
    // One entry with one medicine leaves the room nothing else to prescribe. It is set before the
    // first frame is played, so that it already applies to the first patient.
    FindObject<TherapyRoomManager>()->m_DeseasesTypes = {{VinylBlue}};
    ASSERT_TRUE(PlayUntil([&] { return therapyBed->IsPacientReadyForDiagnoze(); }, 40)) << "nobody lies on the couch";
    // The reference is kept for the whole test, since the patient moves on and can no longer be
    // found through the couch.
    AiPatientController& patient = *therapyBed->occupant();
    // The couch counts as left when it is empty or holds somebody else. Waiting for an empty couch
    // could miss the moment if the next patient lies down at once.
    Serve(*therapyBed, [&] { return therapyBed->occupant() != &patient; });

    ASSERT_TRUE(PlayUntil([&] { return music->IsPacientReadyForDiagnoze(); }, 30)) << "the music chair never opens";
    // Makes sure that it is the examined patient who has arrived, and not another one from the
    // music queue.
    ASSERT_EQ(music->occupant(), &patient);
    // The music chair works in two stages: it is first served like any other station, and then its
    // treatment spot opens and takes items.
    Serve(*music, [&] { return music->m_TherapyTreatment->IsObjectActivate(); });

    TreatmentSpot& chair = *music->m_TherapyTreatment;
    const int price = HandOver(chair);
    EXPECT_GT(price, 0);
    const ClientPayMoney& pile = *chair.m_CostumerTips;
    // The pile starts out empty and must reach exactly the prescribed price; too much would fail
    // just as too little does.
    ASSERT_TRUE(PlayUntil([&] { return pile.value() == price; }, 15)) << "paid " << pile.value() << " of " << price;
    EXPECT_TRUE(patient.ReturnIsleavingGym());
}

TEST_F(TherapyRoomsTest, ASleepRoomPatientSleepsInItsBedPaysAndLeavesItDirty) {
    // Again a single medicine, so that the patient is bound to need the sleep bed.
    FindObject<SleepingRoomManager>()->m_DeseasesTypes = {{SleepingPill}};
    ASSERT_TRUE(PlayUntil([&] { return sleepBed->IsPacientReadyForDiagnoze(); }, 40)) << "nobody lies on the couch";
    AiPatientController& patient = *sleepBed->occupant();
    // This waits only until the bed is taken in the patient's name; the walk there is covered by
    // the longer wait that follows.
    Serve(*sleepBed, [&] { return sleeper->m_AiPatientActivitie->occupant() == &patient; });

    ASSERT_TRUE(PlayUntil([&] { return sleeper->IsObjectActivate(); }, 30)) << "the sleep bed never opens";
    const int price = HandOver(*sleeper);
    const ClientPayMoney& pile = *sleeper->m_CostumerTips;
    ASSERT_TRUE(PlayUntil([&] { return pile.value() == price; }, 20)) << "paid " << pile.value() << " of " << price;
    EXPECT_TRUE(patient.ReturnIsleavingGym());
    // Checked after the payment, when the treatment is over and the used bed has been left for
    // cleaning.
    EXPECT_FALSE(sleeper->m_CleaningBed->IsBedClean());
}

TEST_F(TherapyRoomsTest, AScannedPatientWaitsInTheScannerUntilAWardBedIsFreeAndThenGoesToIt) {
    // Someone else lies in the one ward bed.
    AiPatientController& stranger = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    AiPatientActivitie& ward = *wardBed->m_AiPatientActivitie;
    // Taking the spot directly makes the bed occupied at once, without the stranger having to walk
    // there.
    ward.EnvironmentUsingStarts(stranger);
    ASSERT_TRUE(PlayUntil([&] { return scanner->IsPacientReadyForDiagnoze(); }, 40)) << "nobody lies in the scanner";
    AiPatientController& patient = *scanner->occupant();
    // The pile is read before serving, because the scan is paid for at the scanner and the check
    // looks for an increase, not for a fixed price.
    const int paid = scanner->m_ClientPay->value();
    // The patient stays on as the scanner's occupant, so a change of occupant cannot be awaited as
    // in the tests above; the scanner ceasing to be ready is the sign instead.
    Serve(*scanner, [&] { return !scanner->IsPacientReadyForDiagnoze(); });
    EXPECT_GT(scanner->m_ClientPay->value(), paid) << "the scan is paid for at once";

    const Animator& device = *scanner->m_Animator;
    // Five seconds pass with nothing awaited, so that the scan can finish and a patient sent on
    // too early would be noticed.
    PlayUntil([] { return false; }, 5);
    // The state is matched by its name, so renaming it in the animator means changing it here and
    // in the wait below.
    EXPECT_EQ(device.stateName(), "Wait for bed");
    EXPECT_EQ(scanner->occupant(), &patient) << "it stays in the scanner";
    EXPECT_FALSE(scanner->IsPacientReadyForDiagnoze()) << "and the scanner takes nobody else";

    // Freeing the bed is the only thing that changes here; the scanner has to notice it without
    // being served again.
    ward.EnvironmentUsingFinish();
    ASSERT_TRUE(PlayUntil([&] { return ward.occupant() == &patient; }, 3)) << "the free bed is not given to it";
    EXPECT_TRUE(PlayUntil([&] { return device.stateName() != "Wait for bed"; }, 1)) << "the scanner lets it go";
    EXPECT_NE(scanner->occupant(), &patient);
    // The bed has been the patient's since the wait above, but its treatment starts only after the
    // walk there, hence the longer limit.
    EXPECT_TRUE(PlayUntil([&] { return wardBed->IsObjectActivate(); }, 30)) << "it never lies down in the bed";
}

}  // namespace
}  // namespace velmora::content
