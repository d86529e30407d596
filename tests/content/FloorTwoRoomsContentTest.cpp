/*
 * Builds a small floor from table rows and plays it frame by frame, following patients from
 * arrival through treatment to payment and departure. The base fixture sets up rooms, player and
 * game state in its constructor; its tests wait for a stage to open, act on it, then wait for the
 * next, each wait bounded in played seconds so that a stuck patient fails the test instead of
 * hanging it. The derived fixture leaves the player aside and works stations, spots, stretchers
 * and beds directly on every frame, counting what each kind finishes over a long run.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "content/floor/Floor.h"
#include "content/floor/FloorCheck.h"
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
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prosthesis/ProthesisDiagnoze.h"
#include "patients/rehab/GypsumRebilitationManager.h"
#include "patients/rehab/RebilitationStations.h"
#include "patients/rehab/RebilitationTreatment.h"
#include "patients/surgery/AiOperatingPatientSpawner.h"
#include "patients/surgery/EmptyOperationBed.h"
#include "patients/surgery/LegOperationPatientTreatment.h"
#include "patients/surgery/OperationTreatment.h"
#include "patients/surgery/PatientOperation.h"
#include "patients/treatment/LifeMonitor.h"
#include "patients/treatment/PacientTreatment.h"
#include "patients/xray/XrayDiagnozeManager.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/MedicineHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"
#include "production/player/PlayerHints.h"

namespace velmora::content {
namespace {

using enum MedicineType;

/// The elevator's two points, where the rooms' patients come and go.
Fixture ElevatorPoints() {
    return [](Site& site) {
        auto& points = site.root.AddComponent<ElevatorOutInPositions>();
        points.m_InMovePosition = site.AddMarker(site.root, "Arrival", {0, 0, 0});
        points.m_OutMovePosition = site.AddMarker(site.root, "Leaving", {1.5f, 0, 0});
    };
}

/// One room of each kind, built from its rows as a floor's table has them, and a stand-in for the player who serves
/// on pads and hands over what it carries.
class FloorTwoRoomsContent : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    FloorTwoRoomsContent() {
        Instantiate("Upstairs", [this](GameObject& root) {
            root.AddChild("Ground").AddComponent<NavFloor>(Vec2{60, 60});
            AddMoneyPool(root);
            AddLabels(root);
            Floor floor(root, 2);
            floor.Place("Registries", "", {0, 0, 20}, 0, PatientRegistries());
            floor.Place("Patients", "", {2, 0, 20}, 0, PatientPool());
            floor.Place("Elevator", "", {0, 0, -14}, 0, ElevatorPoints());
            floor.Place("SurgeryManagers", "", {6, 0, 20}, 0, SurgeryManagers());

            // The argument is the group name under which the chair two rows below is placed. The
            // two strings have to agree, as the X-ray test expects its patient to be sent on to
            // that chair.
            floor.Place("Xray", "Xray", {-14, 0, 0}, 0, XrayRoom("XrayTreatment"));
            floor.Place("XrayChairs", "Xray", {-14, 0, -6}, 0, WaitingChairs());
            floor.Place("XrayChair", "XrayTreatment", {-8, 0, -6}, 0, TreatmentChair());

            floor.Place("Table", "Surgery", {8, 0, 0}, 0, OperatingTable());
            floor.Place("Recovery", "Surgery", {15, 0, 0}, 0, RecoveryBed());

            floor.Place("Plaster", "Gym", {-14, 0, 12}, 0, FirstPlasterBed());
            // This row and the next three are the training places of the plaster room. The
            // training test expects exactly four and handles arm, leg and yoga stations, so a row
            // added or removed here has to be matched there.
            floor.Place("Yoga", "Gym", {-8, 0, 12}, 0, YogaMat(1));
            floor.Place("WallBars", "Gym", {-20, 0, 12}, 0, WallBars());
            floor.Place("WalkingBars", "Gym", {-14, 0, 17}, 0, WalkingBars());
            floor.Place("Dumbbells", "Gym", {-8, 0, 17}, 0, Dumbbells());

            floor.Place("ProsthesisRoom", "Prosthesis", {14, 0, 12}, 0, ProsthesisRoom());
            floor.Place("ArmBench", "Prosthesis", {8, 0, 12}, 0, ProsthesisBench(false));
            floor.Place("ProsthesisChairs", "Prosthesis", {14, 0, 8}, 0, WaitingChairs());
            // Comes after the last row, because rows refer to others placed later, as the X-ray
            // room does to its chair.
            floor.FinishWiring();
        });
        Instantiate("Player", [this](GameObject& root) {
            root.SetPosition(kAside);
            root.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
            auto& mover = root.AddComponent<Mover>();
            stack = root.AddChild("Stack").AddComponent<MedicineHolder>();
            root.AddChild("Bubble").AddComponent<PlayerHints>();
            auto& service = root.AddComponent<ClientService>();
            service.m_Mover = mover;
            service.m_MedicineHolder = *stack;
            service.m_Animator =
                root.AddChild("Body").AddComponent<Animator>(AnimatorController().State("Stand").Share());
            AddPatientCare(root);
            player = root;
        });
        game = GameObject::Create("Game state").AddComponent<GameManager>();
        // Patients are only prescribed what is on this list. It holds no drip, so no hard case
        // comes up for surgery until a test adds Dropper_1 itself.
        for (const MedicineType kind : {Ointment, OperationBandage, Scissors, ArmPrinted}) {
            MedicineManager::Instance()->AddTolist(kind);
        }
    }

    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        // The condition is looked at before each step, so one that already holds costs no play
        // time, and once more after the loop, so one met on the last step still counts. A limit of
        // 1.5 s is about 90 frames.
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }
    void StandOn(const RugPlane& pad) { player->SetPosition(pad.transform().position()); }
    void StepAside() { player->SetPosition(kAside); }
    /// Picks up all that the spot's patient still needs, stands on the spot's pad until it is all handed over.
    bool HandOver(TreatmentSpot& spot) {
        // The spot must already have a patient with a prescription, which is why callers wait for
        // IsObjectActivate first. The number of items follows missing(), so a line that needs
        // three and has one gets two more.
        for (const MedicineRequirement& line : spot.ReturnPacientRecept()->m_Medicine) {
            for (int item = 0; item < line.missing(); ++item) {
                stack->AddMedicine(*Instantiate("Item", [&](GameObject& root) {
                                        BuildItem(root, line.m_MedicineType);
                                    }).GetComponent<Medicine>());
            }
        }
        // The player steps on the pad only with the whole load in its stack, and the 20 s cover
        // all the items together.
        StandOn(*spot.m_RugPlane);
        const bool given = PlayUntil([&] { return spot.IsPatientHealthy(); }, 20);
        // Leaving the pad whether or not it worked keeps the player from serving the next patient
        // there unasked.
        StepAside();
        return given;
    }
    /// Serves the station from its pad until its patient is done.
    bool Serve(ServiceStation& station) {
        StandOn(*station.m_RugPlane);
        // Done means that the station is no longer ready, so a patient must be waiting before the
        // call. On an idle station this would return true at once with nobody served.
        const bool served = PlayUntil([&] { return !station.IsPacientReadyForDiagnoze(); }, 20);
        StepAside();
        return served;
    }

    /// A bedside monitor traces its pulse while it is on.
    static bool Tracing(const LifeMonitor& monitor) { return monitor.m_TrailRender->gameObject().activeInHierarchy(); }

    // Ten units behind the elevator, the nearest of the rows, so that the player stands on no pad
    // while it waits.
    static constexpr Vec3 kAside{0, 0, -24};

    // Declared ahead of the refs, so the engine exists before them and is destroyed after them.
    Engine engine;
    Ref<GameObject> player;
    Ref<MedicineHolder> stack;
    Ref<GameManager> game;
};

TEST_F(FloorTwoRoomsContent, EveryRoomIsWiredWhole) {
    engine.Step(kFrame);
    std::vector<std::string> findings = CheckFloor();
    // The stand-ins for the player and the game state are not the rooms' business.
    std::erase_if(findings, [](const std::string& finding) {
        // The first pattern has no closing quote, so it also drops findings about names or paths
        // that merely begin with Player; the other two match the whole quoted name.
        return finding.find("'Player") != std::string::npos || finding.find("'Game state'") != std::string::npos ||
               finding.find("'SpetcialUpgrades'") != std::string::npos;
    });
    EXPECT_THAT(findings, testing::IsEmpty());
}

TEST_F(FloorTwoRoomsContent, AnXrayPatientShowsItsBonesIsSentToAChairAndPaysThere) {
    auto& room = *FindAllObjects<XrayDiagnozeManager>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return room.IsPacientReadyForDiagnoze(); }, 60)) << "nobody comes to the X-ray";
    AiPatientController& patient = *room.current();
    // The renderer of the patient's ordinary body: switched off, it means that the bones are being
    // shown instead.
    const MeshRenderer& body = *patient.m_PacientSkinChange->m_SkinnedMeshRenderer;
    ASSERT_TRUE(Serve(room));
    ASSERT_TRUE(PlayUntil([&] { return !body.enabled(); }, 1.5)) << "the clip shows the bones";
    EXPECT_TRUE(PlayUntil([&] { return body.enabled(); }, 2.5)) << "and hides them before the patient leaves";
    // The patient is still the room's current one here, which proves that the body came back
    // before the room let it go.
    EXPECT_EQ(room.current(), &patient);

    auto& chair = *FindAllObjects<PacientTreatment>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return chair.IsObjectActivate(); }, 30)) << "the chair never takes over";
    // Read before anything is handed over. The floor is built afresh for each test and nobody has
    // paid at this chair yet, so the pile must come to exactly this sum.
    const int price = patient.m_PacientRecept->ReturnCost();
    ASSERT_TRUE(HandOver(chair));
    EXPECT_TRUE(PlayUntil([&] { return chair.m_CostumerTips->value() == price; }, 3));
}

TEST_F(FloorTwoRoomsContent, AnOperationIsBroughtUpHandedItsItemsOperatedAndPaid) {
    auto& preOp = *FindAllObjects<OperationTreatment>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return preOp.IsObjectActivate(); }, 60)) << "no patient comes up on a stretcher";
    AiPatientController& patient = *preOp.m_AiPatientActivitie->occupant();
    EXPECT_EQ(patient.ReturnDeseasesType(), DeseasesType::Simple) << "the first disease is a simple one";
    const LifeMonitor& monitor = *FindAllObjects<EmptyOperationBed>().at(0)->m_LifeMonitor.at(0);
    EXPECT_TRUE(Tracing(monitor)) << "the table's monitor is on while its patient lies there";
    ASSERT_TRUE(HandOver(preOp));

    auto& station = *FindAllObjects<PatientOperation>().at(0);
    // The pre-op spot and the operation are two stages at one table: with the last item handed
    // over, the same patient becomes ready for the station without moving.
    ASSERT_TRUE(PlayUntil([&] { return station.IsPacientReadyForDiagnoze(); }, 3));
    const int price = patient.m_PacientRecept->ReturnCost();
    ASSERT_TRUE(Serve(station));
    EXPECT_TRUE(PlayUntil([&] { return station.m_CostumerTips->value() == price; }, 3));
    EXPECT_TRUE(PlayUntil([&] { return !Tracing(monitor); }, 10)) << "and off once the table is left";
    // A patient who has left is switched off rather than destroyed, and so the reference taken at
    // the start can still be read here.
    EXPECT_TRUE(PlayUntil([&] { return !patient.gameObject().activeSelf(); }, 40)) << "the patient never leaves";
}

TEST_F(FloorTwoRoomsContent, AHardCaseRecoversOnItsDripAndLeavesTheBedDirty) {
    for (const PatientType& disease : SurgeryDiseases()) {
        if (disease.m_DeseasesType == DeseasesType::Hard) {
            EXPECT_TRUE(disease.m_MedicineType == Dropper_1 || disease.m_MedicineType == Dropper_2);
        }
    }
    // Only once its drip is made does a hard case come.
    MedicineManager::Instance()->AddTolist(Dropper_1);
    // Cut down to one disease before the first frame is played, so that the very first patient
    // brought up is a hard case. Dropper_1 has to be on the manager's list as well, or nobody
    // would come.
    FindObject<AiOperatingPatientSpawner>()->m_DeseasesTypes = {{Dropper_1, DeseasesType::Hard}};
    auto& preOp = *FindAllObjects<OperationTreatment>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return preOp.IsObjectActivate(); }, 60));
    AiPatientController& patient = *preOp.m_AiPatientActivitie->occupant();
    ASSERT_TRUE(HandOver(preOp));
    auto& station = *FindAllObjects<PatientOperation>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return station.IsPacientReadyForDiagnoze(); }, 3));
    ASSERT_TRUE(Serve(station));

    // After the operation a hard case passes from the table's activity to that of a stretcher.
    // Waiting for the change matters, because the next line looks for the stretcher's controller
    // on whatever activity the patient then has.
    ASSERT_TRUE(PlayUntil([&] { return patient.ReturnPacientActivitie() != preOp.m_AiPatientActivitie; }, 5));
    auto& stretcher = *patient.ReturnPacientActivitie()->GetComponent<MedicalStretcherController>();
    // The pick-up sign shows that the stretcher is ready to be pushed away.
    ASSERT_TRUE(PlayUntil([&] { return stretcher.m_PickUpSprite->activeSelf(); }, 3));
    // As a crew does on reaching the bed.
    auto& bed = *FindAllObjects<EmptyBed>().at(0);
    bed.SetBedActivitieToAiCharacter(patient);
    stretcher.ResetMedicalStretcher();
    auto& drips = *FindAllObjects<LegOperationPatientTreatment>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return drips.IsObjectActivate(); }, 5));
    EXPECT_TRUE(Tracing(*drips.m_LifeMonitor));
    ASSERT_TRUE(HandOver(drips));
    auto& dirt = *FindAllObjects<CleaningBed>().at(0);
    EXPECT_TRUE(PlayUntil([&] { return !dirt.IsBedClean(); }, 5)) << "getting up leaves the bed dirty";
    EXPECT_FALSE(Tracing(*drips.m_LifeMonitor));
    EXPECT_TRUE(PlayUntil([&] { return !patient.gameObject().activeSelf(); }, 40)) << "the patient never leaves";
}

TEST_F(FloorTwoRoomsContent, APatientOutOfPlasterReachesEachTrainingPlaceTrainsAndPaysItsFee) {
    auto& room = *FindAllObjects<GypsumRebilitationManager>().at(0);
    // A copy, because the loop overwrites the room's own list on each round.
    const std::vector<RebilitiationPos> places = room.m_RebilitationPositions;
    ASSERT_EQ(places.size(), 4u);
    auto& plaster = *FindAllObjects<RebilitationTreatment>().at(0);
    for (const RebilitiationPos& place : places) {
        // A place fills one of three station refs. Arm and leg are tried first and whatever is
        // left is taken as yoga; the casts give the branches one common type.
        RebilitationStation* station =
            place.m_ArmRebilitation   ? static_cast<RebilitationStation*>(place.m_ArmRebilitation.get())
            : place.m_LegRebilitation ? static_cast<RebilitationStation*>(place.m_LegRebilitation.get())
                                      : place.m_YogaRebilitation.get();
        SCOPED_TRACE(station->gameObject().parent()->name());
        // With a single place to choose from, the next patient out of plaster has to go there, so
        // each station gets its turn without depending on the room's choice.
        room.m_RebilitationPositions = {place};
        ASSERT_TRUE(PlayUntil([&] { return plaster.IsObjectActivate(); }, 60)) << "nobody lies in the plaster bed";
        ASSERT_TRUE(HandOver(plaster));
        ASSERT_TRUE(PlayUntil([&] { return station->IsPacientReadyForDiagnoze(); }, 30))
            << "the place is never reached";
        // The fee is checked as an increase, so money already lying on the pile does no harm.
        const int before = station->m_CostumerTips->value();
        // Taken before the service, as the place is expected to be free again afterwards and could
        // no longer tell who trained there.
        const Ref<AiPatientController> trainee = place.m_AiPatientActivitie->occupant();
        ASSERT_TRUE(Serve(*station));
        EXPECT_TRUE(
            PlayUntil([&] { return station->m_CostumerTips->value() == before + RebilitationStation::kFee; }, 7));
        EXPECT_FALSE(place.m_AiPatientActivitie->IsUsed());
        EXPECT_TRUE(PlayUntil([&] { return !trainee->gameObject().activeSelf(); }, 40)) << "the patient never leaves";
    }
}

TEST_F(FloorTwoRoomsContent, AProsthesisPatientWaitsIsMeasuredAndFitted) {
    auto& bench = *FindAllObjects<ProthesisDiagnoze>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return bench.IsPacientReadyForDiagnoze(); }, 60)) << "nobody is called to the bench";
    ASSERT_TRUE(Serve(bench));
    auto& fitting = *FindAllObjects<ProthesisTreatment>().at(0);
    ASSERT_TRUE(PlayUntil([&] { return fitting.IsObjectActivate(); }, 3));
    // The patient measured at the bench is now the occupant of the fitting spot, and it is this
    // one's prescription that sets the price.
    AiPatientController& patient = *fitting.m_AiPatientActivitie->occupant();
    const int price = patient.m_PacientRecept->ReturnCost();
    ASSERT_TRUE(HandOver(fitting));
    EXPECT_TRUE(PlayUntil([&] { return fitting.m_CostumerTips->value() == price; }, 3));
    EXPECT_TRUE(PlayUntil([&] { return !patient.gameObject().activeSelf(); }, 40)) << "the patient never leaves";
}

/// Every room, with every patient tended as soon as it can be: each station served, each spot handed what it asks for,
/// each hard case laid in a free recovery bed, each dirty bed cleaned. What each kind of station and spot finishes in
/// one stretch of play.
class TendedFloor : public FloorTwoRoomsContent {
protected:
    using Tally = std::map<std::string, int>;

    Tally Tend(double seconds) {
        Tally finished;
        for (double time = 0; time < seconds; time += kFrame) {
            for (ServiceStation* station : FindObjects<ServiceStation>()) {
                if (!station->IsPacientReadyForDiagnoze()) continue;
                // Called directly with one frame's worth of time, so no player or pad is needed
                // and all stations are served side by side. The visit counts when this call ends
                // the station's readiness.
                station->ClientService(static_cast<float>(kFrame));
                if (!station->IsPacientReadyForDiagnoze()) ++finished[Name(*station)];
            }
            // A spot stays healthy until its next patient, also once it has switched itself off.
            for (TreatmentSpot* spot : FindAllObjects<TreatmentSpot>()) {
                const bool healthy = spot->IsPatientHealthy();
                // Only the change to healthy counts, so a spot that stays healthy for 600 frames
                // adds one, not 600. The map outlives the call, so a patient finished in one
                // stretch is not counted again in the next.
                if (healthy && !wasHealthy_[spot]) ++finished[Name(*spot)];
                wasHealthy_[spot] = healthy;
                // Items go only to an open spot whose patient has a prescription, is not yet
                // healthy and is not being given something already; otherwise the same patient
                // would be supplied again on the next frame.
                if (spot->IsObjectActivate() && !healthy && !spot->IsMedicineGiving() && spot->ReturnPacientRecept()) {
                    HandEverything(*spot);
                }
            }
            for (MedicalStretcherController* stretcher : FindObjects<MedicalStretcherController>()) {
                // The stretcher must be showing its pick-up sign and its patient's health stage
                // must be healthy; any other is looked at again on the next frame.
                if (!stretcher->m_PickUpSprite->activeSelf() || !stretcher->m_HealthStage->IsHealthy()) continue;
                for (EmptyBed* bed : FindObjects<EmptyBed>()) {
                    // If no bed is vacant, the stretcher keeps its patient and tries again on
                    // later frames, once a bed has been left and cleaned.
                    if (!bed->IsVacant()) continue;
                    // Pushed there in no time.
                    stretcher->Attach(*hands_);
                    stretcher->Detach(hands_);
                    // The occupant is read through the stretcher, so the bed has to receive it
                    // before the stretcher is reset.
                    bed->SetBedActivitieToAiCharacter(
                        *stretcher->m_AiPatientReceiverPickup->ReturnAiPatientActivitie().occupant());
                    stretcher->ResetMedicalStretcher();
                    // One patient fills one bed, so the search stops here.
                    break;
                }
            }
            for (CleaningBed* dirt : FindObjects<CleaningBed>()) dirt->CleanBed(static_cast<float>(kFrame));
            engine.Step(kFrame);
        }
        return finished;
    }

private:
    /// The kind, by the most derived of the floor's classes.
    static std::string Name(const Component& component) {
        // The argument is a null pointer that is never read; it only tells the template which
        // class to test for.
        const auto is = [&component]<class T>(T*) { return dynamic_cast<const T*>(&component) != nullptr; };
        // The first match wins, so a class has to stand above any class it derives from. The names
        // returned must also match those listed in the test below, or that kind would count as
        // finishing nobody.
        if (is(static_cast<XrayDiagnozeManager*>(nullptr))) return "X-ray";
        if (is(static_cast<PatientOperation*>(nullptr))) return "operation";
        if (is(static_cast<ProthesisDiagnoze*>(nullptr))) return "measuring";
        if (is(static_cast<YogaRebilitation*>(nullptr))) return "yoga";
        if (is(static_cast<LegRebilitation*>(nullptr))) return "walk";
        if (is(static_cast<ArmRebilitation*>(nullptr))) return "arms";
        if (is(static_cast<OperationTreatment*>(nullptr))) return "pre-op";
        if (is(static_cast<LegOperationPatientTreatment*>(nullptr))) return "recovery";
        if (is(static_cast<RebilitationTreatment*>(nullptr))) return "plaster";
        if (is(static_cast<ProthesisTreatment*>(nullptr))) return "fitting";
        if (is(static_cast<PacientTreatment*>(nullptr))) return "ointment chair";
        return "other";
    }
    void HandEverything(TreatmentSpot& spot) {
        for (MedicineRequirement& line : spot.ReturnPacientRecept()->m_Medicine) {
            // The prescription is reached by reference, so the count raised in the loop shows in
            // missing() at once. That is what ends the loop.
            while (line.missing() > 0) {
                Medicine& item = *Instantiate("Item", [&](GameObject& root) {
                                      BuildItem(root, line.m_MedicineType);
                                  }).GetComponent<Medicine>();
                spot.IncreaseMedineGivedCount(line.m_MedicineType);
                spot.GiveMedicineToPacient(item);
                // Each item is removed after three seconds, so that those handed out over fifteen
                // minutes of play do not pile up in the scene.
                tween::DelayedCall(item.gameObject(), kItemLifetime, [&item] { Destroy(item.gameObject()); });
            }
        }
    }

    static constexpr float kItemLifetime = 3;
    // Stands in for whoever pushes a stretcher. The initializer runs after the base class has been
    // constructed, so the engine is already there to hold the object.
    Ref<GameObject> hands_ = GameObject::Create("Hands");
    std::map<const TreatmentSpot*, bool> wasHealthy_;
};

TEST_F(TendedFloor, EveryKindOfStationAndSpotKeepsFinishingPatients) {
    MedicineManager::Instance()->AddTolist(Dropper_1);  // hard cases come too
    // The first ten minutes are played for their effect alone and their tally is dropped. A kind
    // that works at first and then clogs up, say for want of a free bed, shows a zero only in the
    // later stretch.
    Tend(10 * 60);
    const Tally late = Tend(5 * 60);
    for (const char* kind : {"X-ray", "operation", "measuring", "yoga", "walk", "arms", "pre-op", "recovery", "plaster",
                             "fitting", "ointment chair"}) {
        // A kind that finished nobody has no entry in the tally, and at() would throw for it, so a
        // missing entry is read as zero.
        EXPECT_GT(late.contains(kind) ? late.at(kind) : 0, 0) << kind << " finished nobody in the last five minutes";
    }
}

}  // namespace
}  // namespace velmora::content
