#include <gtest/gtest.h>

#include <functional>

#include "patients/stations/AiDoctorTreatment.h"
#include "staff/Emergency.h"
#include "staff/medical/AiRehabilitationDoctorController.h"
#include "staff/medical/AiRoundsDoctor.h"

namespace velmora {
namespace {

using namespace ward;
using enum UpgradeType;

/// A station as a walking doctor sees it: ready until it has been given 2 s of service.
class Table : public Component, public IMedicineMachine {
public:
    DiagnozeType kind = DiagnozeType::Operation;
    Ref<Transform> standAt;
    bool ready = false;
    float served = 0;
    int effects = 0;

    bool IsPacientReadyForDiagnoze() const override { return ready; }
    void ClientService(float amount) override {
        // Service offered after completion is ignored, so served stops at the first total of 2 or
        // more.
        if (!ready) return;
        served += amount;
        if (served >= 2) ready = false;
    }
    void DiActivateRugPlane() override {}
    // Being seated and being ready are one flag here, so a finished table also counts as empty.
    bool IsPacionInDiagnozeChair() const override { return ready; }
    void ActivateRugPlane() override {}
    void EnableCostumerServiceTimerImage() override {}
    void DisableCostumerServiceTimerImage() override {}
    DiagnozeType ReturnDiagnozeType() const override { return kind; }
    void DisablePlayerPatientCheckPosition() override {}
    bool CanSetDiagnozePatient(float) const override { return served >= 2; }
    void ActivateLabel() override {}
    Label* GetReturnLabel() const override { return nullptr; }
    Transform* ReturnAiMovingPosition() const override { return standAt; }
    // A counter rather than a flag, so that starting twice would show as 2 and a missing stop
    // would leave it above 0.
    void ActivateOperationEffect() override { ++effects; }
    void DisableOperationEffect() override { --effects; }
};

Table& AddTable(const Vec3& at) {
    GameObject& object = GameObject::Create("Table");
    object.SetPosition(at);
    auto& table = object.AddComponent<Table>();
    table.standAt = object.AddChild("Doctor", {0, 0, -1});
    // The treatment component goes on the same object as the table and is what a doctor's station
    // list refers to. It is added once the table has its standing point.
    object.AddComponent<AiDoctorTreatment>();
    return table;
}

UpgradeData Entry(UpgradeType type, UpgradeScopeType scope, float initial) {
    UpgradeData data;
    // Scope and type together make the label, so each entry has its own even where types repeat
    // across scopes.
    data.upgradeLabel = std::to_string(static_cast<int>(scope)) + " " + std::to_string(static_cast<int>(type));
    data.upgradeType = type;
    data.upgradeScopeType = scope;
    data.initialValue = initial;
    data.maxLevel = 5;
    return data;
}

class FloorTwoDoctors : public testing::Test {
protected:
    FloorTwoDoctors() {
        hospital::BuildFloor();
        GameObject& floor = GameObject::Create("Upgrades");
        // Inactive while the database is filled, so the controller only becomes active with all
        // six entries present, two for each of three scopes.
        floor.SetActive(false);
        upgrades = floor.AddComponent<UpgradeController>();
        for (const UpgradeScopeType scope : {UpgradeScopeType::SURGERY_DOCTOR, UpgradeScopeType::PROTHESIS_DOCTOR,
                                             UpgradeScopeType::REBILITATION_TRAINER}) {
            upgrades->upgradesDatabase.upgradesDatabase.push_back(Entry(INCREASE_WORK_SPEED, scope, 1.5f));
            upgrades->upgradesDatabase.upgradesDatabase.push_back(Entry(INCREASE_WALKSPEED, scope, 3));
        }
        floor.SetActive(true);
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    bool PlayUntil(const std::function<bool()>& done, double seconds = 20) {
        // The condition is tested before every frame and once more at the end, so it may already
        // hold on entry, and one met on the last frame still counts. It must be cheap and free of
        // side effects.
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }

    Engine engine;
    Ref<UpgradeController> upgrades;
};

TEST_F(FloorTwoDoctors, EachWalkingDoctorServesTheFirstReadyStationInItsOwnWay) {
    // AnimationSet is a shared pointer, so the later comparison asks for this very set, not for
    // one with equal contents.
    const AnimationSet stretching = std::make_shared<const AnimationSet::element_type>();
    struct Row {
        const char* doctor;
        // A function, so that each doctor is created only when its row's turn comes.
        std::function<AiRoundsDoctor&()> hire;
        /// Read from the global upgrades on the first frame; the trainer takes none of work speed.
        float serviceSpeed;
        // The fixture enters 3 for all three scopes, yet the prosthesis doctor's row expects 4:
        // that doctor does not walk at the plain entry value.
        float walkSpeed;
        /// Rush hour doubles the service of all but the trainer, who only walks faster.
        float rushHourFactor;
        bool stationEffects;
    };
    std::vector<Ref<GameObject>> tools;
    const Row rows[] = {
        {"operating-room doctor",
         []() -> AiRoundsDoctor& { return Hand<AiOperationRoomDoctorController>("Surgeon", {}); }, 1.5f, 3, 2, true},
        {"prosthesis doctor",
         [&]() -> AiRoundsDoctor& {
             auto& doctor = Hand<AiProthesesDoctorController>("Fitter", {});
             doctor.m_Tools = {doctor.gameObject().AddChild("Wrench")};
             // Hidden beforehand, so finding it active during the operation shows that the doctor
             // brought it out.
             doctor.m_Tools.front()->SetActive(false);
             tools = doctor.m_Tools;
             return doctor;
         },
         1.5f, 4, 2, true},
        {"trainer",
         [&]() -> AiRoundsDoctor& {
             auto& trainer = Hand<AiRehabiliatationTrainerController>("Trainer", {});
             // Only the yoga entry has a pose. The ready table is of that kind, so the trainer
             // must choose by the station's kind to end up with the stretching set.
             trainer.m_TrainerAnimTypes = {{DiagnozeType::RehabilitationYoga, {stretching}},
                                           {DiagnozeType::Operation, {}}};
             return trainer;
         },
         1, 3, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.doctor);
        tools.clear();
        Table& notReady = AddTable({-3, 0, 4});
        Table& ready = AddTable({3, 0, 4});
        ready.kind = DiagnozeType::RehabilitationYoga;
        ready.ready = true;
        AiRoundsDoctor& doctor = row.hire();
        // The table that is not ready is listed first, so a doctor who simply took the first entry
        // would go to the wrong one.
        doctor.m_AiDoctorTreatment = {notReady.GetComponent<AiDoctorTreatment>(),
                                      ready.GetComponent<AiDoctorTreatment>()};
        doctor.Upgrade();
        Play(kFrame);
        EXPECT_FLOAT_EQ(doctor.m_PacientServiceSpeed, row.serviceSpeed);
        EXPECT_FLOAT_EQ(doctor.GetComponent<NavAgent>()->speed, row.walkSpeed);

        ASSERT_TRUE(PlayUntil([&] { return doctor.state() == AiRoundsDoctor::AiOperationDoctorStates::Operate; }));
        EXPECT_EQ(doctor.station(), &ready);
        EXPECT_EQ(ready.effects, row.stationEffects ? 1 : 0);
        for (const GameObject* tool : tools) EXPECT_TRUE(tool->activeSelf());
        // The trainer's row is the only one without station effects, so the pose must match
        // exactly there and must not match in the other two.
        EXPECT_EQ(doctor.m_Animator->overrides() == stretching, !row.stationEffects) << "the trainer's pose";

        doctor.EnableBuff();
        const float before = ready.served;
        Play(0.5);
        // Half a second of play is turned into a rate. For the surgeon that is 1.5 * 2 = 3 a
        // second, or 1.5 gained; for the trainer 1 * 1 = 1, or 0.5 gained. Both stay under the
        // table's limit of 2 if little was served before, so the service is not cut short while it
        // is measured.
        EXPECT_NEAR((ready.served - before) / 0.5f, row.serviceSpeed * row.rushHourFactor, 0.1f);
        doctor.DisableBuff();
        EXPECT_FLOAT_EQ(doctor.m_PacientServiceSpeed, row.serviceSpeed);

        ASSERT_TRUE(PlayUntil([&] { return !ready.ready; }));
        // The table stops being ready during a frame, and the doctor gets one more frame to notice
        // and leave the operating state.
        Play(kFrame);
        EXPECT_EQ(doctor.state(), AiRoundsDoctor::AiOperationDoctorStates::FindOperationSpot);
        EXPECT_EQ(ready.effects, 0);
        for (const GameObject* tool : tools) EXPECT_FALSE(tool->activeSelf());
        EXPECT_FLOAT_EQ(notReady.served, 0);
        // All rows share one engine, so the finished doctor is switched off before the next one is
        // hired.
        doctor.gameObject().SetActive(false);
    }
}

/// A plaster bed as the doctor sees it, whose patient may be healed by someone else.
class PlasterBed : public Bedside {
public:
    // Kept apart from admission, so a test can have a patient who is healed but still lies in the
    // bed.
    bool healthy = false;
    bool IsPatientHealthy() const override { return healthy; }
};

TEST_F(FloorTwoDoctors, TheRehabilitationDoctorBringsScissorsToTheFirstWaitingBedAndBinsAPairNoLongerWanted) {
    std::vector<PlasterBed*> beds;
    for (const float x : {-3.0f, 3.0f}) {
        GameObject& object = GameObject::Create("Plaster bed");
        object.SetPosition({x, 0, 5});
        auto& bed = object.AddComponent<PlasterBed>();
        bed.point = object.AddChild("Doctor point", {0, 0, -1});
        object.AddComponent<NurseTreatment>();
        bed.Admit({{MedicineType::Scissors, 2}});
        beds.push_back(&bed);
    }
    GameObject& binObject = GameObject::Create("Bin");
    binObject.SetPosition({0, 0, -5});
    auto& bin = binObject.AddComponent<Trash>();
    bin.m_IntoTrashMovingPoint = binObject.AddChild("Into", {0, 1, 0});
    bin.m_AiMovePosition = binObject.AddChild("Worker point", {0, 0, 1});
    bin.m_RugPlane = binObject.AddChild("Pad").AddComponent<RugPlane>();

    auto& doctor = Hand<AiRehabilitationDoctorController>("Rehabilitation doctor", {0, 0, 0});
    doctor.m_MedicinePickUpPositions = SpecialPoint(MedicineType::Scissors, {5, 0, 0}, 5);
    // The doctor's list follows the order of beds, which makes the bed at x = -3 the first one to
    // be served.
    for (PlasterBed* bed : beds) doctor.m_NurseTreatment.emplace_back(bed->GetComponent<NurseTreatment>());
    doctor.m_TrashBox = bin;
    doctor.Upgrade();

    ASSERT_TRUE(PlayUntil([&] { return beds[0]->Given(MedicineType::Scissors) == 2; }));
    // Given counts what the prescription asked for, while received holds everything handed in.
    // Both being 2 means that no surplus pair arrived.
    EXPECT_EQ(beds[0]->received.size(), 2u) << "one pair a trip";
    beds[0]->healthy = true;  // still lying there, and so still first
    // Time enough for the doctor to be rid of any pair picked up for the healed patient. The
    // second bed has been waiting all along and still gets nothing.
    Play(6);
    EXPECT_TRUE(beds[1]->received.empty());
    EXPECT_FALSE(doctor.m_MedicineHolder->IsHolderHaveThisMedicine(MedicineType::Scissors));

    // Healed by someone else while the doctor carries a pair to the bed.
    beds[0]->Admit({{MedicineType::Scissors, 1}});
    // Admission and this flag change between two frames, so the doctor never sees the new
    // prescription with a healed patient.
    beds[0]->healthy = false;
    ASSERT_TRUE(PlayUntil([&] {
        return doctor.state() == AiRehabilitationDoctorController::AiPatientReceiverStates::GiveMedicineToPatient;
    }));
    // Set only once the doctor is in the delivering state, so the pair is already in hand when it
    // stops being wanted.
    beds[0]->healthy = true;
    // The hands would also become empty by handing the pair over, so the count for the new
    // prescription is checked afterwards: 0, although this bed took two pairs before.
    ASSERT_TRUE(PlayUntil([&] { return !doctor.m_MedicineHolder->IsHolderHaveThisMedicine(MedicineType::Scissors); }));
    EXPECT_EQ(doctor.state(), AiRehabilitationDoctorController::AiPatientReceiverStates::FindPatientInDiagnozeZone);
    EXPECT_EQ(beds[0]->Given(MedicineType::Scissors), 0) << "binned, not handed over";
}

}  // namespace
}  // namespace velmora
